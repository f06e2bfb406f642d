#pragma once

#include "scene/screens/ScreenContext.h"

namespace game {

/// Fills `context.ui->quitUI`: "Quit Clashborn?" with QUIT (ends the program) and STAY.
void BuildQuitScreen(ScreenContext& context);

}  // namespace game
