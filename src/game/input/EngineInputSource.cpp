/*
 * Answers the command input's polls from the engine's sampled devices. GetKeyDown and GetKey share
 * Read and differ only in the engine query they hand it, so both follow the same lookup from key
 * name through binding to arrow fallback. Axes and buttons pass straight through to the engine.
 */
#include "game/input/EngineInputSource.h"

#include <algorithm>
#include <optional>

#include "engine/input/Input.h"

namespace game {
namespace {

// The arrow key that also gives a direction command.
std::optional<engine::Key> ArrowFor(BoundCommand command) {
    switch (command) {
        case BoundCommand::Back:
            return engine::Key::Left;
        case BoundCommand::Forward:
            return engine::Key::Right;
        case BoundCommand::Up:
            return engine::Key::Up;
        case BoundCommand::Down:
            return engine::Key::Down;
        default:
            return std::nullopt;
    }
}

}  // namespace

EngineInputSource::EngineInputSource(const KeyBindings* bindings) : bindings_(bindings) {
    engine::Input::SetKeyboardDrivesControls(false);
}

bool EngineInputSource::Read(std::string_view key, bool (*read)(engine::Key)) const {
    const std::optional<BoundCommand> command = KeyBindings::CommandOfKeyName(key);
    if (!command) {
        // A name that is no command key is looked up as a plain engine key; an unknown name reads
        // as not pressed.
        const std::optional<engine::Key> named = engine::KeyByName(key);
        return named && read(*named);
    }
    if (read(bindings_->keys[static_cast<size_t>(*command)])) return true;
    const std::optional<engine::Key> arrow = ArrowFor(*command);
    // With the left arrow bound to another command, one press would otherwise count both as that
    // command and as Back.
    const bool arrowBound =
        arrow && std::find(bindings_->keys.begin(), bindings_->keys.end(), *arrow) != bindings_->keys.end();
    return arrow && !arrowBound && read(*arrow);
}

bool EngineInputSource::GetKeyDown(std::string_view key) const {
    return Read(key, [](engine::Key k) { return engine::Input::GetKeyDown(k); });
}

bool EngineInputSource::GetKey(std::string_view key) const {
    return Read(key, [](engine::Key k) { return engine::Input::GetKey(k); });
}

float EngineInputSource::GetAxis(std::string_view axis) const {
    return engine::Input::GetAxis(axis);
}

bool EngineInputSource::GetButton(std::string_view button) const {
    return engine::Input::GetButton(button);
}

bool EngineInputSource::GetButtonUp(std::string_view button) const {
    return engine::Input::GetButtonUp(button);
}

}  // namespace game
