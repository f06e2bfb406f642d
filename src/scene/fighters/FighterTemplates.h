#pragma once

// Builds the fighter template objects (player, enemy, boss) in a template scene, the arena of a
// live scene, and places a fighter from its template into a live scene.
//
// A fighter root carries its entity (`Player`, `Enemy` or `Boss`), `SkillState`,
// `AnimationDelegate`, `Animator`, `SkeletonAnimation` and a dynamic, upright `Rigidbody2D`
// (the player also its skin applier `Inventory`). Its children follow skeleton bones: the solid
// body shape on "FighterBody", trigger hit zones tagged "Head"/"Body"/"Hand"/"Leg" and weapon
// shapes tagged "Weapon" on the fighter's layer, the six strike colliders with `Attack` (closed:
// "Default", bare hands "Victim") and the two hit points. Input, command executor and behaviour
// components are added to the returned templates by the fight layer.

#include <memory>
#include <string>

#include "engine/core/Vector2.h"
#include "game/core/DamageCharacterDamage.h"
#include "game/core/DamageData.h"
#include "game/core/Enums.h"
#include "game/core/WeaponData.h"

namespace engine {
class GameObject;
class Physics2D;
class Scene;
struct SkeletonData;
struct StateMachineAsset;
}  // namespace engine

namespace game {

struct TuningDatabase;

/// Everything a fighter template is made from; every field has a default.
struct FighterDef {
    CharacterType characterType = CharacterType::Player;
    std::shared_ptr<const engine::SkeletonData> skeleton;         ///< shared look; null shows nothing
    std::shared_ptr<const engine::StateMachineAsset> controller;  ///< null: nothing plays until set
    std::string skinName;                  ///< skeleton skin worn at start; empty for the default
    DamageCharacterDamage damageCharater;  ///< zone multipliers of the fighter's strikes
    WeaponData skins;                      ///< the player's skins, an opponent's weapon skins
    std::string prefix = "blade";          ///< weapon family the driver starts with
    DamageData damageData;                 ///< move records the driver starts with
};

/// The three templates; owned by the template scene.
struct FighterTemplates {
    engine::GameObject* player = nullptr;
    engine::GameObject* enemy = nullptr;
    engine::GameObject* boss = nullptr;
};

/// The arena's objects in a live scene.
struct Arena {
    engine::GameObject* ground = nullptr;
    engine::GameObject* leftWall = nullptr;
    engine::GameObject* rightWall = nullptr;
};

/// Builds one fighter template in `templates` (a template scene). Layers are the indices of
/// `physics`, the live scene's physics, whose fight layers this sets up first.
engine::GameObject& BuildFighterTemplate(engine::Scene& templates, engine::Physics2D& physics,
                                         const FighterDef& def);

/// The player, enemy and boss templates from the shipped tuning: skeletons "Skeletons/player" and
/// the first enemy look, each side's zone multipliers, the weapon skin catalogue and the first
/// skin's state machine.
FighterTemplates BuildFighterTemplates(engine::Scene& templates, engine::Physics2D& physics,
                                       const TuningDatabase& tuning);

/// Half the width of the arena between its walls, world units.
inline constexpr float kArenaHalfWidth = 8;

/// The floor (tagged and on layer "Ground", top at y = 0) from -`halfWidth` to `halfWidth` world
/// units, and a wall at each end.
Arena BuildArena(engine::Scene& live, float halfWidth = kArenaHalfWidth);

/// A copy of `fighterTemplate` in `live` with its feet at `position` (world units), facing right
/// when `faceRight`, else left.
engine::GameObject& SpawnFighter(engine::Scene& live, const engine::GameObject& fighterTemplate,
                                 engine::Vector2 position, bool faceRight);

}  // namespace game
