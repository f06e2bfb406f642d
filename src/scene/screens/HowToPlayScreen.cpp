/*
 * Lays out the how-to-play page and puts two related pieces on the fight screen: a small key hint
 * and a pause-panel button that opens the page. The builders only create widgets and hand their
 * addresses to components; `BoundKeysTable` and `HowToPlay` receive the text objects,
 * `BasicKeysHint` the strip and the pause panel. The table and the strip read the same `kKeys`
 * rows, so its bound actions must stay first and in order. The fight scene and its pause panel
 * must exist before the build, because both extra pieces attach to them.
 */
#include "scene/screens/HowToPlayScreen.h"

#include <array>

#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/TuningDatabase.h"
#include "game/modes/OnPlayManager.h"
#include "game/ui/HowToPlay.h"
#include "game/ui/UIManager.h"
#include "scene/fight/FightSceneBuilder.h"
#include "scene/fight/FightWidgets.h"
#include "scene/screens/ScreenWidgets.h"

namespace game {
namespace {

using P = ScreenPalette;

// One line of the key table: the action's caption and its text for each device. The pointers refer
// to string literals, so rows can be constant and need no cleanup.
struct KeyRow {
    const char* action;
    const char* keyboard;
    const char* gamepad;
};

// The first rows (walk, jump, block, punch, kick) follow the player's bindings: their texts here
// are placeholders that `BoundKeysTable` rewrites whenever the table shows.
constexpr std::array<KeyRow, 8> kKeys{{{"Walk", "", ""},
                                       {"Jump", "", ""},
                                       {"Block", "", ""},
                                       {"Punch", "", ""},
                                       {"Kick", "", ""},
                                       {"Pause, back", "Esc", "Start, Back"},
                                       {"Menus", "arrows, Enter", "d-pad, A, B"},
                                       {"Full screen", "F11", ""}}};

// Twelve rows starting at 0.16 with a pitch of 0.065 put the last at 0.16 + 11 * 0.065 = 0.875,
// above the rule at 0.95. A larger count needs a smaller pitch.
constexpr size_t kComboRows = 12;

// `rows` must not exceed the size of `kKeys`, which is indexed without a check. `top` and `step`
// are fractions of the card's height: with 0.17 and 0.085 the first action stands at 0.255 and the
// eighth at 0.85.
void KeysTable(engine::Scene& s, engine::GameObject& card, size_t rows, float top, float step) {
    const std::array<std::pair<const char*, float>, 3> columns{
        {{"ACTION", 0.2f}, {"KEYBOARD", 0.52f}, {"GAMEPAD", 0.82f}}};
    for (const auto& [title, x] : columns)
        ScreenText(s, card, "Column", {x, top}, {300, 50}, title, 30, P::kMuted);
    auto& bound = card.AddComponent<BoundKeysTable>();
    for (size_t i = 0; i < rows; ++i) {
        const float y = top + step * static_cast<float>(i + 1);
        ScreenText(s, card, "Action", {0.2f, y}, {280, 50}, kKeys[i].action, 34, P::kGold);
        engine::Text& keyboard =
            ScreenText(s, card, "Keyboard", {0.52f, y}, {340, 50}, kKeys[i].keyboard, 34, P::kText);
        engine::Text& gamepad =
            ScreenText(s, card, "Gamepad", {0.82f, y}, {300, 50}, kKeys[i].gamepad, 34, P::kText);
        // Rows past the bound ones have their texts drawn but not registered, so the table
        // component has no pointer through which to rewrite fixed keys such as Esc. The two
        // vectors grow together, keeping one index for one action.
        if (i >= kBoundKeyRows) continue;
        bound.keyboardTexts.push_back(&keyboard);
        bound.gamepadTexts.push_back(&gamepad);
    }
}

// The bound keys across one strip: a column per action (walk, jump, block, punch, kick), its
// keyboard and gamepad keys under its name.
void KeysStrip(engine::Scene& s, engine::GameObject& strip) {
    auto& bound = strip.AddComponent<BoundKeysTable>();
    for (size_t i = 0; i < kBoundKeyRows; ++i) {
        // Centres each column in an equal share of the width: with five actions the centres are
        // 0.1, 0.3, 0.5, 0.7 and 0.9. On the 1000-pixel hint that is 200 pixels a column, just
        // wider than the 190-pixel texts.
        const float x = (static_cast<float>(i) + 0.5f) / static_cast<float>(kBoundKeyRows);
        ScreenText(s, strip, "Action", {x, 0.22f}, {190, 40}, kKeys[i].action, 30, P::kGold);
        bound.keyboardTexts.push_back(
            &ScreenText(s, strip, "Keyboard", {x, 0.53f}, {190, 40}, "", 26, P::kText));
        bound.gamepadTexts.push_back(
            &ScreenText(s, strip, "Gamepad", {x, 0.8f}, {190, 40}, "", 26, P::kMuted));
    }
}

void AddBasicKeysHint(ScreenContext& c) {
    engine::Scene& s = *c.scene;
    // Along the foot of the picture, over the floor under the fighters, between where the touch
    // controls stand: the first fight is fought in full view while the keys show.
    engine::GameObject& hint =
        OutlinedBox(s, *c.fight->onPlayUi, "BasicKeysHint", {0.5f, 0.93f}, {1000, 150}, P::kPanel);
    // The fight goes on under the hint: it lets presses through.
    for (engine::Image* image : hint.GetComponentsInChildren<engine::Image>(true))
        image->raycastTarget = false;
    // Added after the loop above, which reaches only images that exist when it runs; an image
    // added to the strip later would need its own raycast setting.
    KeysStrip(s, hint);
    hint.SetActive(false);
    // The pause panel stays over the hint.
    BringToFront(*c.fight->onPlay->pauseUI);
    // The shower lives on an object of its own under the canvas, not on the hint, which has just
    // been made inactive. It keeps pointers to the hint and the pause panel, so both must outlive
    // it.
    auto& shower = s.CreateGameObject("BasicKeysHintShower", c.canvas).AddComponent<BasicKeysHint>();
    shower.hint = &hint;
    shower.pauseUI = c.fight->onPlay->pauseUI;
}

}  // namespace

void BuildHowToPlayScreen(ScreenContext& c) {
    engine::Scene& s = *c.scene;
    UIManager* ui = c.ui;
    engine::GameObject& root = ScreenPage(s, *ui->howToPlayUI, "HOW TO PLAY", [ui] { ui->HideHowToPlay(); });

    engine::GameObject& keys = OutlinedBox(s, root, "KeysCard", {0.27f, 0.545f}, {960, 800}, P::kPanel);
    ScreenText(s, keys, "Heading", {0.5f, 0.07f}, {800, 70}, "KEYS", 50, P::kGold);
    KeysTable(s, keys, kKeys.size(), 0.17f, 0.085f);
    ScreenText(s, keys, "Rule", {0.5f, 0.93f}, {900, 50}, "Commands within 0.4 s make one combo", 32,
               P::kMuted);

    engine::GameObject& combos = OutlinedBox(s, root, "CombosCard", {0.75f, 0.545f}, {880, 800}, P::kPanel);
    auto& panel = combos.AddComponent<HowToPlay>();
    // Points at the tuning's combo data without copying it, so the tuning database must outlive
    // this panel.
    panel.combos = &c.tuning->playerCombos;
    panel.heading = &ScreenText(s, combos, "Heading", {0.5f, 0.07f}, {820, 70}, "COMBOS", 46, P::kGold);
    // The three vectors are parallel: index i is one line across, with its keyboard keys, pad keys
    // and move name. They start blank for `HowToPlay` to use.
    for (size_t i = 0; i < kComboRows; ++i) {
        const float y = 0.16f + 0.065f * static_cast<float>(i);
        panel.keyTexts.push_back(&ScreenText(s, combos, "Keys", {0.14f, y}, {200, 48}, "", 34, P::kText));
        panel.padTexts.push_back(&ScreenText(s, combos, "Pad", {0.34f, y}, {200, 48}, "", 34, P::kMuted));
        panel.moveTexts.push_back(
            &ScreenText(s, combos, "Move", {0.71f, y}, {470, 48}, "", 32, P::kText, true));
    }
    ScreenText(s, combos, "Rule", {0.5f, 0.95f}, {840, 50}, "Three hits within 0.8 s knock down", 32,
               P::kMuted);
    AddBasicKeysHint(c);
    MenuButton(
        s, *c.fight->onPlay->pauseUI, "HowToPlayButton", {0.5f, 0.5f}, {460, 96}, "HOW TO PLAY", P::kPrimary,
        [ui] { ui->ShowHowToPlay(); }, 44);
}

}  // namespace game
