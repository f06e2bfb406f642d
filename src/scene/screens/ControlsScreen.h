#pragma once

namespace game {

struct ScreenContext;

/// Builds the controls panel (`ControlsPanel`): a root "ControlsUI" of its own under the menu
/// canvas, switched off (`context.controlsUI`; the settings panel's "Controls" button switches it
/// on), one row per fight command with its key and a "CHANGE" button, the gamepad buttons of the
/// two attacks, a line naming the bound keys, and "BACK", which switches it off again.
void BuildControlsScreen(ScreenContext& context);

}  // namespace game
