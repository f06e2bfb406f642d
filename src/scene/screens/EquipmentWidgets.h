#pragma once

// Widgets the inventory and the shop share: icons on rarity frames, price buttons, scrolling
// lists with their pooled entry templates, and the preview fighter.

#include <functional>
#include <string>

#include "engine/core/Vector2.h"
#include "engine/ui/UiColour.h"
#include "game/equipment/PriceButton.h"
#include "scene/screens/ScreenContext.h"

namespace engine {
class Button;
class GameObject;
class Image;
class Scene;
class ScrollRect;
class Text;
}  // namespace engine

namespace game {

class GraphicAnimationShow;
class GraphicInventory;
class ItemPooler;

/// World x of the preview fighters, far from the arena so no fight camera ever shows them.
inline constexpr float kInventoryPreviewX = 500;
inline constexpr float kShopPreviewX = 520;

struct EquipmentColours {
    static constexpr engine::UiColour kBackdrop{0.11f, 0.11f, 0.17f, 1};
    static constexpr engine::UiColour kPanel{0.17f, 0.17f, 0.25f, 1};
    static constexpr engine::UiColour kPanelLight{0.25f, 0.26f, 0.36f, 1};
    static constexpr engine::UiColour kText{0.96f, 0.94f, 0.88f, 1};
    static constexpr engine::UiColour kMuted{0.66f, 0.67f, 0.76f, 1};
    static constexpr engine::UiColour kGold{1, 0.82f, 0.25f, 1};
    static constexpr engine::UiColour kGem{0.45f, 0.85f, 0.95f, 1};
    static constexpr engine::UiColour kPrimary{0.23f, 0.51f, 0.96f, 1};
    static constexpr engine::UiColour kGo{0.2f, 0.62f, 0.34f, 1};
    static constexpr engine::UiColour kDanger{0.8f, 0.25f, 0.22f, 1};
    static constexpr engine::UiColour kNeutral{0.36f, 0.38f, 0.5f, 1};
};

/// Fills a screen root as a whole page: the backdrop, `title` along the top and a Back button at
/// the top left that returns to the main page.
void EquipmentPage(engine::Scene& s, engine::GameObject& root, const char* title);

/// The one item pooler of the scene (made by the first screen that asks).
ItemPooler& ItemPoolerOf(const ScreenContext& context);

/// A box of `colour` at `anchor` of `parent`, `size` canvas pixels; it catches the pointer.
engine::GameObject& Box(engine::Scene& s, engine::GameObject& parent, const char* name,
                        engine::Vector2 anchor, engine::Vector2 size, engine::UiColour colour);

/// A rounded button of `size` with `caption`, calling `click` (may be empty).
engine::Button& SizedButton(engine::Scene& s, engine::GameObject& parent, const char* name,
                            engine::Vector2 anchor, engine::Vector2 size, const std::string& caption,
                            engine::UiColour colour, std::function<void()> click, float fontSize = 34);

/// A button with a caption over a price label, for buying and upgrading.
PriceButton PricedButton(engine::Scene& s, engine::GameObject& parent, const char* name,
                         engine::Vector2 anchor, engine::Vector2 size, const std::string& caption,
                         engine::UiColour colour);

/// A rarity frame (the returned image, child "Box") with an icon over it (child "Icon").
struct FramedIcon {
    engine::Image* box = nullptr;
    engine::Image* icon = nullptr;
};
FramedIcon AddFramedIcon(engine::Scene& s, engine::GameObject& parent, engine::Vector2 anchor, float size);

/// A scroll view at `anchor` of `size` whose content grows with its list.
struct ScrollList {
    engine::GameObject* viewport = nullptr;
    engine::GameObject* content = nullptr;
    engine::ScrollRect* scroll = nullptr;
};
ScrollList AddScrollList(engine::Scene& s, engine::GameObject& parent, const char* name,
                         engine::Vector2 anchor, engine::Vector2 size, bool horizontal);

/// A list entry template of `size` in the template scene: a pressable tile with a framed icon,
/// and, when asked, a level label ("Level"), a lock ("Lock") with its condition text ("Condition"),
/// or a tinted background ("Background").
struct EntryParts {
    bool level = false;
    bool lock = false;
    bool background = false;
};
engine::GameObject& EntryTemplate(engine::Scene& templates, const char* name, float size, EntryParts parts);

/// A preview fighter drawn inside `stage`: a fighter object (skeleton, state machine, skill state,
/// command executor, `GraphicInventory`, `GraphicAnimationShow`) under `owner` at world x
/// `worldX`, so it is switched on and off with the screen that owns it.
struct PreviewFighter {
    engine::GameObject* fighter = nullptr;
    GraphicInventory* skin = nullptr;
    GraphicAnimationShow* moves = nullptr;
};
PreviewFighter BuildPreviewFighter(const ScreenContext& context, engine::GameObject& owner,
                                   engine::GameObject& stage, float worldX);

}  // namespace game
