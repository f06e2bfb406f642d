#pragma once

// The screens the desktop program can open by name at start (`--screen NAME`), so a picture of
// each can be taken from the real program.

#include <optional>
#include <string>
#include <string_view>

#include "game/core/Enums.h"

namespace game {
class UIManager;
}

namespace app {

/// The start-up loading page (what the program opens on anyway).
inline constexpr std::string_view kLoadingScreen = "loading";
/// The pause panel: a fight starts and pauses as soon as it is released.
inline constexpr std::string_view kPauseScreen = "pause";

/// A result screen's picture: a fight of `mode` (its first level, boss or rival) decided at once
/// each time its fighters are released, the player winning or falling, on a progress store of its
/// own (a fresh temporary one, so a picture never pays into the player's progress).
struct ResultPicture {
    std::string_view name;
    game::GameMode mode;
    bool playerWins;
};
/// The result picture called `name`, if it is one.
std::optional<ResultPicture> ResultPictureNamed(std::string_view name);

/// Every name `--screen` takes, separated by ", ".
std::string ScreenNameList();
/// Whether `name` is one of them.
bool IsScreenName(std::string_view name);
/// Opens the menu screen `name` through `ui` (false for the loading page, the pause panel and an
/// unknown name).
bool OpenScreen(game::UIManager& ui, std::string_view name);

}  // namespace app
