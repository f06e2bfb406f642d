/*
 * Maps one SDL event at a time to at most one menu command. Keys and gamepad buttons translate
 * directly and leave no state behind, while left stick motion goes through `StickCommand`, which
 * remembers for each axis whether its current push has already been reported. The same object
 * therefore has to see the stick's later events too, its return to rest included, or the next push
 * on that axis gives nothing.
 */
#include "app/MenuKeys.h"

#include <cmath>

namespace app {

using game::NavCommand;

std::optional<game::NavPress> MenuKeys::CommandOf(const SDL_Event& event) {
    switch (event.type) {
        case SDL_KEYDOWN: {
            const bool repeat = event.key.repeat != 0;
            switch (event.key.keysym.scancode) {
                case SDL_SCANCODE_UP:
                    return game::NavPress{NavCommand::Up, repeat};
                case SDL_SCANCODE_DOWN:
                    return game::NavPress{NavCommand::Down, repeat};
                case SDL_SCANCODE_LEFT:
                    return game::NavPress{NavCommand::Left, repeat};
                case SDL_SCANCODE_RIGHT:
                    return game::NavPress{NavCommand::Right, repeat};
                case SDL_SCANCODE_TAB:
                    return game::NavPress{
                        (event.key.keysym.mod & KMOD_SHIFT) != 0 ? NavCommand::Previous : NavCommand::Next,
                        repeat};
                case SDL_SCANCODE_RETURN:
                case SDL_SCANCODE_KP_ENTER:
                    if (event.key.repeat) return std::nullopt;
                    return NavCommand::Submit;
                default:
                    return std::nullopt;
            }
        }
        case SDL_CONTROLLERBUTTONDOWN:
            switch (event.cbutton.button) {
                case SDL_CONTROLLER_BUTTON_DPAD_UP:
                    return NavCommand::Up;
                case SDL_CONTROLLER_BUTTON_DPAD_DOWN:
                    return NavCommand::Down;
                case SDL_CONTROLLER_BUTTON_DPAD_LEFT:
                    return NavCommand::Left;
                case SDL_CONTROLLER_BUTTON_DPAD_RIGHT:
                    return NavCommand::Right;
                case SDL_CONTROLLER_BUTTON_A:
                    return NavCommand::Submit;
                case SDL_CONTROLLER_BUTTON_B:
                    return NavCommand::Cancel;
                default:
                    return std::nullopt;
            }
        case SDL_CONTROLLERAXISMOTION:
            return StickCommand(event.caxis);
        default:
            return std::nullopt;
    }
}

std::optional<game::NavPress> MenuKeys::StickCommand(const SDL_ControllerAxisEvent& axis) {
    const bool horizontal = axis.axis == SDL_CONTROLLER_AXIS_LEFTX;
    if (!horizontal && axis.axis != SDL_CONTROLLER_AXIS_LEFTY) return std::nullopt;
    // Scales full travel to 1: a reading of 20000 gives about 0.61 and counts as a push, while the
    // lowest reading, -32768, lands just beyond -1, which the comparisons below accept.
    const float value = static_cast<float>(axis.value) / 32767.0f;
    bool& pushed = horizontal ? pushedX_ : pushedY_;
    // The gap between the two thresholds stops a trembling stick from repeating: wavering between
    // 0.5 and 0.7 gives one command, and only a reading below 0.3 arms the axis again. Each axis
    // has its own flag, so a diagonal push can give one horizontal and one vertical command.
    if (std::fabs(value) < kRest) pushed = false;
    if (pushed || std::fabs(value) < kPush) return std::nullopt;
    pushed = true;
    // Stick y runs down, as the canvas does.
    if (horizontal) return value > 0 ? NavCommand::Right : NavCommand::Left;
    return value > 0 ? NavCommand::Down : NavCommand::Up;
}

}  // namespace app
