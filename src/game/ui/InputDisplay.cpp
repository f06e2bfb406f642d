/*
 * Records what the player pressed and what the command buffer made of it, once a frame.
 * `LateUpdate` first collects this frame's presses, then checks whether the buffer has just been
 * played, and last stores the buffer in `seen_` for the next frame. That order matters, because a
 * played sequence is rebuilt from last frame's `seen_` plus this frame's presses. The times shown
 * are differences of the running `frame_` counter, so its absolute value has no meaning.
 */
#include "game/ui/InputDisplay.h"

#include <array>
#include <cmath>
#include <string_view>

#include "engine/scene/GameObject.h"
#include "engine/ui/Text.h"
#include "game/core/ComboData.h"
#include "game/core/NameTables.h"
#include "game/input/GameHelper.h"
#include "game/input/GetCommandInput.h"
#include "game/input/InputSource.h"
#include "game/input/KeyBindings.h"
#include "game/input/PlayerController.h"
#include "game/input/StickDirection.h"
#include "game/ui/HowToPlay.h"

namespace game {
namespace {

constexpr float kFramesPerSecond = 60;

// The command input's key names, in the order it reads them, and what each gives facing right.
struct KeyName {
    std::string_view name;
    Command command;
};
constexpr std::array<KeyName, 6> kKeyNames{{{"a", Command::BackWard},
                                            {"d", Command::Forward},
                                            {"w", Command::Up},
                                            {"s", Command::Down},
                                            {"j", Command::Attack},
                                            {"k", Command::Kick}}};

struct ButtonName {
    std::string_view button;
    Command command;
    const char* shown;
};
// The position of an entry here is also its index in `buttonHeld_`, so the two arrays must keep
// the same length.
constexpr std::array<ButtonName, 2> kButtons{
    {{Util::PUNCH, Command::Attack, "PUNCH BUTTON"}, {Util::KICK, Command::Kick, "KICK BUTTON"}}};

std::string Glyphs(const std::vector<Command>& commands) {
    std::string out;
    for (Command command : commands) {
        if (!out.empty()) out += ' ';
        out += KeyBindings::Current().Glyph(command);
    }
    return out;
}

// A press as the display names what it gives: an arrow for a direction, else the attack.
std::string Word(Command command) {
    // Attacks get a word because the raw line already starts with the key's own label.
    if (command == Command::Attack) return "PUNCH";
    if (command == Command::Kick) return "KICK";
    return KeyBindings::Current().Glyph(command);
}

std::string Joined(const std::deque<std::string>& lines) {
    std::string out;
    for (const std::string& line : lines) out += (out.empty() ? "" : "\n") + line;
    return out;
}

}  // namespace

// `frame_` runs on, since only differences of it are shown, and `bufferStart_` is set again when
// the buffer next fills. A button still held counts as a new press on the next frame.
void InputDisplay::Clear() {
    raw_.clear();
    played_.clear();
    seen_.clear();
    lastPress_ = -1;
    wasPlayed_ = false;
    buttonHeld_[0] = buttonHeld_[1] = false;
    stick_ = Command::None;
    Show();
}

void InputDisplay::NotePress(const std::string& what) {
    // A `lastPress_` of -1 means no press yet, so no gap is written. Presses on frames 100 and 112
    // give "+12 f" on the second, and two in one frame give "+0 f".
    const std::string gap = lastPress_ < 0 ? "" : "  +" + std::to_string(frame_ - lastPress_) + " f";
    lastPress_ = frame_;
    raw_.push_front(what + gap);
    if (raw_.size() > kRawLines) raw_.pop_back();
}

std::vector<Command> InputDisplay::TakePresses() {
    std::vector<Command> commands;
    const InputSource* source = input->source;
    if (source == nullptr) return commands;
    const bool right = input->gameObject().localScale().x > 0;
    for (const KeyName& key : kKeyNames) {
        if (!source->GetKeyDown(key.name)) continue;
        const auto bound = KeyBindings::CommandOfKeyName(key.name);
        // The polled name is a fixed one; the label shows the key now bound to its command.
        const std::string label =
            bound ? KeyBindings::KeyLabel(KeyBindings::Current().keys[static_cast<size_t>(*bound)]) : "?";
        const Command command = ForFacing(key.command, right).value_or(key.command);
        commands.push_back(command);
        NotePress(label + "  " + Word(command));
    }
    for (size_t i = 0; i < kButtons.size(); ++i) {
        const bool held = source->GetButton(kButtons[i].button);
        // `GetButton` stays true while the button is held, so only the change from up to held
        // counts as a press.
        if (held && !buttonHeld_[i]) {
            commands.push_back(kButtons[i].command);
            NotePress(kButtons[i].shown);
        }
        buttonHeld_[i] = held;
    }
    const Command stick = StickCommand(source->GetAxis(Util::HORIZONTAL), source->GetAxis(Util::VERTICAL))
                              .value_or(Command::None);
    // The stick counts as pressed when its direction changes. Returning to the centre notes
    // nothing but resets `stick_`, so the same direction can count again. The comparison uses the
    // direction before `ForFacing`, so a fighter turning round under a held stick adds no press.
    if (stick != stick_ && stick != Command::None) {
        const Command command = ForFacing(stick, right).value_or(stick);
        commands.push_back(command);
        NotePress("STICK  " + Word(command));
    }
    stick_ = stick;
    return commands;
}

void InputDisplay::LateUpdate() {
    if (input == nullptr) return;
    ++frame_;
    const std::vector<Command> pressed = TakePresses();
    // Only the frame on which `isNextAnim` turns true counts, so a flag that stays up for several
    // frames adds one line.
    const bool played = input->isNextAnim && !wasPlayed_;
    wasPlayed_ = input->isNextAnim;
    if (played && input->controller != nullptr && input->controller->comboData != nullptr &&
        !input->controller->comboData->comboDatas.empty()) {
        // The buffer played in this frame: what waited in it, and what this frame's polling added.
        std::vector<Command> sequence = seen_;
        sequence.insert(sequence.end(), pressed.begin(), pressed.end());
        const Combo& matched = GameHelper::GetCombo(sequence, *input->controller->comboData);
        // A buffer that started on frame 100 and played on 124 shows 24. An empty `seen_` means no
        // start was recorded for this sequence, so it shows 0.
        const long frames = seen_.empty() ? 0 : frame_ - bufferStart_;
        played_.push_front(Glyphs(sequence) + "  =  " + HowToPlay::LineOf(matched).move + "  in " +
                           std::to_string(frames) + " f");
        if (played_.size() > kPlayedLines) played_.pop_back();
    }
    // Must run before `seen_` is overwritten: an empty `seen_` with a filled buffer marks the
    // frame the wait began.
    if (seen_.empty() && !input->buffer.empty()) bufferStart_ = frame_;
    seen_ = input->buffer.coms;
    Show();
}

std::string InputDisplay::bufferLine() const {
    if (seen_.empty()) return "-";
    // The small subtraction absorbs float error before rounding up: 0.25 s is 15 frames, and a
    // product just above 15 would otherwise show as 16.
    const int left = static_cast<int>(std::ceil(input->buffer.timeInComboCount * kFramesPerSecond - 1e-3f));
    return Glyphs(seen_) + "   " + std::to_string(frame_ - bufferStart_) + " f, plays in " +
           std::to_string(std::max(left, 0)) + " f";
}

void InputDisplay::Show() {
    if (rawText != nullptr) rawText->text = Joined(raw_);
    if (playedText != nullptr) playedText->text = Joined(played_);
    // `bufferLine` reads `input` once something is waiting, so the null test belongs here.
    if (bufferText != nullptr) bufferText->text = input != nullptr ? bufferLine() : "-";
}

}  // namespace game
