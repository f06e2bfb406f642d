#pragma once

// Parts of the fight that the fight screen shows besides its bars and countdown: the pool of hit
// effects, each side's combo and critical labels, the pause button and the pause panel's resume
// and leave buttons. Called by `BuildFightScene` once the fight screen exists.

namespace engine {
class Scene;
}

namespace game {

class EffectPooler;
class ShowComboUI;
struct FightScene;

/// The pool of hit effects in `live`, with its Slash1, Slash2 and Hit templates in `templates`;
/// each effect stays up `kHitEffectSeconds`.
EffectPooler& AddHitEffects(engine::Scene& live, engine::Scene& templates);

/// Both sides' combo badge (a count and "HITS") and "CRITICAL!" label on the fight screen, hidden
/// until the combo display's clips show them.
ShowComboUI& AddComboLabels(engine::Scene& live, FightScene& fight);

/// The fight screen's pause button and the pause panel's resume and leave buttons (named by
/// `FightScreenNames`), calling the fight screen's `Pause`, `Resume` and `Home`. The panel keeps
/// room between and under them for the menus' how-to-play and quit buttons.
void AddPauseControls(engine::Scene& live, FightScene& fight);

}  // namespace game
