#include "Notes.h"

#include <cstdio>

#include "Animations.h"
#include "Looks.h"
#include "Moves.h"
#include "WeaponSkins.h"

namespace fightergen {
namespace {

std::string Fixed(float value, int decimals = 2) {
    char text[32];
    std::snprintf(text, sizeof text, "%.*f", decimals, static_cast<double>(value) + 0.0);
    return text;
}

std::string Point(Vector2 p) {
    return "(" + Fixed(p.x) + ", " + Fixed(p.y) + ")";
}

const FamilyDef& Family(const std::string& prefix) {
    for (const FamilyDef& family : Families()) {
        if (family.prefix == prefix) return family;
    }
    return Families().front();
}

// The pose of "_normal" at the key where its strike has reached out (the first key after "attack").
Pose StrikePose(const Rig& rig, const FamilyDef& family) {
    for (const MoveDef& move : BuildMoves(family)) {
        if (move.suffix != "_normal") continue;
        const float attack = move.events.front().time;
        for (const KeyPose& key : move.keys) {
            if (key.time >= attack) return SolveKey(rig, family, move, key);
        }
    }
    return {};
}

std::string BoneTable(const Rig& rig) {
    std::string out = "| Bone | Parent | Length |\n|---|---|---|\n";
    for (const BoneDef& bone : rig.Bones())
        out += "| `" + bone.name + "` | " + (bone.parent.empty() ? "-" : "`" + bone.parent + "`") + " | " +
               Fixed(bone.length) + " |\n";
    return out;
}

std::string HitPointTable(const Rig& rig) {
    std::string out =
        "| Skin | Family | `rightPos` | `leftPos` | Strike part: length from grip x width "
        "|\n|---|---|---|---|---|\n";
    for (const WeaponSkin& weapon : WeaponSkins()) {
        const FamilyDef& family = Family(weapon.family);
        const std::vector<BoneWorld> world = rig.Solve(StrikePose(rig, family));
        const bool fist = weapon.family == "fist";
        const auto at = [&](const char* bone) { return world[static_cast<size_t>(rig.Find(bone))]; };
        const Vector2 right = at(fist ? "hand_r" : "weapon_r").Apply(weapon.tip);
        const Vector2 left =
            weapon.dual
                ? at(fist ? "hand_l" : "weapon_l").Apply(weapon.tip)
                : at("hand_l").Apply({rig.Bones()[static_cast<size_t>(rig.Find("hand_l"))].length, 0});
        out += "| " + weapon.skin.name + " | " + weapon.family + " | " + Point(right) + " | " + Point(left) +
               " | " + Fixed(weapon.tip.x) + " x " + Fixed(weapon.width) + " |\n";
    }
    return out;
}

std::string MoveTable() {
    std::string out = "| Animation | Seconds | Events (seconds) |\n|---|---|---|\n";
    for (const FamilyDef& family : Families()) {
        for (const MoveDef& move : BuildMoves(family)) {
            std::string events;
            for (const EventDef& e : move.events)
                events += (events.empty() ? "" : ", ") + e.name + " " + Fixed(e.time);
            out += "| " + family.prefix + move.suffix + " | " + Fixed(move.duration) +
                   (move.loop ? " loop" : "") + " | " + (events.empty() ? "-" : events) + " |\n";
        }
    }
    return out;
}

}  // namespace

std::string FighterNotes() {
    const Rig rig(Looks().front().build);
    std::string looks;
    for (const Look& look : Looks()) looks += "`" + look.file + "` " + look.name + "; ";
    looks.resize(looks.size() - 2);
    return "# Fighter skeletons\n\n"
           "Made by `tools/fightergen` (run `build/<preset>/tools/fightergen assets`); do not edit by "
           "hand.\n\n"
           "- `Skeletons/player.json` and `Skeletons/enemy0.json` to `enemy19.json`: one skeleton per look "
           "(" +
           looks +
           "). Same bones, slots, weapon skins and animations; each look has its own palette "
           "and build.\n"
           "- `Animations/<prefix>.json`: one weapon family's animations on the player's build, shared by "
           "every skeleton (its `animationFiles`). A skeleton of another build lists in "
           "`animationChanges` only the bone timelines its build changes (the hip's ground contact, the "
           "back arm's grip).\n"
           "- Skins: \"default\" (the body) and one per weapon skin name. Blades, daggers and fists are "
           "carried "
           "in both hands, the other families in the front hand only.\n"
           "- Animations: every family prefix followed by every suffix, e.g. `sword_forward1`.\n"
           "- `StateMachines/<prefix>.json`: one machine per family. Every trigger leads to its move from "
           "every "
           "living state; `_jump1` and `_kick_jump1` go on to their airborne loops when they end with "
           "\"IsFall\" "
           "false; `_get_up` returns to idle when it ends; `_die1`/`_die2` leave only on \"IsIdle\".\n\n"
           "The fighter faces right (+x), y up, feet on y = 0, about 1.8 units tall. `_r` bones are the "
           "front "
           "(near, lead) side, drawn over the body; `_l` bones the back side. Weapon bones point along the "
           "weapon from the grip. Polygons are simple but not always convex (curved blades, axe heads, the "
           "spiked mace and gauntlet): fill them by ear clipping, not as a fan.\n\n"
           "## Bones (player build)\n\n" +
           BoneTable(rig) +
           "\n## Colliders that follow bones\n\n"
           "Sizes in world units on the player's build (opponents share its bone lengths).\n\n"
           "| Collider | Bone | Shape |\n|---|---|---|\n"
           "| Hit zone \"Head\" | `head` | circle r " +
           Fixed(rig.HeadRadius()) + " at (" + Fixed(rig.HeadRadius()) +
           ", 0) |\n"
           "| Hit zone \"Body\" | `chest` and `torso` | boxes 0.28 x 0.28 and 0.25 x 0.27 along the bones |\n"
           "| Hit zone \"Hand\" | `lower_arm_r`, `lower_arm_l` | boxes 0.26 x 0.09 along the bones |\n"
           "| Hit zone \"Leg\" | `thigh_r`, `thigh_l`, `shin_r`, `shin_l` | boxes 0.44 x 0.15 and 0.42 x "
           "0.11 |\n"
           "| \"Weapon\" and weapon strike | `weapon_r`, `weapon_l` | box from the grip to the tip (table "
           "below) |\n"
           "| Hand strike (bare hands) | `hand_r`, `hand_l` | circle r 0.06 at (0.07, 0) |\n"
           "| Leg strike | `shin_r`, `shin_l` | box from 0.2 to 0.5 along the bone, 0.12 wide (shin and "
           "foot) |\n\n"
           "## Hit points per weapon skin\n\n"
           "Local positions with the origin at the feet, facing right, where the weapon tip (the knuckles "
           "for "
           "fists, the back hand for one-handed weapons) is when the normal strike reaches out.\n\n" +
           HitPointTable(rig) + "\n## Moves\n\n" + MoveTable();
}

}  // namespace fightergen
