/*
 * Plays preview moves from buttons and finds which list entry lies under a marker. `ChangeValue`
 * refreshes `index` through `PickIndexUnder`; in `GetCurrentItem` a later button press uses that
 * stored position to pick the combo for the controller.
 */
#include "game/equipment/GraphicItemShow.h"

#include <charconv>
#include <string>

#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "game/equipment/GraphicAnimationShow.h"
#include "game/input/PlayerController.h"

namespace game {

namespace {

// The whole name must be a number: "12" gives 12, while "12a", "Icon" and an empty name fail.
// `out` may be written even on failure, so read it only after true.
bool NameAsIndex(const std::string& name, int32_t& out) {
    const char* end = name.data() + name.size();
    const auto [at, error] = std::from_chars(name.data(), end, out);
    return !name.empty() && error == std::errc() && at == end;
}

}  // namespace

void GraphicItemShow::Start() {
    btnShow = gameObject().GetComponent<engine::Button>();
    if (btnShow != nullptr) btnShow->AddListener([this] { ShowAnim(); });
}

void GraphicItemShow::ShowAnim() {
    if (anim != nullptr) anim->ShowAnimation(coms);
}

int32_t PickIndexUnder(const engine::GameObject& pointer, int32_t index) {
    const auto* rect = pointer.GetComponent<engine::RectTransform>();
    if (rect == nullptr || pointer.scene() == nullptr) return index;
    const engine::RectF area = rect->canvasRect();
    const engine::EventSystem events(*pointer.scene());
    for (const engine::GameObject* hit = events.Raycast({area.x + area.width / 2, area.y + area.height / 2});
         hit != nullptr; hit = hit->parent()) {
        int32_t named = 0;
        if (NameAsIndex(hit->name(), named)) return named;
    }
    return index;
}

void GetCurrentIndexItem::ChangeValue() {
    if (pointer != nullptr) index = PickIndexUnder(*pointer, index);
}

void GetCurrentItem::Start() {
    // Unlike in `GraphicItemShow`, the button is not looked up here, so it must be assigned before
    // `Start`.
    if (btnShow != nullptr) btnShow->AddListener([this] { ShowAnimation(); });
}

void GetCurrentItem::ChangeValue() {
    if (pointer != nullptr) index = PickIndexUnder(*pointer, index);
}

void GetCurrentItem::ShowAnimation() {
    if (controller == nullptr || data == nullptr) return;
    // `index` comes from an object's name, which may be negative or exceed the table.
    if (index < 0 || static_cast<size_t>(index) >= data->comboDatas.size()) {
        engine::Log::Warning("move list: entry " + std::to_string(index) + " is not in the command table");
        return;
    }
    controller->OnPlayAnim(data->comboDatas[static_cast<size_t>(index)]);
}

}  // namespace game
