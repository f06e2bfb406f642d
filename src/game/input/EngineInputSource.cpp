#include "game/input/EngineInputSource.h"

#include "engine/input/Input.h"

namespace game {

EngineInputSource::EngineInputSource() {
    engine::Input::SetKeyboardDrivesControls(false);
}

namespace {

// The arrow key that does what a letter key does.
std::string_view ArrowFor(std::string_view key) {
    if (key == "a") return "left";
    if (key == "d") return "right";
    if (key == "w") return "up";
    if (key == "s") return "down";
    return {};
}

}  // namespace

bool EngineInputSource::GetKeyDown(std::string_view key) const {
    const std::string_view arrow = ArrowFor(key);
    return engine::Input::GetKeyDown(key) || (!arrow.empty() && engine::Input::GetKeyDown(arrow));
}

bool EngineInputSource::GetKey(std::string_view key) const {
    const std::string_view arrow = ArrowFor(key);
    return engine::Input::GetKey(key) || (!arrow.empty() && engine::Input::GetKey(arrow));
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
