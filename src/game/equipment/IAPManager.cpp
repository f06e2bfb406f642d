/*
 * Runs a two-page shop inside one horizontal scroll view. Choosing a page switches two lists of
 * panels on and off and returns the view to position 0, while the paging buttons jump to position
 * 0 or 1. Update reads the scroll position and sets the button dimming from it, so a drag by hand
 * ends in the same button state as a press. A purchase looks the offer up by page and index, hands
 * it to the service and shows the message that comes back.
 */
#include "game/equipment/IAPManager.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "game/equipment/PurchaseService.h"

namespace game {

void IAPManager::Awake() {
    ins = this;
    // A repeated call still takes over `ins` but stops here, so the buttons do not get a second
    // listener and run their action twice.
    if (wired_) return;
    wired_ = true;
    if (nextBtn != nullptr) {
        nextBtn->AddListener([this] { Next(); });
        buttons.nextBtnIm = nextBtn->gameObject().GetComponent<engine::Image>();
    }
    if (prevBtn != nullptr) {
        prevBtn->AddListener([this] { Prev(); });
        buttons.prevBtnIm = prevBtn->gameObject().GetComponent<engine::Image>();
    }
}

void IAPManager::OnDestroy() {
    if (ins == this) ins = nullptr;
}

void IAPManager::SetAlphaPrev() {
    buttons.DimPrev();
}

void IAPManager::SetAlphaNext() {
    buttons.DimNext();
}

void IAPManager::SetNormalAlpha() {
    buttons.DimNormal();
}

void IAPManager::Next() {
    if (scroll != nullptr) scroll->SetHorizontalNormalizedPosition(1);
    SetAlphaNext();
}

void IAPManager::Prev() {
    if (scroll != nullptr) scroll->SetHorizontalNormalizedPosition(0);
    SetAlphaPrev();
}

void IAPManager::ShowGemShop() {
    ShowPage(true);
}

void IAPManager::ShowPackShop() {
    ShowPage(false);
}

void IAPManager::ShowPage(bool gems) {
    SetAlphaPrev();
    if (scroll != nullptr) {
        // Movement is stopped before the position is set, so a glide still under way does not
        // carry the new page off its left end.
        scroll->StopMovement();
        scroll->SetHorizontalNormalizedPosition(0);
    }
    for (engine::GameObject* panel : gemShops) panel->SetActive(gems);
    for (engine::GameObject* panel : packShops) panel->SetActive(!gems);
    if (notice != nullptr) notice->text.clear();
}

void IAPManager::Update() {
    if (scroll == nullptr) return;
    const engine::Vector2 velocity = scroll->velocity();
    if (velocity.x != 0 || velocity.y != 0) Check = true;
    const float p = scroll->horizontalNormalizedPosition();
    // Strictly between the ends, the buttons are brightened only after movement was seen. At p =
    // 0.4 with a non-zero velocity `Check` is set, used and cleared in the same frame; at rest the
    // next frame changes nothing.
    if (p > 0 && p < 1) {
        if (Check) {
            Check = false;
            SetNormalAlpha();
        }
    } else if (p >= 1) {
        SetAlphaNext();
    } else {
        SetAlphaPrev();
    }
}

void IAPManager::Buy(bool gems, size_t index) {
    const std::vector<ShopOffer>& offers = gems ? gemOffers : packOffers;
    // An index past the list or a missing service ends the attempt with the notice line unchanged.
    if (index >= offers.size() || purchases == nullptr) return;
    const PurchaseOutcome outcome = purchases->Buy(offers[index]);
    if (notice != nullptr) notice->text = outcome.message;
}

}  // namespace game
