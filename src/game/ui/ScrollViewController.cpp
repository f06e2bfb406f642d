/*
 * Turns a free drag into whole steps. The end of a drag clears isStopping, Update waits for the
 * glide to slow, and Stop picks the nearest step and leaves its position in newPos for Update to
 * apply. Next and Prev skip that wait and move at once, but only while isStopping is true. Every
 * path ends in DimFor, which relies on Recount having set itemHideCount.
 */
#include "game/ui/ScrollViewController.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/ScrollRect.h"

namespace game {

void ScrollViewController::OnEnable() {
    DimFor(0);
}

void ScrollViewController::Start() {
    // The scene's values are all set by now (a component is configured after it is added).
    Recount();
    DimFor(curIndex);
    if (scroll != nullptr) scroll->onEndDrag.AddListener([this] { OnEndDrag(); });
}

void ScrollViewController::Recount() {
    // Ten items with four shown give 6 steps; at width 100 and spacing 20 the content can move
    // 720. The count is zero or negative when everything fits.
    itemHideCount = itemCount - itemShowCount;
    maxPosContent = static_cast<float>(itemHideCount) * (itemWidth + itemSpace);
}

void ScrollViewController::SetUpNewItems(int32_t count) {
    itemCount = count;
    Recount();
    curIndex = 0;
    if (scroll != nullptr) scroll->SetHorizontalNormalizedPosition(0);
    DimFor(0);
}

void ScrollViewController::Update() {
    if (!isStopping && scroll != nullptr && std::abs(scroll->velocity().x) <= kStopSpeed) {
        isStopping = true;
        Stop();
    }
    // Comes after the snap check, so a position chosen by Stop is applied in the same Update.
    if (isSetNewPos) {
        if (scroll != nullptr) scroll->SetHorizontalNormalizedPosition(newPos);
        isSetNewPos = false;
    }
}

void ScrollViewController::DimFor(int32_t step) const {
    if (itemHideCount <= 0)
        buttons.DimBoth();
    else if (step <= 0)
        buttons.DimPrev();
    else if (step >= itemHideCount)
        buttons.DimNext();
    else
        buttons.DimNormal();
}

void ScrollViewController::Stop() {
    const int32_t h = itemHideCount;
    // How far the list is scrolled, 0 to 1 (nothing to scroll: at the start).
    const float a = scroll != nullptr && h > 0 ? scroll->horizontalNormalizedPosition() : 0;
    int32_t target = 0;
    if (a >= 1) {
        target = h;
    } else if (a > 0) {
        // In steps, so a tie is exact: the upper step wins it.
        const float steps = a * static_cast<float>(h);
        const auto lower = static_cast<int32_t>(std::floor(steps));
        // With 5 steps and a scroll of 0.5, steps is 2.5, the remainder 0.5 is not below the
        // limit, and target becomes 3, so newPos is 0.6.
        target = steps - static_cast<float>(lower) < 0.5f ? lower : lower + 1;
    }
    DimFor(target);
    curPos = a;
    newPos = h > 0 ? static_cast<float>(target) / static_cast<float>(h) : 0;
    curIndex = target;
    isSetNewPos = true;
}

void ScrollViewController::GoTo(int32_t step) {
    curIndex = step;
    // Next and Prev call this only when a step exists that way, which keeps the divisor above
    // zero.
    newPos = static_cast<float>(curIndex) / static_cast<float>(itemHideCount);
    if (scroll != nullptr) scroll->SetHorizontalNormalizedPosition(newPos);
    DimFor(curIndex);
}

void ScrollViewController::Next() {
    if (isStopping && curIndex < itemHideCount) GoTo(curIndex + 1);
}

void ScrollViewController::Prev() {
    if (isStopping && curIndex > 0) GoTo(curIndex - 1);
}

}  // namespace game
