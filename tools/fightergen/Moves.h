#pragma once

// The move tables: for each weapon family, every animation as a few key poses on a timeline
// plus the events the fight logic listens for.

#include <string>
#include <vector>

#include "ContentModel.h"
#include "Rig.h"

namespace fightergen {

/// How a family strikes: axes and maces swing overhead, swords and blades slash, spears thrust,
/// daggers, fists and bare hands jab.
enum class Style { Overhead, Slash, Thrust, Jab };

struct FamilyDef {
    std::string prefix;
    Style style = Style::Slash;
    float tempo = 1;     ///< multiplies the strikes' durations and key times
    float grip = 0;      ///< degrees added to the wrists, so the weapon points where the style wants
    float backGrip = 0;  ///< distance behind the front grip where the back hand holds the shaft; 0 for none
    bool dualWield = false;  ///< a weapon in the back hand too
};

/// The eight families in prefix order of the game's table.
const std::vector<FamilyDef>& Families();

struct KeyPose {
    float time = 0;  ///< seconds
    Pose pose{};
    bool airborne = false;  ///< true: HipY as written; false: the body rests on the floor
    CurveKind curve = CurveKind::Ease;
};

struct MoveDef {
    std::string suffix;
    float duration = 0;  ///< seconds
    bool loop = false;
    bool twoHanded = true;  ///< false where a two-handed grip lets go (reactions, falls)
    std::vector<KeyPose> keys;
    std::vector<EventDef> events;
};

/// Every animation of `family`, one per suffix of the game's animation table.
std::vector<MoveDef> BuildMoves(const FamilyDef& family);

}  // namespace fightergen
