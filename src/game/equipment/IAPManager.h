#pragma once

// The shop's second face: the gem page or the pack page, both in one horizontal scroll view two
// screens wide, with a previous and a next button that jump to either end and are dimmed when
// they point past it. Each offer's buy button goes through a `PurchaseService`; its answer is
// shown in the notice line. A scene component reached through `ins`.

#include <cstddef>
#include <vector>

#include "engine/scene/Component.h"
#include "game/equipment/ShopOffers.h"
#include "game/ui/ScrollButtons.h"

namespace engine {
class Button;
class GameObject;
class Image;
class ScrollRect;
class Text;
}  // namespace engine

namespace game {

class PurchaseService;

class IAPManager : public engine::ComponentOf<IAPManager> {
  public:
    static inline IAPManager* ins = nullptr;

    std::vector<engine::GameObject*> gemShops;   ///< panels of the gem page
    std::vector<engine::GameObject*> packShops;  ///< panels of the pack page
    engine::Button* nextBtn = nullptr;
    engine::Button* prevBtn = nullptr;
    engine::ScrollRect* scroll = nullptr;
    ScrollButtons buttons;  ///< the two buttons' images, found on them when it wakes
    bool Check = false;     ///< the view moved since the buttons were last brightened

    /// The offers behind the panels, in panel order, and the service their buy buttons use.
    std::vector<ShopOffer> gemOffers;
    std::vector<ShopOffer> packOffers;
    PurchaseService* purchases = nullptr;  ///< not owned; outlives the scene
    engine::Text* notice = nullptr;        ///< what the last purchase attempt came to

    /// Sets `ins`, wires the paging buttons and finds their images.
    void Awake() override;
    void OnDestroy() override;
    void Update() override;

    void ShowGemShop();
    void ShowPackShop();
    /// Jumps to the right end / the left end.
    void Next();
    void Prev();
    void SetAlphaNext();
    void SetAlphaPrev();
    void SetNormalAlpha();
    /// Tries to buy offer `index` of the gem page (`gems`) or the pack page.
    void Buy(bool gems, size_t index);

  private:
    void ShowPage(bool gems);
    bool wired_ = false;
};

}  // namespace game
