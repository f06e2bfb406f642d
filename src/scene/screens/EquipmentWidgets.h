#pragma once

// Widgets the inventory and the shop share: icons on rarity frames, price buttons, scrolling
// lists with their pooled entry templates, and the preview fighter.

#include <functional>
#include <string>

#include "engine/core/Vector2.h"
#include "engine/ui/UiColour.h"
#include "game/equipment/PriceButton.h"
#include "scene/screens/ScreenContext.h"
#include "scene/screens/ScreenWidgets.h"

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

/// Fills a screen root as a whole page: the backdrop, `title` along the top and a Back button at
/// the top left that returns to the main page.
void EquipmentPage(engine::Scene& s, engine::GameObject& root, const char* title);

/// The one item pooler of the scene (made by the first screen that asks).
ItemPooler& ItemPoolerOf(const ScreenContext& context);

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
