#pragma once

// Builds the ads service into the one game scene: the `API` facade with the desktop's local ad
// services behind it, the ads canvas they are shown on (over every other canvas), the banner on
// the home page, and the ads test screen (switched off).

#include "game/ads/ApiData.h"
#include "scene/screens/ScreenContext.h"

namespace game {

class API;

/// Draw order of the ads canvas: over the menus (20) and the fight's overlays.
inline constexpr int kAdsCanvasOrder = 60;

/// Makes the "API" object (`API`, `LocalAds`) with `settings` and the "AdsCanvas" with the
/// overlay and the "TestAPI" screen into `context.scene`; call after the screen roots.
API& BuildAds(ScreenContext& context, const ApiData& settings);

}  // namespace game
