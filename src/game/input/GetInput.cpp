#include "game/input/GetInput.h"

#include <vector>

#include "game/core/EventDispatcher.h"

namespace game {
namespace {

using Bus = EventDispatcherExtension;

void PostMove(const GetInput& from, Command command) {
    Bus::PostEvent(from, EventID::OnMoveInput, std::vector<Command>{command});
}

}  // namespace

void GetInput::PunchPointDown() {
    Bus::PostEvent(*this, EventID::OnAttackInput, Command::Attack);
}

void GetInput::KickPointerDown() {
    Bus::PostEvent(*this, EventID::OnAttackInput, Command::Kick);
}

void GetInput::ForwardPointerDown() {
    PostMove(*this, Command::Forward);
}

void GetInput::UpPointerDown() {
    PostMove(*this, Command::Up);
}

void GetInput::BackPointerDown() {
    PostMove(*this, Command::BackWard);
}

void GetInput::BlockPointerDown() {
    PostMove(*this, Command::Block);
}

void GetInput::MovePointerUp() {
    Bus::PostEvent(*this, EventID::OnMoveInputUp);
}

}  // namespace game
