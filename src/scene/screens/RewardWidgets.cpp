/*
 * Builds the frame reward panels stand in: a backdrop and a card under the same root, the card
 * made second so it draws over the shade. The small look functions pair a shape with a palette
 * colour.
 */
#include "scene/screens/RewardWidgets.h"

#include <algorithm>

#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "scene/fight/FightWidgets.h"
#include "scene/screens/ScreenWidgets.h"

namespace game {
namespace {

using engine::UiColour;

constexpr UiColour kShade{0.02f, 0.03f, 0.06f, 0.8f};
constexpr UiColour kCard{0.11f, 0.13f, 0.19f, 1};

}  // namespace

MoneyIcon RewardLook::Coin() {
    return {engine::Image::kCircle, ScreenPalette::kGold};
}
MoneyIcon RewardLook::Gem() {
    return {engine::Image::kRoundedRectangle, ScreenPalette::kGem};
}
MoneyIcon RewardLook::Claimable() {
    return {engine::Image::kRoundedRectangle, ScreenPalette::kGo};
}

engine::GameObject& RewardPanel(engine::Scene& s, engine::GameObject& root, const char* title,
                                engine::Vector2 cardSize, engine::Button*& closeButton) {
    engine::GameObject& shade = Widget(s, root, "Shade", {0.5f, 0.5f}, {0, 0});
    shade.GetComponent<engine::RectTransform>()->Stretch();
    Panel(shade, engine::Image::kRectangle, kShade, true);
    // Centred, or raised until its foot is clear of the goal banner.
    const float middle =
        std::min(0.5f, (kScreenFoot - cardSize.y / 2) / engine::Canvas::kReferenceResolution.y);
    // On a canvas 1080 high the lowest foot is 1080 - 64 - 24 = 992, so a card 1000 high is
    // centred at (992 - 500) / 1080, about 0.456, while one up to 904 high stays at 0.5.
    engine::GameObject& card = Widget(s, root, "Card", {0.5f, middle}, cardSize);
    Panel(card, engine::Image::kRoundedRectangle, kCard, true);
    Label(s, card, "Title", {0.5f, 0.06f}, {cardSize.x - 80, 80}, title, 60);
    engine::Image* image = nullptr;
    // The button has no listener yet; the caller adds one through `closeButton`. The picture is
    // not needed here.
    closeButton = &CompactButton(s, card, "Close", {0.5f, 0.94f}, {320, 84}, "CLOSE", image);
    return card;
}

}  // namespace game
