#pragma once

// Builds the ads service into the one game scene: the `API` facade with the desktop's local ad
// services behind it, and the ads canvas they are shown on, over every other canvas.

#include "game/core/TuningDatabase.h"

namespace engine {
class Scene;
}

namespace game {

class API;

/// Draw order of the ads canvas: over the menus (20) and the fight's overlays.
inline constexpr int kAdsCanvasOrder = 60;

/// Makes the "API" object (`API`, `LocalAds`) and the "AdsCanvas" into `s`; returns the facade.
API& BuildAds(engine::Scene& s, const TuningDatabase& tuning);

}  // namespace game
