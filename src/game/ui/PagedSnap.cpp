/*
 * Turns a row of pages by shifting the content sideways. The buttons and outside callers all go
 * through GoToScreen, which clamps the page, moves the content, updates the buttons and only then
 * tells the listeners.
 */
#include "game/ui/PagedSnap.h"

#include <algorithm>

#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "game/ui/FocusNavigator.h"

namespace game {

void PagedSnap::Start() {
    if (nextBtn != nullptr) nextBtn->AddListener([this] { NextScreen(); });
    if (prevBtn != nullptr) prevBtn->AddListener([this] { PreviousScreen(); });
}

void PagedSnap::GoToScreen(int32_t page) {
    // With 3 pages, asking for page 5 gives 2; with none, the page is 0. A request past either end
    // still tells the listeners.
    page_ = std::clamp(page, 0, std::max(pageCount - 1, 0));
    if (auto* rect = content != nullptr ? content->GetComponent<engine::RectTransform>() : nullptr)
        rect->anchoredPosition.x = -static_cast<float>(page_) * pageWidth;
    ShowButtons();
    onPageSelected.Invoke(page_);
}

void PagedSnap::ShowButtons() {
    const struct {
        engine::Button* button;
        engine::Button* other;
        bool leads;
    } buttons[] = {{prevBtn, nextBtn, page_ > 0}, {nextBtn, prevBtn, page_ < pageCount - 1}};
    for (const auto& b : buttons) {
        if (b.button == nullptr) continue;
        FocusNavigator* keys = FocusNavigator::ins;
        // Focus moves before the button is switched off.
        if (!b.leads && keys != nullptr && keys->focused() == b.button && b.other != nullptr)
            keys->FocusOnArrival(*b.other);
        b.button->gameObject().SetActive(b.leads);
    }
}

}  // namespace game
