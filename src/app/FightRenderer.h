#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "app/ArenaLooks.h"
#include "app/WidgetLayers.h"
#include "engine/animation/Skeleton.h"
#include "engine/render/Camera2D.h"
#include "engine/render/UiRendererTarget.h"
#include "engine/render/VectorShape.h"

namespace engine {
class GameObject;
class OnScreenControls;
class Renderer;
class Scene;
}  // namespace engine

namespace engine {
class Button;
}

namespace game {
class FocusNavigator;
class HazardLook;
struct FightScene;
}  // namespace game

namespace app {

class FightMoments;

/// What one fight picture is drawn from; every pointer is borrowed and read only.
struct FightView {
    const game::FightScene* fight = nullptr;
    const engine::Scene* live = nullptr;
    const FightMoments* moments = nullptr;
    const engine::OnScreenControls* controls = nullptr;  ///< null draws no touch controls
    std::string rival;                                   ///< the opponent's name plate
    const game::FocusNavigator* navigator = nullptr;     ///< the screens' focus (null shows none)
    const engine::Button* pressed = nullptr;             ///< the button the pointer holds, or null
};

/// Draws the game as it stands, back to front. While the fight screen is up: the arena seen
/// through the fight camera (each mode's and each boss's own, its own layer, so the program can keep
/// it in a texture; without a fight the screens' widgets are that layer), the boss fight's hazards
/// that lie on the floor, the player's pointer, both fighters from their skeletons (flat fills,
/// dark outlines, a white flash when struck, a marker in their side's colour), the hazards that
/// strike from around them, the hit effects fading as they age, an arrow at the view's edge toward
/// a fighter beyond it, the bar frames, the boss bar's pips and name plates. Then
/// every screen's widgets (the preview fighters drawn at their stages' places among them), the
/// pressed and focused buttons, and the touch controls. Changes nothing.
class FightRenderer {
  public:
    /// The player's side colour (left bar, marker) and the opponent's (right bar, marker).
    static constexpr std::uint32_t kPlayerColour = 0x3b82f6;
    static constexpr std::uint32_t kOpponentColour = 0xef4444;
    /// Hazard pictures whose `sortingOrder` is below this lie behind the fighters (the heated
    /// floor, the weakening zone); the others (spikes, bolts, beams, the blade) are in front.
    static constexpr int kFighterSortingOrder = 3;

    /// Draws widgets' named sprites from `sprites` and each fight's arena from `arenas` (none drawn
    /// when it is empty).
    FightRenderer(std::vector<engine::VectorShape> sprites, ArenaLooks arenas)
        : sprites_(std::move(sprites)), arenas_(std::move(arenas)) {}

    /// The picture's back layer: the arena seen through the fight camera, or with no fight up the
    /// screens' widgets.
    void DrawBackdrop(engine::Renderer& renderer, const FightView& view);
    /// Everything in front of the arena.
    void Draw(engine::Renderer& renderer, const FightView& view);
    /// The camera the world is drawn through: the fight camera raised so the floor sits in the
    /// lower part of the picture.
    static engine::Camera2D WorldCamera(const engine::Camera2D& fightCamera);
    /// The fighter the player faces: the boss in a boss fight, else the regular opponent (null
    /// before the mode has made it).
    static const engine::GameObject* Opponent(const game::FightScene& fight);

  private:
    /// The arena's front layer: hazards, fighters, effects (world space).
    void DrawWorld(engine::Renderer& renderer, const FightView& view);

    /// The widget target of the renderer a layer was drawn on last (it remembers which sprites
    /// it has warned of).
    struct WidgetTarget {
        std::unique_ptr<engine::UiRendererTarget> widgets;
        std::unique_ptr<WidgetLayers> layers;  // over `widgets`
        const engine::Renderer* renderer = nullptr;
    };
    /// Every screen's widgets (with the preview fighters at their places) that `pass` draws.
    void DrawWidgets(engine::Renderer& renderer, const FightView& view, WidgetTarget& target,
                     WidgetLayers::Pass pass);

    std::vector<engine::VectorShape> sprites_;
    ArenaLooks arenas_;
    WidgetTarget frontWidgets_;  // over the fight
    WidgetTarget backWidgets_;   // the menus' back layer, with no fight under them
    // Reused between frames.
    std::vector<engine::DrawShape> shapes_;
    std::vector<const game::HazardLook*> hazards_;
    std::vector<engine::Vector2> points_;
};

}  // namespace app
