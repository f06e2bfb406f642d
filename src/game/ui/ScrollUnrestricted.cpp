/*
 * Checks the content's position in each LateUpdate and pins it once it reaches or passes an end.
 * Next and Prev jump to an end through the same HoldAt, so the following check finds the content
 * already at its limit.
 */
#include "game/ui/ScrollUnrestricted.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"

namespace game {
namespace {

engine::RectTransform* ContentOf(const engine::ScrollRect* scroll) {
    engine::GameObject* content = scroll != nullptr ? scroll->content() : nullptr;
    return content != nullptr ? content->GetComponent<engine::RectTransform>() : nullptr;
}

}  // namespace

void ScrollUnrestricted::HoldAt(float x) {
    engine::RectTransform* content = ContentOf(scroll);
    if (content == nullptr) return;
    // The glide is stopped before the position is written; the vertical offset is reset to 0 too.
    scroll->StopMovement();
    content->anchoredPosition = {x, 0};
}

void ScrollUnrestricted::LateUpdate() {
    const engine::RectTransform* content = ContentOf(scroll);
    if (content == nullptr) return;
    const float x = content->anchoredPosition.x;
    // When min equals max, this branch wins and the next button is dimmed.
    if (x <= min) {
        HoldAt(min);
        buttons.DimNext();
    } else if (x >= max) {
        HoldAt(max);
        buttons.DimPrev();
    } else {
        buttons.DimNormal();
    }
}

void ScrollUnrestricted::Next() {
    buttons.DimNext();
    HoldAt(min);
}

void ScrollUnrestricted::Prev() {
    buttons.DimPrev();
    HoldAt(max);
}

}  // namespace game
