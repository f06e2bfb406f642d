/*
 * Keeps the camera's half extents in one shared static value that Awake sets from the fixed canvas
 * size. OnWindowSize only logs how the picture fits the window, so resizing leaves that value
 * alone.
 */
#include "game/ui/Resolution.h"

#include <cstdio>

#include "engine/core/Log.h"
#include "engine/render/Camera2D.h"
#include "engine/render/Letterbox.h"

namespace game {

engine::Vector2 Resolution::Compute(float orthographicSize, float width, float height) {
    // Written as a negated test so that NaN is caught along with zero and negative sizes, before
    // the division. For example, 3.6 on 1280 x 720 gives 6.4 by 3.6.
    if (!(width > 0) || !(height > 0)) return {orthographicSize, orthographicSize};
    return {orthographicSize * width / height, orthographicSize};
}

std::string Resolution::Describe() {
    char line[96];
    std::snprintf(line, sizeof line, "camera half extents %.2f x %.2f world units", CameraSize.x,
                  CameraSize.y);
    return line;
}

void Resolution::Awake() {
    if (camera != nullptr)
        CameraSize = Compute(camera->orthographicSize, engine::kCanvasWidth, engine::kCanvasHeight);
    engine::Log::Info("resolution: " + Describe());
}

void Resolution::OnWindowSize(int width, int height) const {
    const engine::Letterbox box = engine::Letterbox::Fit(width, height);
    engine::Log::Info("resolution: window " + std::to_string(width) + "x" + std::to_string(height) +
                      ", picture " + std::to_string(static_cast<int>(box.viewport.width)) + "x" +
                      std::to_string(static_cast<int>(box.viewport.height)) + "; " + Describe());
}

}  // namespace game
