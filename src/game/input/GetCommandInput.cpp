#include "game/input/GetCommandInput.h"

#include <vector>

#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Time.h"
#include "game/combat/SkillState.h"
#include "game/core/EventDispatcher.h"
#include "game/core/NameTables.h"
#include "game/input/GameHelper.h"
#include "game/input/HazardFlags.h"
#include "game/input/InputSettings.h"
#include "game/input/InputSource.h"
#include "game/input/PlayerController.h"
#include "game/input/StickDirection.h"
#include "game/input/UICompatibility.h"

namespace game {
namespace {

using Bus = EventDispatcherExtension;

// Keys in the order their commands join the buffer within one frame; BackWard and Forward are
// the keys facing right and swap facing left. A held direction key repeats its move as a held
// stick does: `held` is its memory value (as seen facing right), None for the attack keys.
struct KeyCommand {
    const char* key;
    Command command;
    Command held;
};
constexpr KeyCommand kKeys[] = {{"a", Command::BackWard, Command::BackWard},
                                {"d", Command::Forward, Command::Forward},
                                {"w", Command::Up, Command::Up},
                                {"s", Command::Down, Command::Block},
                                {"j", Command::Attack, Command::None},
                                {"k", Command::Kick, Command::None}};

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

void GetCommandInput::OnEnable() {
    if (auto* compatibility = gameObject().GetComponent<UICompatibility>())
        compatibility->SetCompatibility(true);
}

void GetCommandInput::OnDisable() {
    if (auto* compatibility = gameObject().GetComponent<UICompatibility>())
        compatibility->SetCompatibility(false);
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
    // Let go while a move played: the move under way was the last, nothing repeats it.
    ForgetReleasedDirections();
    if (isNextAnim) {
        isNextAnim = false;
        if (isPointerDown) ReAddHeldDirection();
    }
    if (source != nullptr) {
        PollKeyboard();
        PollControls();
    }
    if (!isTest) FaceOpponent();
    const bool ready = buffer.Countdown(engine::Time::deltaTime());
    if (!buffer.empty() && (ready || PlaysAtOnce())) {
        PlayBuffer();
        buffer.Reset();
        repeatOnly_ = false;
        // A direction still held (stick, key or on-screen button) keeps its memory for the repeat.
        if (!isPointerDown) lastInput = Command::None;
    }
}

void GetCommandInput::PollKeyboard() {
    const bool right = facingRight();
    for (const KeyCommand& k : kKeys)
        if (source->GetKeyDown(k.key)) buffer.Add(SwapForFacing(k.command, right));
    if (const Command held = HeldKey(); held != Command::None) {
        keyHeld_ = true;
        isPointerDown = true;
        lastInput = held;
    }
}

Command GetCommandInput::HeldKey() const {
    for (const KeyCommand& k : kKeys)
        if (k.held != Command::None && source->GetKey(k.key)) return k.held;
    return Command::None;
}

void GetCommandInput::ForgetReleasedDirections() {
    if (source == nullptr) return;
    const bool stickLetGo =
        stickHeld_ && !StickCommand(source->GetAxis(Util::HORIZONTAL), source->GetAxis(Util::VERTICAL));
    const bool keyLetGo = keyHeld_ && HeldKey() == Command::None;
    if (stickLetGo) stickHeld_ = false;
    if (keyLetGo) keyHeld_ = false;
    if (stickLetGo || keyLetGo) OnGetMoveUpInput();
}

void GetCommandInput::PollControls() {
    const float h = source->GetAxis(Util::HORIZONTAL);
    const float v = source->GetAxis(Util::VERTICAL);
    if (const auto memory = StickCommand(h, v)) {
        stickHeld_ = true;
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
    if (const auto command = ForFacing(lastInput, facingRight())) {
        repeatOnly_ = buffer.empty();
        buffer.Add(*command);
    }
}

void GetCommandInput::FaceOpponent() {
    if (enemy == nullptr) return;
    const float side = gameObject().position().x - enemy->position().x;
    gameObject().SetLocalScale({side <= 0 ? 1.0f : -1.0f, 1.0f});
}

void GetCommandInput::PlayBuffer() {
    if (fallen()) return;
    const Command first = buffer.coms.front();
    // Under the no-block rule nothing that would block plays: Block, nor Down from the keys.
    if (HazardFlags::CantBlock() && (first == Command::Block || PlaysBlock())) return;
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
    if (!input.has_value()) return;
    const auto& commands = PayloadAs<std::vector<Command>>(input);
    // A held on-screen direction button repeats its move as a held stick does.
    if (commands.size() == 1 && ForFacing(commands.front(), true)) lastInput = commands.front();
    if (busy() || fallen()) return;
    const bool right = facingRight();
    for (Command command : commands) buffer.Add(SwapForFacing(command, right));
}

bool GetCommandInput::PlaysAtOnce() const {
    // A held block repeats without a gap: nothing could join it to make another move.
    return (InputSettings::Current().quickInput || repeatOnly_) && HasTable() &&
           GameHelper::IsUnextendable(buffer.coms, *controller->comboData);
}

bool GetCommandInput::HasTable() const {
    return controller != nullptr && controller->comboData != nullptr &&
           !controller->comboData->comboDatas.empty();
}

bool GetCommandInput::PlaysBlock() const {
    if (!HasTable()) return false;
    return GameHelper::GetCombo(buffer.coms, *controller->comboData).parameter == Parameters::IS_BLOCK;
}

void GetCommandInput::OnGetMoveUpInput() {
    isPointerDown = false;
    lastInput = Command::None;
    // A repeat of the held move still waiting in the buffer goes with the hold.
    if (repeatOnly_ && buffer.coms.size() == 1) buffer.Reset();
    repeatOnly_ = false;
}

void GetCommandInput::ResetInput() {
    buffer.Reset();
    isPointerDown = false;
    isNextAnim = false;
    lastInput = Command::None;
    lastATInput = Command::None;
    stickHeld_ = false;
    keyHeld_ = false;
    repeatOnly_ = false;
}

}  // namespace game
