/*
 * Runs the touch, paging and slide animation of a card carousel on one axis. `Start` measures the
 * window and lays the cards out; after that `Update` turns a press into either a drag, passed to
 * the subclass's `Swipe`, or a tap. Both, like the buttons, end in `SwipePage`, which sets
 * `pageCount`, moves the distant cards at once and starts a routine for the chosen card and each
 * neighbour. Those routines hold `isDuringSwipe`, which shuts out touch while it is set. The
 * subclasses supply the axis, the press test and the meaning of a drag.
 */
#include "game/ui/CardCarousel.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace game {
namespace {

// Eases in and out: 0.25 gives 0.0625 * 2.5 = 0.156. The clamp lets a caller's last frame run past
// 1 and still get exactly 1.
float Smoothstep(float t) {
    t = std::clamp(t, 0.0f, 1.0f);
    return t * t * (3 - 2 * t);
}

float Lerp(float a, float b, float t) {
    return a + (b - a) * t;
}

// Passes null through, so callers can hand over a scene reference that was never set and test only
// the result.
engine::RectTransform* RectOf(const engine::GameObject* o) {
    return o != nullptr ? o->GetComponent<engine::RectTransform>() : nullptr;
}

}  // namespace

// The order matters: `distanceCard` needs the window's width, and `ShowDefaults` needs the
// distance for its slots and the dots that `SetUpExtras` collects.
void CardCarousel::Start() {
    introImages.clear();
    if (cartoonWindow != nullptr) introImages = cartoonWindow->children();
    if (const engine::RectTransform* window = RectOf(cartoonWindow)) wide = window->canvasRect().width;
    distanceCard = wide + static_cast<float>(spaceBetweenProfileImages);
    SetUpExtras();
    ShowDefaults();
    if (btnNext != nullptr) btnNext->AddListener([this] { NextPage(); });
    if (btnPrev != nullptr) btnPrev->AddListener([this] { PrevPage(); });
}

// Writes only the carousel's own axis and leaves the other as the scene set it. With a window 300
// wide and a space of 30, slot 2 lies at 660.
void CardCarousel::Place(engine::GameObject& card, float slot) const {
    if (engine::RectTransform* rect = RectOf(&card))
        (Vertical() ? rect->anchoredPosition.y : rect->anchoredPosition.x) = slot * distanceCard;
}

// Every graphic found gets the same alpha, so a part of the card cannot keep a transparency of its
// own.
void CardCarousel::SetLook(engine::GameObject& card, float scale, float alpha) {
    card.SetLocalScale({scale, scale});
    for (engine::Graphic* g : card.GetComponentsInChildren<engine::Graphic>(true)) g->SetAlpha(alpha);
}

// One graphic can stand for the whole card because `SetLook` gives them all the same alpha; a card
// with none counts as opaque.
float CardCarousel::AlphaOf(const engine::GameObject& card) {
    const auto* g = card.GetComponentInChildren<engine::Graphic>(true);
    return g != nullptr ? g->colour().a : 1;
}

void CardCarousel::ShowDefaults() {
    pageCount = 0;
    for (size_t i = 0; i < introImages.size(); ++i) {
        engine::GameObject& card = *introImages[i];
        Place(card, static_cast<float>(i));
        if (i == 0)
            SetLook(card, scaleOfChooseCard, alphaOfChooseCard);
        else if (i == 1)
            SetLook(card, scaleOfUnChooseCard, alphaOfUnChooseCard);
        else
            SetLook(card, scaleOfInActiveCard, alphaOfInActiveChooseCard);
        card.SetActive(i <= 1);
    }
    ShowDots();
}

void CardCarousel::Update() {
    if (!isDuringSwipe) CheckTouch();
}

void CardCarousel::CheckTouch() {
    const engine::PointerState& pointer = engine::Input::pointer();
    const float along = Vertical() ? pointer.position.y : pointer.position.x;
    // `canSwipe` is armed only here, so a drag that began outside the accepted area is ignored
    // until its release.
    if (pointer.pressed && AcceptsPress(pointer.position)) {
        canSwipe = true;
        mousePositionStartX = along;
        dragAmount = 0;
    }
    if (pointer.held && canSwipe) {
        mousePositionEndX = along;
        dragAmount = mousePositionEndX - mousePositionStartX;
        if (std::abs(dragAmount) > static_cast<float>(swipeThrustHold)) {
            // Disarmed before the swipe, so one press moves the carousel once and its release is
            // not taken for a tap.
            canSwipe = false;
            Swipe(dragAmount);
        }
    }
    if (pointer.released) {
        if (canSwipe && std::abs(dragAmount) < static_cast<float>(swipeThrustHold)) Tap(pointer.position);
        canSwipe = false;
    }
}

int32_t CardCarousel::CardAt(engine::Vector2 position) const {
    // The last card first: it draws over the ones before it.
    for (size_t i = introImages.size(); i-- > 0;) {
        const engine::GameObject* card = introImages[i];
        const engine::RectTransform* rect = RectOf(card);
        if (card->activeInHierarchy() && card->CompareTag(kCardTag) && rect != nullptr &&
            rect->canvasRect().Contains(position))
            return static_cast<int32_t>(i);
    }
    return -1;
}

void CardCarousel::Tap(engine::Vector2 position) {
    const int32_t index = CardAt(position);
    if (index < 0) return;
    engine::Log::Info("validInput true " + std::to_string(index));
    const auto last = static_cast<int32_t>(introImages.size()) - 1;
    if ((pageCount == 0 && index == last) || (pageCount == last && index == 0) || index == pageCount) return;
    // A neighbour is one slot away, so the sign alone gives the distance to move.
    SwipePage(index, index > pageCount ? 1 : -1);
}

void CardCarousel::NextPage() {
    if (ButtonsWaitForSlide() && isDuringSwipe) return;
    if (pageCount + 1 < static_cast<int32_t>(introImages.size())) SwipePage(pageCount + 1, 1);
}

void CardCarousel::PrevPage() {
    if (ButtonsWaitForSlide() && isDuringSwipe) return;
    if (pageCount > 0) SwipePage(pageCount - 1, -1);
}

// Moves every card by the same shift, so the spacing holds and the new page ends at the centre.
// With a distance of 330, going from page 0 to 1 takes cards at 0, 330 and 660 to -330, 0 and 330.
void CardCarousel::SwipePage(int32_t page, int32_t direction) {
    const auto count = static_cast<int32_t>(introImages.size());
    if (page < 0 || page >= count || direction == 0) return;
    // Set before the slide starts, so the dots and the next button press already count from the
    // new page.
    pageCount = page;
    const float shift = static_cast<float>(direction) * distanceCard;
    for (int32_t i = 0; i < count; ++i) {
        // Cards two or more away from the new page are not animated. They still take the shift at
        // once, or they would be out of place when they come into view later.
        if (std::abs(i - page) <= 1) continue;
        engine::GameObject& card = *introImages[static_cast<size_t>(i)];
        if (engine::RectTransform* rect = RectOf(&card))
            (Vertical() ? rect->anchoredPosition.y : rect->anchoredPosition.x) -= shift;
        SetLook(card, scaleOfInActiveCard, alphaOfInActiveChooseCard);
        card.SetActive(false);
    }
    Animate(page, scaleOfChooseCard, alphaOfChooseCard, shift);
    for (int32_t neighbour : {page - 1, page + 1}) {
        // At either end one neighbour does not exist: page 0 yields -1.
        if (neighbour < 0 || neighbour >= count) continue;
        // Across, the card coming into view shows from the start of its slide.
        if (!Vertical()) introImages[static_cast<size_t>(neighbour)]->SetActive(true);
        // Up and down, a neighbour that is still off is switched on when its routine ends.
        Animate(neighbour, scaleOfUnChooseCard, alphaOfUnChooseCard, shift);
    }
    ShowDots();
}

void CardCarousel::Animate(int32_t index, float toScale, float toAlpha, float amountMove) {
    StartCoroutine(Scale_MoveAndAlpha(introImages[static_cast<size_t>(index)], toScale, toAlpha, kSwipeSpeed,
                                      amountMove, false));
}

engine::Routine CardCarousel::Scale_MoveAndAlpha(engine::GameObject* card, float toScale, float toAlpha,
                                                 float speed, float amountMove, bool isInActive) {
    isDuringSwipe = true;
    engine::RectTransform* rect = RectOf(card);
    // The start is read once, so the position follows the eased curve between two fixed points.
    // Scale and alpha instead blend from their present values in each pass.
    const engine::Vector2 from = rect != nullptr ? rect->anchoredPosition : engine::Vector2{};
    engine::Vector2 to = from;
    (Vertical() ? to.y : to.x) -= amountMove;
    for (float t = 0; t < 1; co_await engine::NextFrame()) {
        // Time advances before the card is drawn, so the last pass has t at 1 or more and s at
        // exactly 1, which puts position, scale and alpha on their targets. At speed 2, a frame of
        // 0.1 s adds 0.2.
        t += engine::Time::deltaTime() * speed;
        const float s = Smoothstep(t);
        const float scale = Lerp(card->localScale().x, toScale, s);
        SetLook(*card, scale, Lerp(AlphaOf(*card), toAlpha, s));
        if (rect != nullptr) rect->anchoredPosition = {Lerp(from.x, to.x, s), Lerp(from.y, to.y, s)};
    }
    card->SetActive(!isInActive);
    isDuringSwipe = false;
}

// ---- across ----

void SnapScrollView::OnEnable() {
    // The first activation comes before `Start` has collected the cards.
    if (!introImages.empty()) ShowDefaults();
}

// Takes the touch band from the zone's top and bottom edges, y growing downwards. The dots are
// collected afresh, in child order, which `ShowDots` matches to card indices.
void SnapScrollView::SetUpExtras() {
    if (const engine::RectTransform* zone = RectOf(scrollZone)) {
        const engine::CanvasRect r = zone->canvasRect();
        scrollZoneYMax = r.y;
        scrollZoneXMin = r.y + r.height;
    }
    selects.clear();
    if (selectPoint != nullptr)
        for (engine::GameObject* dot : selectPoint->children())
            if (auto* image = dot->GetComponent<engine::Image>()) selects.push_back(image);
}

// Only the height is tested, so a press counts across the full width. While both limits are still
// 0, no press passes.
bool SnapScrollView::AcceptsPress(engine::Vector2 position) const {
    return position.y > scrollZoneYMax && position.y < scrollZoneXMin;
}

void SnapScrollView::Swipe(float drag) {
    // Dragging left brings on the next card. `CheckTouch` calls this only past the threshold.
    if (drag < 0)
        NextPage();
    else
        PrevPage();
}

void SnapScrollView::ShowDots() {
    for (size_t i = 0; i < selects.size(); ++i)
        selects[i]->sprite = static_cast<int32_t>(i) == pageCount ? chooseImage : unChooseImage;
}

// ---- up and down ----

void VerticalSnapScrollView::SetUpExtras() {
    if (const engine::RectTransform* zone = RectOf(scrollZone)) {
        const engine::CanvasRect r = zone->canvasRect();
        scrollZoneYMax = r.y;
        scrollZoneYMin = r.y + r.height;
    }
}

void VerticalSnapScrollView::Swipe(float drag) {
    // Whole thresholds dragged give the number of cards: -95 with a threshold of 30 gives 3, so
    // page 1 goes to page 4 if there is such a card; otherwise nothing moves.
    const auto n = static_cast<int32_t>(std::abs(drag) / static_cast<float>(swipeThrustHold));
    // Up the screen (y falls) moves on; down moves back, but never as far as card 0.
    if (drag < 0 && pageCount + n < static_cast<int32_t>(introImages.size()))
        SwipePage(pageCount + n, n);
    else if (drag > 0 && n < pageCount)
        SwipePage(pageCount - n, -n);
}

}  // namespace game
