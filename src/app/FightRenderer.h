#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/animation/Skeleton.h"
#include "engine/render/Camera2D.h"
#include "engine/render/UiRendererTarget.h"
#include "engine/render/VectorShape.h"

namespace engine {
class OnScreenControls;
class Renderer;
class Scene;
}  // namespace engine

namespace game {
struct FightScene;
}

namespace app {

class FightMoments;

/// What one fight picture is drawn from; every pointer is borrowed and read only.
struct FightView {
    const game::FightScene* fight = nullptr;
    const engine::Scene* live = nullptr;
    const FightMoments* moments = nullptr;
    const engine::OnScreenControls* controls = nullptr;  ///< null draws no touch controls
    int32_t level = 0;                                   ///< campaign level (0-based) on the name plate
};

/// Draws a fight as it stands, back to front: the arena seen through the fight camera (its own
/// layer, so the program can keep it in a texture), both
/// fighters from their skeletons (flat fills, dark outlines, a white flash when struck, a marker
/// in their side's colour), the hit effects fading as they age, the bar frames and name plates,
/// the fight screen's widgets, and the touch controls. Changes nothing.
class FightRenderer {
  public:
    /// The player's side colour (left bar, marker) and the opponent's (right bar, marker).
    static constexpr std::uint32_t kPlayerColour = 0x3b82f6;
    static constexpr std::uint32_t kOpponentColour = 0xef4444;

    /// Draws widgets' named sprites from `sprites`.
    explicit FightRenderer(std::vector<engine::VectorShape> sprites) : sprites_(std::move(sprites)) {}

    /// The arena seen through the fight camera (the picture's back layer).
    void DrawBackdrop(engine::Renderer& renderer, const FightView& view);
    /// Everything in front of the arena.
    void Draw(engine::Renderer& renderer, const FightView& view);
    /// The camera the world is drawn through: the fight camera raised so the floor sits in the
    /// lower part of the picture.
    static engine::Camera2D WorldCamera(const engine::Camera2D& fightCamera);

  private:
    std::vector<engine::VectorShape> sprites_;
    // The widget target of the renderer drawn on last (it remembers which sprites it has warned of).
    std::unique_ptr<engine::UiRendererTarget> widgets_;
    const engine::Renderer* widgetsFor_ = nullptr;
    std::vector<engine::DrawShape> shapes_;  // reused between frames
};

}  // namespace app
