#include "game/ui/PagedSnap.h"

#include <algorithm>

#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"

namespace game {

void PagedSnap::Start() {
    if (nextBtn != nullptr) nextBtn->AddListener([this] { NextScreen(); });
    if (prevBtn != nullptr) prevBtn->AddListener([this] { PreviousScreen(); });
}

void PagedSnap::GoToScreen(int32_t page) {
    page_ = std::clamp(page, 0, std::max(pageCount - 1, 0));
    if (auto* rect = content != nullptr ? content->GetComponent<engine::RectTransform>() : nullptr)
        rect->anchoredPosition.x = -static_cast<float>(page_) * pageWidth;
    onPageSelected.Invoke(page_);
}

}  // namespace game
