#pragma once

#include "scene/screens/ScreenContext.h"

namespace game {

/// Seconds the start-up loading page stays up.
inline constexpr float kStartLoadingSeconds = 1.6f;

/// Fills `context.ui->loadingPage`: the title, a bar that fills and the `LoadingPage` that shows
/// the home page at the end of its clip.
void BuildLoadingPageScreen(ScreenContext& context);

}  // namespace game
