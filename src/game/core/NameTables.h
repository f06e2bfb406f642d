/*
 * Holds compile-time string constants grouped by the kind of asset they name, and one lookup over
 * them. The structs have only static members, so they act as scopes and need no instance; being
 * types, they can also be passed to `IsNameIn` as its table. Some tables combine: a `Prefix` value
 * followed by an `AnimationNames` value makes a full animation name. The text is what has to match
 * the assets, so a constant can be renamed freely while its text cannot.
 */
#pragma once

// Names that must match names authored in the game's assets (scene objects, physics layers,
// state machines, skeleton data, on-screen controls, save files). Matched exactly and
// case-sensitively. Tables that content is checked against also list every value in `ALL`.

#include <algorithm>
#include <array>
#include <string_view>

namespace game {

/// Resource paths the game itself names.
struct SkeletonPaths {
    /// The player's skeleton; it wears every weapon skin of the catalogue.
    static constexpr std::string_view PLAYER = "Skeletons/player";
};

/// Object tags of scene objects.
struct Tags {
    // Same text as `LayerNames::PLAYER`, but tags and layers are separate sets: changing one
    // leaves the other as it is. The same holds for `ENEMY` and `GROUND`.
    static constexpr std::string_view PLAYER = "Player";
    static constexpr std::string_view ENEMY = "Enemy";
    // From here to `HAND` come the four body parts for which `OptionSlot` has plus and abate
    // slots.
    static constexpr std::string_view HEAD = "Head";
    static constexpr std::string_view BODY = "Body";
    static constexpr std::string_view LEG = "Leg";
    static constexpr std::string_view HAND = "Hand";
    static constexpr std::string_view WEAPON = "Weapon";
    static constexpr std::string_view GROUND = "Ground";
};

/// Physics layers.
struct LayerNames {
    static constexpr std::string_view ATTACKER = "Attacker";
    static constexpr std::string_view PLAYER = "Player";
    static constexpr std::string_view ENEMY = "Enemy";
    // The constant is plural, the text singular. `SkinNames::DEFAULT` is the lower-case "default",
    // so the two do not match each other.
    static constexpr std::string_view DEFAULTS = "Default";
    static constexpr std::string_view VICTIM = "Victim";
    static constexpr std::string_view GROUND = "Ground";
};

/// Triggers of a fighter's animation state machine; every weapon family's machine has them all,
/// and the boolean `IS_FALL`, which is not a trigger.
struct Parameters {
    // Left out of `ALL` because that list holds triggers only, so `IsNameIn<Parameters>("IsFall")`
    // is false.
    static constexpr std::string_view IS_FALL = "IsFall";
    static constexpr std::string_view IS_IDLE = "IsIdle";
    static constexpr std::string_view MOVE_FORWARD = "MoveForward";
    static constexpr std::string_view MOVE_BACKWARD = "MoveBackward";
    static constexpr std::string_view DOUBLE_MOVE_FORWARD = "DoubleMoveForward";
    static constexpr std::string_view NORMAL_ATTACK = "NormalAttack";
    static constexpr std::string_view BACKWARD_ATTACK = "BackwardAttack";
    static constexpr std::string_view UP_ATTACK = "UpAttack";
    static constexpr std::string_view FORWARD_ATTACK = "ForwardAttack";
    static constexpr std::string_view DOUBLE_FORWARD_ATTACK = "DoubleForwardAttack";
    // The two kick triggers carry an underscore that the other triggers lack; exact matching makes
    // it part of the name.
    static constexpr std::string_view KICK_FORWARD = "Kick_Forward";
    static constexpr std::string_view KICK_NORMAL = "Kick_Normal";
    static constexpr std::string_view IS_JUMP = "IsJump";
    // Word order differs between the kick jump names: "JumpKick" here, "KickJump" in
    // `IS_KICK_JUMP_DOWN`.
    static constexpr std::string_view IS_JUMP_KICK = "IsJumpKick";
    static constexpr std::string_view IS_JUMP_DOWN = "IsJumpDown";
    static constexpr std::string_view IS_KICK_JUMP_DOWN = "IsKickJumpDown";
    static constexpr std::string_view IS_GET_HIT = "IsGetHit";
    static constexpr std::string_view IS_BLOCK = "IsBlock";
    static constexpr std::string_view IS_JUMP_HIT = "IsJumpHit";
    static constexpr std::string_view IS_NORMAL_DIE = "IsNormalDie";
    static constexpr std::string_view IS_FALL_OVER_DIE = "IsFallOverDie";
    static constexpr std::string_view IS_GET_UP = "IsGetUp";
    // Declared after the constants because the initialiser can only use members already declared.
    // Keep the size in step with the entries: one too many fails to compile, while one too few
    // leaves an empty view at the end, and `IsNameIn` would then accept an empty name.
    static constexpr std::array<std::string_view, 21> ALL = {
        IS_IDLE,         MOVE_FORWARD, MOVE_BACKWARD,  DOUBLE_MOVE_FORWARD,   NORMAL_ATTACK,
        BACKWARD_ATTACK, UP_ATTACK,    FORWARD_ATTACK, DOUBLE_FORWARD_ATTACK, KICK_FORWARD,
        KICK_NORMAL,     IS_JUMP,      IS_JUMP_KICK,   IS_JUMP_DOWN,          IS_KICK_JUMP_DOWN,
        IS_GET_HIT,      IS_BLOCK,     IS_JUMP_HIT,    IS_NORMAL_DIE,         IS_FALL_OVER_DIE,
        IS_GET_UP};
};

/// Suffixes of skeleton animation names: a fighter's animation is its weapon prefix followed by
/// one of these ("blade" + "_idle").
struct AnimationNames {
    // Each suffix brings its own leading underscore, so the prefix is joined without a separator:
    // "axe" + "_idle" is "axe_idle".
    static constexpr std::string_view IDLE = "_idle";
    static constexpr std::string_view MOVE_BACKWARD = "_move_backward";
    // The text tells the two speeds apart only by number: 1 is slow, 2 is fast.
    static constexpr std::string_view MOVE_SLOW_FORWARD = "_move_forward1";
    static constexpr std::string_view MOVE_FAST_FORWARD = "_move_forward2";
    // "_kick_normal" also ends in "_normal", so testing the end of a full name would confuse the
    // two. Remove the weapon prefix from the front and compare the whole rest.
    static constexpr std::string_view ATTACK_NORMAL = "_normal";
    static constexpr std::string_view ATTACK_UP = "_up";
    static constexpr std::string_view ATTACK_BACKWARD = "_backward";
    // Numbered like the forward moves: 1 is the near attack, 2 the far one.
    static constexpr std::string_view ATTACK_NEAR_FORWARD = "_forward1";
    static constexpr std::string_view ATTACK_FAR_FORWARD = "_forward2";
    // The jump is split into three numbered animations, 1 up and 3 down; the kick jump below uses
    // the same numbering.
    static constexpr std::string_view JUMP_UP = "_jump1";
    static constexpr std::string_view JUMP = "_jump2";
    static constexpr std::string_view JUMP_DOWN = "_jump3";
    static constexpr std::string_view KICK_NORMAL = "_kick_normal";
    static constexpr std::string_view KICK_FORWARD = "_kick_forward";
    static constexpr std::string_view KICK_JUMP_UP = "_kick_jump1";
    static constexpr std::string_view KICK_JUMP = "_kick_jump2";
    static constexpr std::string_view KICK_JUMP_DOWN = "_kick_jump3";
    // Unlike the three kick jump suffixes above, this text has no "kick" in it.
    static constexpr std::string_view KICK_JUMP_HIT = "_jump_hit";
    static constexpr std::string_view BLOCK = "_block";
    static constexpr std::string_view GET_HIT = "_hit";
    static constexpr std::string_view GET_UP = "_get_up";
    // 1 is the normal death and 2 the fall-over, the same pair as the triggers `IS_NORMAL_DIE` and
    // `IS_FALL_OVER_DIE`.
    static constexpr std::string_view NORMAL_DIE = "_die1";
    static constexpr std::string_view FALL_OVER_DIE = "_die2";
    // Holds bare suffixes, so "_idle" is found but "blade_idle" is not. Together with the 8
    // prefixes they span 8 × 23 = 184 possible names.
    static constexpr std::array<std::string_view, 23> ALL = {IDLE,
                                                             MOVE_BACKWARD,
                                                             MOVE_SLOW_FORWARD,
                                                             MOVE_FAST_FORWARD,
                                                             ATTACK_NORMAL,
                                                             ATTACK_UP,
                                                             ATTACK_BACKWARD,
                                                             ATTACK_NEAR_FORWARD,
                                                             ATTACK_FAR_FORWARD,
                                                             JUMP_UP,
                                                             JUMP,
                                                             JUMP_DOWN,
                                                             KICK_NORMAL,
                                                             KICK_FORWARD,
                                                             KICK_JUMP_UP,
                                                             KICK_JUMP,
                                                             KICK_JUMP_DOWN,
                                                             KICK_JUMP_HIT,
                                                             BLOCK,
                                                             GET_HIT,
                                                             GET_UP,
                                                             NORMAL_DIE,
                                                             FALL_OVER_DIE};
};

/// Events keyed inside skeleton animations.
struct EventNames {
    static constexpr std::string_view MOVE = "move";
    // Joined by a hyphen, where animation suffixes use underscores. It begins with the text of
    // `MOVE`, so events need a whole-string comparison.
    static constexpr std::string_view MOVE_END = "move-end";
    static constexpr std::string_view ATTACK = "attack";
    static constexpr std::string_view CALL = "call";
};

/// Weapon family prefixes of animation names. "punch" is bare hands: strikes use the hand
/// colliders instead of the weapon colliders.
struct Prefix {
    static constexpr std::string_view AXE = "axe";
    static constexpr std::string_view BLADE = "blade";
    static constexpr std::string_view DAGGER = "dagger";
    // A weapon family with skins of its own (`FIST1` to `FIST3`), distinct from the bare hands of
    // `PUNCH`.
    static constexpr std::string_view FIST = "fist";
    static constexpr std::string_view MACE = "mace";
    static constexpr std::string_view SPEAR = "spear";
    static constexpr std::string_view SWORD = "sword";
    // The one prefix without an entry in `SkinNames`. `Util::PUNCH` is the capitalised "Punch" of
    // a button and does not match it.
    static constexpr std::string_view PUNCH = "punch";
    // A new weapon family needs its constant, an entry here and a larger size.
    static constexpr std::array<std::string_view, 8> ALL = {AXE,  BLADE, DAGGER, FIST,
                                                            MACE, SPEAR, SWORD,  PUNCH};
};

/// Skins inside the fighter skeleton data.
struct SkinNames {
    // The only skin not named after a weapon family; the others are a `Prefix` text plus a number
    // counted from 1 within the family.
    static constexpr std::string_view DEFAULT = "default";
    static constexpr std::string_view AXE1 = "axe1";
    static constexpr std::string_view AXE2 = "axe2";
    static constexpr std::string_view BLADE1 = "blade1";
    static constexpr std::string_view BLADE2 = "blade2";
    static constexpr std::string_view BLADE3 = "blade3";
    static constexpr std::string_view BLADE4 = "blade4";
    static constexpr std::string_view BLADE5 = "blade5";
    static constexpr std::string_view BLADE6 = "blade6";
    static constexpr std::string_view DAGGER1 = "dagger1";
    static constexpr std::string_view DAGGER2 = "dagger2";
    static constexpr std::string_view FIST1 = "fist1";
    static constexpr std::string_view FIST2 = "fist2";
    static constexpr std::string_view FIST3 = "fist3";
    static constexpr std::string_view MACE1 = "mace1";
    static constexpr std::string_view SPEAR1 = "spear1";
    static constexpr std::string_view SPEAR2 = "spear2";
    static constexpr std::string_view SPEAR3 = "spear3";
    static constexpr std::string_view SPEAR4 = "spear4";
    static constexpr std::string_view SWORD1 = "sword1";
    static constexpr std::string_view SWORD2 = "sword2";
    static constexpr std::string_view SWORD3 = "sword3";
    static constexpr std::string_view SWORD4 = "sword4";
    // Includes `DEFAULT`, so a name found here need not belong to a weapon. Level files are not
    // checked against this list: `LevelFiles::Check` uses the skin names of the weapon catalogue.
    static constexpr std::array<std::string_view, 23> ALL = {
        DEFAULT, AXE1,  AXE2,  BLADE1, BLADE2, BLADE3, BLADE4, BLADE5, BLADE6, DAGGER1, DAGGER2, FIST1,
        FIST2,   FIST3, MACE1, SPEAR1, SPEAR2, SPEAR3, SPEAR4, SWORD1, SWORD2, SWORD3,  SWORD4};
};

/// Names of the on-screen controls: the joystick's axes and the two attack buttons.
struct Util {
    // The joystick's two axes; the two names after them are buttons.
    static constexpr std::string_view HORIZONTAL = "Horizontal";
    static constexpr std::string_view VERTICAL = "Vertical";
    static constexpr std::string_view PUNCH = "Punch";
    static constexpr std::string_view KICK = "Kick";
};

/// File names of the save files.
struct JsonPath {
    // A bare file name without a folder. The space belongs to it, unlike in the resource folder
    // "CampaignLevel".
    static constexpr std::string_view CAMPAIGN_LEVEL = "Campaign Level.txt";
    static constexpr std::string_view BOSS_LEVEL = "Boss Level.txt";
};

/// True when `name` is one of the table's `ALL` values.
template <class Table>
bool IsNameIn(std::string_view name) {
    // Compares whole strings one by one: for `Prefix`, "blade" is found, "Blade" and "blade_idle"
    // are not. A table without `ALL`, such as `Tags`, fails to compile here.
    return std::find(Table::ALL.begin(), Table::ALL.end(), name) != Table::ALL.end();
}

}  // namespace game
