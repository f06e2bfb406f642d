/*
 * Lays out the active children that have a rect evenly around the row's middle.
 */
#include "game/ui/CentredRow.h"

#include <vector>

#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace game {

void CentredRow::Arrange() {
    std::vector<engine::RectTransform*> shown;
    for (engine::GameObject* child : gameObject().children())
        if (auto* rect = child->GetComponent<engine::RectTransform>(); rect != nullptr && child->activeSelf())
            shown.push_back(rect);
    // With no children, `size() - 1` below would wrap to a huge unsigned number.
    if (shown.empty()) return;
    // Three children at spacing 500 start at -500; two start at -250.
    const float first = -spacing * static_cast<float>(shown.size() - 1) / 2;
    for (size_t i = 0; i < shown.size(); ++i) {
        shown[i]->SetAnchor({0.5f, 0.5f});
        shown[i]->anchoredPosition.x = first + spacing * static_cast<float>(i);
    }
}

}  // namespace game
