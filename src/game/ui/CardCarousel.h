#pragma once

// A carousel of cards with one chosen card at the centre, its neighbours shown smaller and
// fainter and the rest hidden; swipes, taps on a neighbour and next/previous buttons move it with
// a half-second slide. `SnapScrollView` runs across with page dots, `VerticalSnapScrollView` up
// and down, several cards per long swipe.

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Vector2.h"
#include "engine/scene/Component.h"
#include "engine/scene/Routine.h"

namespace engine {
class Button;
class GameObject;
class Image;
}  // namespace engine

namespace game {

class CardCarousel : public engine::Component {
  public:
    /// The tag a card must carry to be chosen by a tap.
    static constexpr const char* kCardTag = "card";
    /// Speed of a card's slide: the whole move takes 1 / `kSwipeSpeed` seconds of scaled time.
    static constexpr float kSwipeSpeed = 2;

    bool isLoop = true;  ///< kept for the scenes; cards never wrap round
    float scaleOfChooseCard = 1;
    float scaleOfUnChooseCard = 0.8f;
    float scaleOfInActiveCard = 0.6f;
    float alphaOfChooseCard = 1;
    float alphaOfUnChooseCard = 0.6f;
    float alphaOfInActiveChooseCard = 0;
    int32_t spaceBetweenProfileImages = 30;        ///< canvas pixels between cards
    engine::GameObject* scrollZone = nullptr;      ///< the touch area (scene reference)
    std::vector<engine::GameObject*> introImages;  ///< the cards, children of `cartoonWindow`
    float wide = 0;                                ///< width of `cartoonWindow`, canvas pixels
    float mousePositionStartX = 0;                 ///< the press, on the carousel's axis
    float mousePositionEndX = 0;
    float dragAmount = 0;
    float screenPosition = 0;
    float lastScreenPosition = 0;
    int32_t pageCount = 0;         ///< index of the chosen card
    int32_t swipeThrustHold = 30;  ///< canvas pixels a drag needs to move the carousel
    bool canSwipe = false;
    engine::GameObject* cartoonWindow = nullptr;  ///< parent of the cards
    engine::Button* btnNext = nullptr;
    engine::Button* btnPrev = nullptr;
    float distanceCard = 0;  ///< canvas pixels between card centres
    bool isDuringSwipe = false;

    /// Collects the cards, lays them out from card 0 and wires the buttons.
    void Start() override;
    /// The touch each frame (`CheckTouch`), unless a slide runs.
    void Update() override;
    /// One card on, or back, when there is one (and, across, no slide runs).
    void NextPage();
    void PrevPage();
    /// Makes card `page` the chosen one, moving by `direction` (positive: on) cards.
    void SwipePage(int32_t page, int32_t direction);

  protected:
    CardCarousel() = default;
    CardCarousel(const CardCarousel&) = default;

    /// Across (x) or up and down (y).
    virtual bool Vertical() const = 0;
    /// Whether a press at `position` (canvas pixels) may start a swipe.
    virtual bool AcceptsPress(engine::Vector2 position) const = 0;
    /// A drag past the threshold.
    virtual void Swipe(float drag) = 0;
    /// Whether the buttons wait for a running slide to end.
    virtual bool ButtonsWaitForSlide() const = 0;
    /// Shows the chosen card on the dots (across only).
    virtual void ShowDots() {}
    /// Reads the touch area and collects the dots (across only).
    virtual void SetUpExtras() {}

    /// Card 0 chosen, card 1 its neighbour, every other card hidden and off.
    void ShowDefaults();
    /// The card tagged "card" under `position`, or -1.
    int32_t CardAt(engine::Vector2 position) const;
    /// Places card `index` at its slot `slot` cards from the first along the axis.
    void Place(engine::GameObject& card, float slot) const;
    static void SetLook(engine::GameObject& card, float scale, float alpha);
    static float AlphaOf(const engine::GameObject& card);
    /// Moves `card` by `amountMove` canvas pixels back along the axis while it takes `toScale`
    /// and `toAlpha`, over 1 / `speed` seconds; at the end switches it off if `isInActive`, else
    /// on.
    engine::Routine Scale_MoveAndAlpha(engine::GameObject* card, float toScale, float toAlpha, float speed,
                                       float amountMove, bool isInActive);
    /// Slides `card` by `amountMove` with `toScale` / `toAlpha` as a routine of this carousel.
    void Animate(int32_t index, float toScale, float toAlpha, float amountMove);

  private:
    void CheckTouch();
    void Tap(engine::Vector2 position);
};

class SnapScrollView final : public CardCarousel {
  public:
    float scrollZoneXMin = 0;                   ///< bottom edge of the touch area, canvas pixels (y down)
    float scrollZoneYMax = 0;                   ///< top edge of the touch area
    engine::GameObject* selectPoint = nullptr;  ///< parent of the page dots
    std::vector<engine::Image*> selects;        ///< the dots
    std::string chooseImage = "circle";         ///< sprite of the chosen card's dot
    std::string unChooseImage = "roundNone";    ///< sprite of the other dots

    /// Every activation goes back to card 0.
    void OnEnable() override;
    std::unique_ptr<engine::Component> Clone() const override {
        return std::make_unique<SnapScrollView>(*this);
    }

  private:
    bool Vertical() const override { return false; }
    bool AcceptsPress(engine::Vector2 position) const override;
    void Swipe(float drag) override;
    bool ButtonsWaitForSlide() const override { return true; }
    void ShowDots() override;
    void SetUpExtras() override;
};

class VerticalSnapScrollView final : public CardCarousel {
  public:
    float scrollZoneYMin = 0;
    float scrollZoneYMax = 0;

    std::unique_ptr<engine::Component> Clone() const override {
        return std::make_unique<VerticalSnapScrollView>(*this);
    }

  private:
    bool Vertical() const override { return true; }
    bool AcceptsPress(engine::Vector2 position) const override { return CardAt(position) >= 0; }
    void Swipe(float drag) override;
    bool ButtonsWaitForSlide() const override { return false; }
    void SetUpExtras() override;
};

}  // namespace game
