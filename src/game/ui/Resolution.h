#pragma once

// The camera's half extents in world units, published for what lays itself out across the view
// (the boss fights' hazards, the item spawner). The picture is always the 16:9 canvas, fitted
// into the window with bars where the window's shape differs, so a resized or full-screen window
// shows the same world: the half extents stay, and fights (and their replays) lay out alike on
// every screen.

#include <string>

#include "engine/core/Vector2.h"
#include "engine/scene/Component.h"

namespace engine {
struct Camera2D;
}

namespace game {

class Resolution : public engine::ComponentOf<Resolution> {
  public:
    /// Half the view's width and height, world units: the main camera's orthographic size times
    /// the picture's width over its height, and the orthographic size.
    static inline engine::Vector2 CameraSize{6.4f, 3.6f};

    /// The main camera (scene reference); without one `CameraSize` keeps its value.
    const engine::Camera2D* camera = nullptr;

    /// Works `CameraSize` out from the camera and logs it.
    void Awake() override;
    /// The window now shows `width` x `height` pixels (resized, full screen or back): logs the
    /// picture's place in it; the half extents stay.
    void OnWindowSize(int width, int height) const;

    /// The half extents of a view `orthographicSize` high on a picture `width` x `height`
    /// (the height when the picture has none).
    static engine::Vector2 Compute(float orthographicSize, float width, float height);
    /// The log line of `CameraSize`.
    static std::string Describe();
};

}  // namespace game
