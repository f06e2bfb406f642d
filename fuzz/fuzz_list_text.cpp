// The list texts of the progress store: owned skins, owned items, quest states, stage rewards.
// Whatever decodes must encode and decode again to the same list.
#include <cstdlib>

#include "fuzz/FuzzText.h"
#include "game/core/Enums.h"
#include "game/equipment/ItemInfor.h"
#include "game/equipment/SkinInfor.h"
#include "game/progress/JsonHelper.h"

namespace {

template <class T>
void RoundTrip(std::string_view text) {
    const auto list = game::JsonHelper::FromJson<T>(text);
    if (!list) return;
    const auto again = game::JsonHelper::FromJson<T>(game::JsonHelper::ToJson(*list));
    if (!again || game::JsonHelper::ToJson(*again) != game::JsonHelper::ToJson(*list)) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text = fuzz::Text(data, size);
    RoundTrip<game::SkinInfor>(text);
    RoundTrip<game::ItemInfor>(text);
    RoundTrip<game::QuestState>(text);
    RoundTrip<bool>(text);
    return 0;
}
