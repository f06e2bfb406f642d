/*
 * Builds the hit effect pool, the combo and critical labels and the pause controls, and stores
 * pointers to the new graphics where the running components need them. The labels are driven by
 * clips: each badge or critical label gets its own `ClipPlayer`, whose clips animate opacity by
 * child name and scale on the label itself. `AddComboSide` creates the graphics, hides them and
 * hands them to `ShowComboUI`. The pause controls go through `OnPlayManager`, so the fight
 * screen's root, its manager and the pause panel must exist before the labels and buttons are
 * added.
 */
#include "scene/fight/FightScreenParts.h"

#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>

#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/ClipPlayer.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/combat/EffectPooler.h"
#include "game/combat/HitEffect.h"
#include "game/combat/ShowComboUI.h"
#include "game/modes/OnPlayManager.h"
#include "scene/fight/FightSceneBuilder.h"
#include "scene/fight/FightWidgets.h"

namespace game {

namespace {

using engine::UiClip;
using Property = engine::UiClip::Property;

/// A label that pops in (scale 1.5 -> 1), holds and fades out over `seconds`; `paths` are the
/// objects whose opacity the clip drives ("" the player's own object).
UiClip PopClip(std::string_view name, float seconds, std::initializer_list<const char*> paths) {
    // `seconds` has to be longer than 0.3, or the key that ends the hold would fall at or before
    // the first one. With 1.4 the opacity stays at 1 until 1.1 and reaches 0 at 1.4, while the
    // scale settles by 0.15.
    UiClip clip{std::string(name), seconds, {}};
    for (const char* path : paths)
        clip.tracks.push_back({path, Property::Alpha, {{0, 1}, {seconds - 0.3f, 1}, {seconds, 0}}});
    for (Property scale : {Property::ScaleX, Property::ScaleY})
        clip.tracks.push_back({"", scale, {{0, 1.5f, engine::Ease::EaseOut}, {0.15f, 1}}});
    return clip;
}

/// The badge already up takes the next count with a short bump (1.2 -> 1) and holds again.
UiClip BumpClip(std::string_view name, float seconds, std::initializer_list<const char*> paths) {
    // Opacity starts at 1 again, so a badge that was already fading comes back to full and gets
    // the whole hold once more. The smaller, shorter bump (over by 0.08) keeps quick successive
    // hits readable.
    UiClip clip{std::string(name), seconds, {}};
    for (const char* path : paths)
        clip.tracks.push_back({path, Property::Alpha, {{0, 1}, {seconds - 0.3f, 1}, {seconds, 0}}});
    for (Property scale : {Property::ScaleX, Property::ScaleY})
        clip.tracks.push_back({"", scale, {{0, 1.2f, engine::Ease::EaseOut}, {0.08f, 1}}});
    return clip;
}

// Shared by the pop and bump clips of both label kinds: 1.1 seconds at full opacity, then 0.3 of
// fade.
constexpr float kLabelSeconds = 1.4f;

/// A label whose clips show it; its graphics start transparent.
engine::GameObject& PoppingLabel(engine::Scene& s, engine::GameObject& parent, const char* name,
                                 engine::Vector2 anchor, engine::Vector2 size,
                                 std::initializer_list<std::string_view> clips,
                                 std::initializer_list<const char*> paths) {
    engine::GameObject& o = Widget(s, parent, name, anchor, size);
    auto& player = o.AddComponent<engine::ClipPlayer>();
    // The clip's name picks its shape: `addCombo` becomes a bump, any other name a pop. Every clip
    // drives the same `paths`, so whichever plays covers all the label's graphics.
    for (std::string_view clip : clips)
        player.AddClip(clip == ShowComboUI::addCombo ? BumpClip(clip, kLabelSeconds, paths)
                                                     : PopClip(clip, kLabelSeconds, paths));
    return o;
}

/// One side's combo badge and critical label; `x` their horizontal anchor.
void AddComboSide(engine::Scene& s, engine::GameObject& ui, ShowComboUI& combo, bool player, float x,
                  engine::UiColour colour) {
    // The paths must match the names given to the child labels below: "" is the badge's own
    // background, "Count" and "Hits" its texts. Renaming a child without its path would leave that
    // text out of the fade.
    engine::GameObject& badge =
        PoppingLabel(s, ui, player ? "PlayerHit" : "EnemyHit", {x, 0.3f}, {340, 120},
                     {ShowComboUI::newCombo, ShowComboUI::addCombo}, {"", "Count", "Hits"});
    engine::Image& back = Panel(badge, engine::Image::kRoundedRectangle, colour, false);
    // The count starts empty, unlike the fixed "HITS" beside it; `ShowComboUI` gets the pointer to
    // it below.
    engine::Text& count = Label(s, badge, "Count", {0.3f, 0.5f}, {160, 110}, "", 84, {1, 0.95f, 0.6f, 1});
    engine::Text& hits = Label(s, badge, "Hits", {0.72f, 0.55f}, {160, 60}, "HITS", 40);
    const std::string_view critClip = player ? ShowComboUI::pCrit : ShowComboUI::eCrit;
    engine::GameObject& crit =
        PoppingLabel(s, ui, player ? "PlayerCrit" : "EnemyCrit", {x, 0.42f}, {420, 90}, {critClip}, {""});
    engine::Text& critText = crit.AddComponent<engine::Text>();
    critText.text = "CRITICAL!";
    critText.fontSize = 64;
    critText.SetColour({1, 0.84f, 0.2f, 1});
    // A dark rim: the label stands over the pale sky.
    critText.outlineWidth = 5;
    count.outlineWidth = 4;
    hits.outlineWidth = 3;
    // Runs after the colours are set, since those carry their own alpha and would make the
    // graphics visible again before any clip has played.
    for (engine::Graphic* g : std::initializer_list<engine::Graphic*>{&back, &count, &hits, &critText})
        g->SetAlpha(0);
    (player ? combo.playerHitIm : combo.enemyHitIm) = &back;
    (player ? combo.playerComboTxt : combo.enemyComboTxt) = &count;
    (player ? combo.playerHitsTxt : combo.enemyHitsTxt) = &hits;
    (player ? combo.playerCritTxt : combo.enemyCritTxt) = &critText;
}

}  // namespace

// The pool lives in the live scene but points at effect objects in `templates`, so that scene must
// last as long as the pooler uses them.
EffectPooler& AddHitEffects(engine::Scene& live, engine::Scene& templates) {
    auto& pooler = live.CreateGameObject("EffectPooler").AddComponent<EffectPooler>();
    for (auto [name, type] : {std::pair{"Slash1", EffectType::Slash1},
                              std::pair{"Slash2", EffectType::Slash2}, std::pair{"Hit", EffectType::Hit}}) {
        engine::GameObject& effect = templates.CreateGameObject(name);
        effect.AddComponent<HitEffect>().lifetime = kHitEffectSeconds;
        pooler.pools.push_back({&effect, type});
    }
    return pooler;
}

// The two sides mirror each other about the middle of the screen: 0.14 from the left edge and
// 0.86, which is 0.14 from the right.
ShowComboUI& AddComboLabels(engine::Scene& live, FightScene& fight) {
    engine::GameObject& ui = *fight.onPlayUi;
    auto& combo = live.CreateGameObject("ComboUI", &ui).AddComponent<ShowComboUI>();
    AddComboSide(live, ui, combo, true, 0.14f, {0.16f, 0.36f, 0.75f, 0.85f});
    AddComboSide(live, ui, combo, false, 0.86f, {0.72f, 0.2f, 0.16f, 0.85f});
    return combo;
}

void AddPauseControls(engine::Scene& live, FightScene& fight) {
    // The listeners copy this pointer rather than refer to `fight`, so they depend only on the
    // manager outliving the buttons.
    OnPlayManager* screen = fight.onPlay;
    engine::GameObject& pause =
        Widget(live, *fight.onPlayUi, FightScreenNames::kPauseButton, {0.026f, 0.06f}, {76, 76});
    Panel(pause, engine::Image::kRoundedRectangle, {0.1f, 0.1f, 0.14f, 0.85f}, true);
    // The two bars of the pause sign: their centres are 0.28 of 76 apart, about 21, which leaves a
    // gap of about 7 between bars 14 wide. They don't catch the pointer, so a press on them is
    // left to the button's own background.
    for (float x : {0.36f, 0.64f})
        Panel(Widget(live, pause, "Bar", {x, 0.5f}, {14, 40}), engine::Image::kRectangle, {1, 1, 1, 1},
              false);
    pause.AddComponent<engine::Button>().AddListener([screen] { screen->Pause(); });

    engine::GameObject& panel = *screen->pauseUI;
    AddButton(live, panel, FightScreenNames::kResumeButton, {0.5f, 0.33f}, "RESUME", {0.2f, 0.55f, 0.3f, 1},
              [screen] { screen->Resume(); });
    AddButton(live, panel, FightScreenNames::kLeaveButton, {0.5f, 0.67f}, "LEAVE FIGHT",
              {0.6f, 0.2f, 0.18f, 1}, [screen] { screen->Home(); });
}

}  // namespace game
