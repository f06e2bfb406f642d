/*
 * Shows the bindings in use and changes them on request. `BeginRebind` only records the command;
 * `Update` then watches for a key on later calls, while `NextPadButton` acts immediately. Both
 * edit a copy of the current bindings and hand it to `Apply`, which makes it current, saves it and
 * redraws the labels.
 */
#include "game/ui/ControlsPanel.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/storage/KeyValueStore.h"
#include "engine/ui/Text.h"

namespace game {
namespace {

std::string PadLabel(std::uint8_t buttons) {
    std::string label = "PAD";
    for (unsigned b = 0; b < static_cast<unsigned>(PadButton::Count); ++b)
        if ((buttons & KeyBindings::PadBit(static_cast<PadButton>(b))) != 0)
            label += " " + std::string(KeyBindings::PadName(static_cast<PadButton>(b)));
    return label;
}

}  // namespace

void ControlsPanel::OnEnable() {
    // A rebind left waiting when the panel closed must not catch a key after it reopens.
    waiting_.reset();
    Refresh();
}

void ControlsPanel::BeginRebind(BoundCommand command) {
    waiting_ = command;
    if (prompt != nullptr)
        prompt->text = "Press a key for " + std::string(KeyBindings::Title(command)) + " (Esc keeps it)";
}

void ControlsPanel::Update() {
    if (!waiting_) return;
    // Tested before the key scan, so Escape cancels and is never offered to `Bind`.
    if (engine::Input::GetKeyDown(engine::Key::Escape)) {
        waiting_.reset();
        Refresh();
        return;
    }
    for (unsigned k = 0; k < static_cast<unsigned>(engine::Key::Count); ++k) {
        const auto key = static_cast<engine::Key>(k);
        if (!engine::Input::GetKeyDown(key)) continue;
        // A copy, so a refused key leaves the bindings in use untouched.
        KeyBindings bindings = KeyBindings::Current();
        if (!bindings.Bind(*waiting_, key)) continue;  // a menu key: keep waiting
        waiting_.reset();
        Apply(bindings);
        return;
    }
}

void ControlsPanel::NextPadButton(BoundCommand attack) {
    KeyBindings bindings = KeyBindings::Current();
    const std::uint8_t buttons = attack == BoundCommand::Punch ? bindings.punchButtons : bindings.kickButtons;
    // The button after the lowest one held now.
    unsigned next = 0;
    while (next < static_cast<unsigned>(PadButton::Count) &&
           (buttons & KeyBindings::PadBit(static_cast<PadButton>(next))) == 0)
        ++next;
    // Wraps round: the last button leads back to index 0.
    next = (next + 1) % static_cast<unsigned>(PadButton::Count);
    if (bindings.BindPad(attack, static_cast<PadButton>(next))) Apply(bindings);
}

void ControlsPanel::Apply(const KeyBindings& bindings) {
    // Made current before saving, so a failed save still leaves the new bindings working for this
    // run.
    KeyBindings::Current() = bindings;
    engine::KeyValueStore& target = store != nullptr ? *store : engine::KeyValueStore::Shared();
    if (!bindings.Save(target)) engine::Log::Warning("controls: the new bindings could not be kept");
    Refresh();
}

void ControlsPanel::Refresh() {
    const KeyBindings& bindings = KeyBindings::Current();
    for (size_t i = 0; i < keyLabels.size(); ++i)
        if (keyLabels[i] != nullptr) keyLabels[i]->text = KeyBindings::KeyLabel(bindings.keys[i]);
    if (punchPadLabel != nullptr) punchPadLabel->text = PadLabel(bindings.punchButtons);
    if (kickPadLabel != nullptr) kickPadLabel->text = PadLabel(bindings.kickButtons);
    // Also replaces the "Press a key" prompt once a rebind ends or is cancelled.
    if (prompt != nullptr) prompt->text = bindings.HintText();
}

}  // namespace game
