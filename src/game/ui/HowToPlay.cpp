/*
 * Writes out the player's moves and keys as text, using the current key bindings, and runs the
 * timed basic-keys hint. The combo panel and the key table each rebuild their texts when enabled,
 * so a changed binding shows the next time they open. The combo list goes from the command table
 * through a filter to one `ComboLine` per entry, which fills one row of three columns. The hint is
 * driven by fight events instead: a release starts it, `Update` keeps it in step with the pause
 * panel, and a routine ends it.
 */
#include "game/ui/HowToPlay.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <string_view>

#include "engine/scene/GameObject.h"
#include "engine/ui/Text.h"
#include "game/core/ComboData.h"
#include "game/core/EventDispatcher.h"
#include "game/core/GameConfig.h"
#include "game/input/KeyBindings.h"
#include "game/progress/GameManager.h"

namespace game {
namespace {

std::string KeyOf(const KeyBindings& bindings, BoundCommand command) {
    return KeyBindings::KeyLabel(bindings.keys[static_cast<size_t>(command)]);
}

// The face buttons set in `bits`, "A or X".
std::string PadButtonsOf(std::uint8_t bits) {
    // Names come out in the order of the `PadButton` values, and no set bit gives an empty string.
    std::string out;
    for (int i = 0; i < static_cast<int>(PadButton::Count); ++i)
        if ((bits & KeyBindings::PadBit(static_cast<PadButton>(i))) != 0)
            out += (out.empty() ? "" : " or ") + std::string(KeyBindings::PadName(static_cast<PadButton>(i)));
    return out;
}

struct MoveName {
    std::string_view parameter;
    const char* name;
};

constexpr std::array<MoveName, 9> kMoves{{{"NormalAttack", "Strike"},
                                          {"Kick_Normal", "Kick"},
                                          {"MoveForward", "Dash"},
                                          {"ForwardAttack", "Lunge"},
                                          {"Kick_Forward", "Front kick"},
                                          {"BackwardAttack", "Strike behind"},
                                          {"UpAttack", "Rising strike"},
                                          {"IsJumpKick", "Jump kick"},
                                          {"IsJump", "Jump"}}};

std::string NameOf(const Combo& combo) {
    // A parameter that `kMoves` does not hold is shown as it stands. The comparison is of whole
    // strings, so "IsJump" does not also match "IsJumpKick".
    std::string name = combo.parameter;
    for (const MoveName& move : kMoves)
        if (move.parameter == combo.parameter) name = move.name;
    // Three commands chain two moves: a second strike after the lunge, or a lunge out of a dash.
    if (combo.coms.size() == 3)
        name += combo.coms[1] == Command::Attack ? " + second strike" : " out of a dash";
    return name;
}

// A lone command passes only if it is an attack or a kick, while two or more pass whatever they
// are. An entry with no commands is left out.
bool Listed(const Combo& combo) {
    const bool strikes = std::any_of(combo.coms.begin(), combo.coms.end(),
                                     [](Command c) { return c == Command::Attack || c == Command::Kick; });
    return strikes || combo.coms.size() > 1;
}

}  // namespace

ComboLine HowToPlay::LineOf(const Combo& combo) {
    const KeyBindings& bindings = KeyBindings::Current();
    ComboLine line;
    for (Command command : combo.coms) {
        const std::string key = bindings.Glyph(command);
        // A command without a keyboard glyph is dropped from both columns, so keys and pad buttons
        // stay matched one to one.
        if (key.empty()) continue;
        line.keys += (line.keys.empty() ? "" : " ") + key;
        line.pad += (line.pad.empty() ? "" : " ") + bindings.PadGlyph(command);
    }
    line.move = NameOf(combo);
    return line;
}

std::vector<ComboLine> HowToPlay::Lines(const ComboData& table) {
    std::vector<ComboLine> out;
    for (const Combo& combo : table.comboDatas)
        if (Listed(combo)) out.push_back(LineOf(combo));
    return out;
}

// The arrows and the stick and d-pad words are fixed text; only the keys from `key` and the punch
// and kick pad buttons follow the bindings. The row order must match the order of the text lists
// in `BoundKeysTable`, which are filled by index.
std::vector<BoundKeyRow> BoundKeyRows(const KeyBindings& bindings) {
    const auto key = [&bindings](BoundCommand command) { return KeyOf(bindings, command); };
    return {{"← →  or  " + key(BoundCommand::Back) + " " + key(BoundCommand::Forward), "stick, d-pad"},
            {"↑  or  " + key(BoundCommand::Up), "up"},
            {"↓  or  " + key(BoundCommand::Down), "down"},
            {key(BoundCommand::Punch), PadButtonsOf(bindings.punchButtons)},
            {key(BoundCommand::Kick), PadButtonsOf(bindings.kickButtons)}};
}

void BoundKeysTable::OnEnable() {
    const std::vector<BoundKeyRow> rows = BoundKeyRows(KeyBindings::Current());
    for (size_t i = 0; i < rows.size(); ++i) {
        // Each column is checked on its own, so a table may have fewer texts than rows, or a null
        // in one column, and still get the rest.
        if (i < keyboardTexts.size() && keyboardTexts[i] != nullptr)
            keyboardTexts[i]->text = rows[i].keyboard;
        if (i < gamepadTexts.size() && gamepadTexts[i] != nullptr) gamepadTexts[i]->text = rows[i].gamepad;
    }
}

void HowToPlay::OnEnable() {
    if (heading != nullptr && GameManager::ins != nullptr && GameManager::ins->weaponData != nullptr) {
        const std::vector<Weapon>& skins = GameManager::ins->weaponData->weaponDatas;
        const int32_t worn = GameManager::ins->GetSkinIndex();
        // A skin index outside the list, such as -1, gives "fists", so the heading reads "COMBOS
        // WITH YOUR FISTS".
        std::string family = worn >= 0 && static_cast<size_t>(worn) < skins.size()
                                 ? skins[static_cast<size_t>(worn)].prefix
                                 : std::string("fists");
        // The parameter is an `unsigned char` because `toupper` is undefined for negative values
        // other than EOF, which a plain `char` can hold.
        std::transform(family.begin(), family.end(), family.begin(),
                       [](unsigned char c) { return std::toupper(c); });
        heading->text = "COMBOS WITH YOUR " + family;
    }
    const std::vector<ComboLine> lines = combos != nullptr ? Lines(*combos) : std::vector<ComboLine>{};
    // `moveTexts` sets the number of rows: combos beyond it are not shown, and rows beyond the
    // combos are cleared, so a shorter list leaves nothing behind from a longer one.
    for (size_t i = 0; i < moveTexts.size(); ++i) {
        const bool shown = i < lines.size();
        if (i < keyTexts.size()) keyTexts[i]->text = shown ? lines[i].keys : "";
        if (i < padTexts.size()) padTexts[i]->text = shown ? lines[i].pad : "";
        moveTexts[i]->text = shown ? lines[i].move : "";
    }
}

void BasicKeysHint::Start() {
    for (EventID released :
         {EventID::OnWaitTFightCampaign, EventID::OnWaitToFightSurvival, EventID::OnWaitToFightBossMode})
        EventDispatcherExtension::RegisterListener(*this, released,
                                                   Callback(this, &BasicKeysHint::OnFightReleased));
}

// The shown mark is stored before the hint appears, so a later release returns at the first test
// and starts no second timer. If the pause panel is up at this moment the hint stays off, and
// `Update` turns it on when the panel goes down.
void BasicKeysHint::OnFightReleased() {
    if (hint == nullptr || GameManager::ins == nullptr || GameManager::ins->GetBasicKeysShown() == 1) return;
    GameManager::ins->SetBasicKeysShown(1);
    due_ = true;
    hint->SetActive(pauseUI == nullptr || !pauseUI->activeSelf());
    StartCoroutine(HideLater());
}

void BasicKeysHint::Update() {
    if (due_ && hint != nullptr) hint->SetActive(pauseUI == nullptr || !pauseUI->activeSelf());
}

engine::Routine BasicKeysHint::HideLater() {
    co_await engine::WaitForSecondsRealtime(seconds);
    // `due_` has to be cleared along with the switch-off, or the next `Update` would turn the hint
    // on again.
    due_ = false;
    hint->SetActive(false);
}

}  // namespace game
