// The quick reader of plain JSON against nlohmann's parser: whatever it takes must parse there to
// the same document (same types, real numbers bit for bit); what it leaves it must leave untouched.
#include <cstdlib>
#include <cstring>

#include "engine/serialization/PlainJson.h"
#include "fuzz/FuzzText.h"

namespace {

using Json = nlohmann::json;

bool Same(const Json& a, const Json& b) {
    if (a.type() != b.type()) return false;
    if (a.is_number_float()) {
        const double x = a.get<double>(), y = b.get<double>();
        return std::memcmp(&x, &y, sizeof x) == 0;
    }
    if (a.is_object() || a.is_array()) {
        if (a.size() != b.size()) return false;
        for (auto i = a.begin(), j = b.begin(); i != a.end(); ++i, ++j)
            if ((a.is_object() && i.key() != j.key()) || !Same(*i, *j)) return false;
        return true;
    }
    return a == b;
}

}  // namespace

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
    if (!Same(quick, general)) std::abort();
    return 0;
}
