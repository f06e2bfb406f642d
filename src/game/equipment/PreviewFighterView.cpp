/*
 * Works out a 2D camera that makes a fighter's feet land on a chosen point of a canvas rectangle.
 */
#include "game/equipment/PreviewFighterView.h"

#include "engine/scene/GameObject.h"

namespace game {

engine::Camera2D PreviewFighterView::CameraFor(const engine::CanvasRect& stage) const {
    engine::Camera2D camera;
    // Canvas units per world unit: a stage 460 high with a `worldHeight` of 2.3 gives 200.
    const float ppu = stage.height / worldHeight;
    camera.orthographicSize = engine::kCanvasHeight / 2 / ppu;
    const engine::Vector2 feet = fighter != nullptr ? fighter->position() : engine::Vector2{};
    const engine::Vector2 target{stage.x + stage.width * feetAcross, stage.y + stage.height * feetDown};
    // Canvas y grows downward and world y upward, hence the opposite signs: a target below the
    // canvas centre puts the camera above the feet.
    camera.position = {feet.x - (target.x - engine::kCanvasWidth / 2) / ppu,
                       feet.y + (target.y - engine::kCanvasHeight / 2) / ppu};
    return camera;
}

}  // namespace game
