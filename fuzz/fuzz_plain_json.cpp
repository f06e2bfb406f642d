// The quick reader of plain JSON against nlohmann's parser: whatever it takes must parse there to
// the same document (same types, real numbers bit for bit); what it leaves it must leave untouched.
#include <cstdlib>

#include "engine/serialization/PlainJson.h"
#include "fuzz/FuzzText.h"
#include "tests/support/SameJson.h"

using Json = nlohmann::json;
using testsupport::SameJson;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text = fuzz::Text(data, size);
    Json quick = Json("untouched");
    if (!engine::json::ParsePlainJson(text, quick)) {
        if (quick != Json("untouched")) std::abort();
        return 0;
    }
    Json general;
    try {
        general = Json::parse(text);
    } catch (const Json::exception&) {
        std::abort();  // taken by the quick reader, refused by the general parser
    }
    if (!SameJson(quick, general)) std::abort();
    return 0;
}
