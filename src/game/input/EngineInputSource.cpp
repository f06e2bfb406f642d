#include "game/input/EngineInputSource.h"

#include "engine/input/Input.h"

namespace game {

EngineInputSource::EngineInputSource(const KeyBindings* bindings) : bindings_(bindings) {
    engine::Input::SetKeyboardDrivesControls(false);
}

bool EngineInputSource::GetKeyDown(std::string_view key) const {
    if (const auto command = KeyBindings::CommandOfKeyName(key))
        return engine::Input::GetKeyDown(bindings_->keys[static_cast<size_t>(*command)]);
    return engine::Input::GetKeyDown(key);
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
