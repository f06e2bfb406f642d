#include "game/input/GetCommandInput.h"

#include <vector>

#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Time.h"
#include "game/combat/SkillState.h"
#include "game/core/EventDispatcher.h"
#include "game/core/NameTables.h"
#include "game/input/HazardFlags.h"
#include "game/input/InputSource.h"
#include "game/input/PlayerController.h"
#include "game/input/StickDirection.h"

namespace game {
namespace {

using Bus = EventDispatcherExtension;

// Keys in the order their commands join the buffer within one frame; BackWard and Forward are
// the keys facing right and swap facing left.
struct KeyCommand {
    const char* key;
    Command command;
};
constexpr KeyCommand kKeys[] = {{"a", Command::BackWard}, {"d", Command::Forward}, {"w", Command::Up},
                                {"s", Command::Down},     {"j", Command::Attack},  {"k", Command::Kick}};

struct ButtonCommand {
    std::string_view button;
    Command command;
};
constexpr ButtonCommand kButtons[] = {{Util::PUNCH, Command::Attack}, {Util::KICK, Command::Kick}};

Command SwapForFacing(Command command, bool facingRight) {
    if (facingRight) return command;
    if (command == Command::Forward) return Command::BackWard;
    if (command == Command::BackWard) return Command::Forward;
    return command;
}

}  // namespace

void GetCommandInput::Start() {
    buffer.Reset();
    skillState = gameObject().GetComponent<SkillState>();
    controller = gameObject().GetComponent<PlayerController>();
    if (!isTest) enemy = scene().FindWithTag(Tags::ENEMY);
    Bus::RegisterListener(*this, EventID::OnAttackInput, Callback(this, &GetCommandInput::OnGetAttackInput));
    Bus::RegisterListener(*this, EventID::OnMoveInput, Callback(this, &GetCommandInput::OnGetMoveInput));
    Bus::RegisterListener(*this, EventID::OnMoveInputUp, Callback(this, &GetCommandInput::OnGetMoveUpInput));
    registered_ = true;
}

void GetCommandInput::OnDestroy() {
    if (!registered_ || !EventDispatcher::HasInstance()) return;
    Bus::RemoveEvent(*this, EventID::OnAttackInput, Callback(this, &GetCommandInput::OnGetAttackInput));
    Bus::RemoveEvent(*this, EventID::OnMoveInput, Callback(this, &GetCommandInput::OnGetMoveInput));
    Bus::RemoveEvent(*this, EventID::OnMoveInputUp, Callback(this, &GetCommandInput::OnGetMoveUpInput));
    registered_ = false;
}

bool GetCommandInput::facingRight() const {
    return gameObject().localScale().x > 0;
}

bool GetCommandInput::busy() const {
    return skillState != nullptr && skillState->isUsingSkill;
}

bool GetCommandInput::fallen() const {
    return skillState != nullptr && skillState->isFallOver;
}

void GetCommandInput::Update() {
    if (busy() && !fallen()) return;
    if (fallen()) {
        buffer.Reset();
        return;
    }
    if (isNextAnim) {
        isNextAnim = false;
        if (isPointerDown) ReAddHeldDirection();
    }
    if (source != nullptr) {
        PollKeyboard();
        PollControls();
    }
    if (!isTest) FaceOpponent();
    if (buffer.Countdown(engine::Time::deltaTime()) && !buffer.empty()) {
        PlayBuffer();
        buffer.Reset();
        if (source == nullptr ||
            (source->GetAxis(Util::HORIZONTAL) == 0 && source->GetAxis(Util::VERTICAL) == 0))
            lastInput = Command::None;
    }
}

void GetCommandInput::PollKeyboard() {
    const bool right = facingRight();
    for (const KeyCommand& k : kKeys)
        if (source->GetKeyDown(k.key)) buffer.Add(SwapForFacing(k.command, right));
}

void GetCommandInput::PollControls() {
    const float h = source->GetAxis(Util::HORIZONTAL);
    const float v = source->GetAxis(Util::VERTICAL);
    if (const auto memory = StickCommand(h, v)) {
        isPointerDown = true;
        if (*memory != lastInput) {
            if (const auto command = ForFacing(*memory, facingRight())) buffer.Add(*command);
            lastInput = *memory;
        }
    }
    // A button let go while the fighter was busy (and so not polled) no longer counts as held:
    // the next press after the move joins the buffer.
    for (const ButtonCommand& b : kButtons) {
        const bool held = source->GetButton(b.button);
        if (held && lastATInput != b.command) {
            buffer.Add(b.command);
            lastATInput = b.command;
        } else if (source->GetButtonUp(b.button) || (!held && lastATInput == b.command)) {
            lastATInput = Command::None;
        }
    }
}

void GetCommandInput::ReAddHeldDirection() {
    if (lastInput == Command::None) return;
    if (const auto command = ForFacing(lastInput, facingRight())) buffer.Add(*command);
}

void GetCommandInput::FaceOpponent() {
    if (enemy == nullptr) return;
    const float side = gameObject().position().x - enemy->position().x;
    gameObject().SetLocalScale({side <= 0 ? 1.0f : -1.0f, 1.0f});
}

void GetCommandInput::PlayBuffer() {
    if (fallen()) return;
    const Command first = buffer.coms.front();
    if (HazardFlags::CantBlock() && first == Command::Block) return;
    const bool jump = first == Command::Up || first == Command::UpBackward || first == Command::UpForward;
    if (HazardFlags::CantJump() && jump) return;
    isNextAnim = true;
    Combo played;
    played.coms = buffer.coms;
    if (controller != nullptr) controller->OnPlayAnim(played);
}

void GetCommandInput::OnGetAttackInput(const Command& input) {
    if (busy() || fallen()) return;
    buffer.Add(input);
}

void GetCommandInput::OnGetMoveInput(const std::any& input) {
    isPointerDown = true;
    if (busy() || fallen() || !input.has_value()) return;
    const bool right = facingRight();
    for (Command command : PayloadAs<std::vector<Command>>(input)) buffer.Add(SwapForFacing(command, right));
}

void GetCommandInput::OnGetMoveUpInput() {
    isPointerDown = false;
    lastInput = Command::None;
}

void GetCommandInput::ResetInput() {
    buffer.Reset();
    isPointerDown = false;
    isNextAnim = false;
    lastInput = Command::None;
    lastATInput = Command::None;
}

}  // namespace game
