#pragma once

#include "scene/screens/ScreenContext.h"

namespace game {

/// Fills `context.ui->settingUI`: the sound and music switches, the effect and music volumes and
/// the entry to the controls panel.
void BuildSettingScreen(ScreenContext& context);

}  // namespace game
