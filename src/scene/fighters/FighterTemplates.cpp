/*
 * Builds the fighters as inactive patterns in one scene and copies them, with the arena around
 * them, into the live one. A table of body parts drives the children: each row becomes a trigger
 * shape riding a bone, and its role picks the layer and whether it can strike. Layer numbers come
 * from the live scene's physics, so the fight layers are set up before any name is looked up. The
 * three templates are made from a single definition that is changed between builds, so what is set
 * for the player carries over to the enemy and the boss.
 */
#include "scene/fighters/FighterTemplates.h"

#include "engine/animation/components/Animator.h"
#include "engine/animation/components/BoneColliders.h"
#include "engine/animation/components/BoneFollower.h"
#include "engine/animation/components/SkeletonAnimation.h"
#include "engine/animation/components/SkeletonDataCache.h"
#include "engine/animation/components/StateMachineAssetCache.h"
#include "engine/physics/components/BoxCollider2D.h"
#include "engine/physics/components/CircleCollider2D.h"
#include "engine/physics/components/Physics2D.h"
#include "engine/physics/components/Rigidbody2D.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "game/combat/AnimationDelegate.h"
#include "game/combat/Attack.h"
#include "game/combat/Boss.h"
#include "game/combat/Enemy.h"
#include "game/combat/Player.h"
#include "game/combat/SkillState.h"
#include "game/core/NameTables.h"
#include "game/core/TuningDatabase.h"
#include "game/equipment/Inventory.h"
#include "scene/fighters/FightLayers.h"

namespace game {
namespace {

using Names = AnimationDelegate::StrikeColliderNames;

/// What a bone-following child carries.
enum class Role { Zone, Weapon, WeaponStrike, HandStrike, LegStrike };

/// One bone-following child: its name, bone, tag, role and shape in the bone's frame (a radius
/// above 0 makes a circle, else a box of `size`), in world units of the player's build.
struct Part {
    std::string_view name;
    std::string_view bone;
    std::string_view tag;
    Role role;
    engine::Vector2 size;
    float radius;
    engine::Vector2 offset;
};

// Strike colliders carry this tag, so code that tells hit zones and weapons apart by tag does not
// take them for either.
constexpr std::string_view kUntagged = "Untagged";

// Shapes lie along the bone's x axis. A zone's offset is half its length, so it starts at the
// joint: the chest box, 0.28 long at 0.14, covers 0 to 0.28. The leg strikes sit further out
// instead: 0.3 long at 0.35 covers 0.2 to 0.5, past the end of the shin zone at 0.42. Weapon
// strikes are as long as the weapon shapes but slightly thicker, 0.1 against 0.08.
constexpr Part kParts[] = {
    {"Head", "head", Tags::HEAD, Role::Zone, {}, 0.12f, {0.12f, 0}},
    {"Chest", "chest", Tags::BODY, Role::Zone, {0.28f, 0.28f}, 0, {0.14f, 0}},
    {"Torso", "torso", Tags::BODY, Role::Zone, {0.25f, 0.27f}, 0, {0.125f, 0}},
    {"LowerArmR", "lower_arm_r", Tags::HAND, Role::Zone, {0.26f, 0.09f}, 0, {0.13f, 0}},
    {"LowerArmL", "lower_arm_l", Tags::HAND, Role::Zone, {0.26f, 0.09f}, 0, {0.13f, 0}},
    {"ThighR", "thigh_r", Tags::LEG, Role::Zone, {0.44f, 0.15f}, 0, {0.22f, 0}},
    {"ThighL", "thigh_l", Tags::LEG, Role::Zone, {0.44f, 0.15f}, 0, {0.22f, 0}},
    {"ShinR", "shin_r", Tags::LEG, Role::Zone, {0.42f, 0.11f}, 0, {0.21f, 0}},
    {"ShinL", "shin_l", Tags::LEG, Role::Zone, {0.42f, 0.11f}, 0, {0.21f, 0}},
    {"WeaponR", "weapon_r", Tags::WEAPON, Role::Weapon, {0.9f, 0.08f}, 0, {0.45f, 0}},
    {"WeaponL", "weapon_l", Tags::WEAPON, Role::Weapon, {0.9f, 0.08f}, 0, {0.45f, 0}},
    {Names::RIGHT_WEAPON, "weapon_r", kUntagged, Role::WeaponStrike, {0.9f, 0.1f}, 0, {0.45f, 0}},
    {Names::LEFT_WEAPON, "weapon_l", kUntagged, Role::WeaponStrike, {0.9f, 0.1f}, 0, {0.45f, 0}},
    {Names::RIGHT_HAND, "hand_r", kUntagged, Role::HandStrike, {}, 0.06f, {0.07f, 0}},
    {Names::LEFT_HAND, "hand_l", kUntagged, Role::HandStrike, {}, 0.06f, {0.07f, 0}},
    {Names::RIGHT_LEG, "shin_r", kUntagged, Role::LegStrike, {0.3f, 0.12f}, 0, {0.35f, 0}},
    {Names::LEFT_LEG, "shin_l", kUntagged, Role::LegStrike, {0.3f, 0.12f}, 0, {0.35f, 0}},
};

/// The solid body: feet at the root, about a fighter's height.
constexpr engine::Vector2 kBodySize{0.5f, 1.7f};

// The radius decides: above 0 the part's `size` is ignored, so a row needs only one of the two
// filled in.
engine::Collider2D& AddShape(engine::GameObject& object, const Part& part) {
    if (part.radius > 0) return object.AddComponent<engine::CircleCollider2D>(part.radius, part.offset);
    return object.AddComponent<engine::BoxCollider2D>(part.size, part.offset);
}

engine::Collider2D& AddBox(engine::GameObject& object, engine::Vector2 size, engine::Vector2 offset) {
    return object.AddComponent<engine::BoxCollider2D>(size, offset);
}

// Adds the one entity component that makes the root a player, an enemy or a boss. The same skin
// list lands in `skins` for the player and in `weaponData` for the opponents; the zone multipliers
// go to the shared `Entity` part of each.
void AddEntity(engine::GameObject& root, const FighterDef& def) {
    const auto fill = [&](Entity& e) { e.damageCharater = def.damageCharater; };
    switch (def.characterType) {
        case CharacterType::Player: {
            Player& p = root.AddComponent<Player>();
            p.skins = def.skins;
            fill(p);
            break;
        }
        case CharacterType::Enemy: {
            Enemy& e = root.AddComponent<Enemy>();
            e.weaponData = def.skins;
            fill(e);
            break;
        }
        case CharacterType::Boss: {
            Boss& b = root.AddComponent<Boss>();
            b.weaponData = def.skins;
            fill(b);
            break;
        }
    }
}

}  // namespace

engine::GameObject& BuildFighterTemplate(engine::Scene& templates, engine::Physics2D& physics,
                                         const FighterDef& def) {
    // Runs again for each template. That is harmless for the fight's own pairs, which end up the
    // same, but a rule another system set for one of these layers in between would be reset.
    FightLayers::SetUp(physics);
    const bool isPlayer = def.characterType == CharacterType::Player;
    const std::string_view sideLayerName = isPlayer ? LayerNames::PLAYER : LayerNames::ENEMY;
    const int side = physics.NameToLayer(sideLayerName);
    const auto layer = [&](std::string_view name) { return physics.NameToLayer(name); };

    // A boss shares the enemy's tag and layer, so only its name and its `Boss` component set it
    // apart here.
    const char* name = isPlayer ? "Player" : def.characterType == CharacterType::Enemy ? "Enemy" : "Boss";
    engine::GameObject& root = templates.CreateGameObject(name);
    root.SetTag(std::string(isPlayer ? Tags::PLAYER : Tags::ENEMY));
    root.SetLayer(side);

    AddEntity(root, def);
    root.AddComponent<SkillState>().isPlayer = isPlayer;
    AnimationDelegate& driver = root.AddComponent<AnimationDelegate>();
    driver.prefix = def.prefix;
    driver.damageData = def.damageData;
    driver.isShowPlayer = true;
    // Without a controller the animator is still added, so the components beside it find one and a
    // state machine can be given to it later.
    if (def.controller != nullptr)
        root.AddComponent<engine::Animator>(def.controller);
    else
        root.AddComponent<engine::Animator>();
    root.AddComponent<engine::SkeletonAnimation>(def.skeleton, def.skinName);
    root.AddComponent<engine::BoneColliders>();  // the bone-riding parts below, in one pass a frame
    engine::Rigidbody2D& body = root.AddComponent<engine::Rigidbody2D>(engine::RigidbodyType2D::Dynamic);
    // Keeps the fighter upright: contacts with the floor or another body can push the root but not
    // tip it over.
    body.SetFreezeRotation(true);
    if (isPlayer) root.AddComponent<Inventory>();

    // The box is centred half its height up, at 0.85, so it spans y 0 to 1.7 and the root's
    // position is where the feet stand. It has its own child object because the root is on the
    // side's layer, and a layer belongs to a whole object.
    engine::GameObject& bodyShape = templates.CreateGameObject("BodyCollider", &root);
    bodyShape.SetLayer(layer(FightLayers::FIGHTER_BODY));
    // No friction: the driver sets the walking speed and the floor must not eat it.
    AddBox(bodyShape, kBodySize, {0, kBodySize.y / 2}).friction = 0;

    for (const Part& part : kParts) {
        engine::GameObject& child = templates.CreateGameObject(std::string(part.name), &root);
        child.SetTag(std::string(part.tag));
        child.AddComponent<engine::BoneFollower>(std::string(part.bone));
        // As triggers these shapes report overlaps without pushing anything; only the body box
        // above is solid.
        AddShape(child, part).SetIsTrigger(true);
        switch (part.role) {
            case Role::Zone:
            case Role::Weapon:
                child.SetLayer(side);
                break;
            // `FightLayers::SetUp` enables no pair with this layer, nor with the bare hands'
            // "Victim" below, so a strike collider starts closed. To hit, it has to be moved to
            // "Attacker", the layer that touches both sides' zones.
            case Role::WeaponStrike:
            case Role::LegStrike:
                child.SetLayer(layer(LayerNames::DEFAULTS));
                child.AddComponent<Attack>();
                break;
            case Role::HandStrike:
                child.SetLayer(layer(LayerNames::VICTIM));
                child.AddComponent<Attack>();
                break;
        }
    }
    // Plain markers with no collider and no bone follower, so nothing in this builder moves them
    // away from the root.
    for (std::string_view point : {Names::RIGHT_HIT_POINT, Names::LEFT_HIT_POINT})
        templates.CreateGameObject(std::string(point), &root);
    return root;
}

// `def` starts as a player by default and is reused: the enemy changes the skeleton, type and
// multipliers, the boss only the type and multipliers. Skins, controller, skin name, prefix and
// move records stay as the first weapon skin set them, so a field added for one fighter must be
// reset before the next build.
FighterTemplates BuildFighterTemplates(engine::Scene& templates, engine::Physics2D& physics,
                                       const TuningDatabase& tuning) {
    const GameConfig& config = tuning.gameConfig;
    FighterDef def;
    def.skins = config.skinData;
    // With an empty catalogue the defaults of `FighterDef` stay: no controller, the default skin
    // and the "blade" prefix.
    if (!config.skinData.weaponDatas.empty()) {
        const Weapon& first = config.skinData.weaponDatas.front();
        def.controller = engine::StateMachineAssetCache::Get(first.controller);
        def.skinName = first.skinName;
        def.prefix = first.prefix;
        def.damageData = first.damageData;
    }
    FighterTemplates out;
    def.skeleton = engine::SkeletonDataCache::Get(SkeletonPaths::PLAYER);
    def.damageCharater = tuning.playerDamage;
    out.player = &BuildFighterTemplate(templates, physics, def);

    // With no enemy looks in the tuning the skeleton is null, and both opponents are built without
    // a visible body. The boss build below keeps this same skeleton.
    def.skeleton =
        config.enemySkins.empty() ? nullptr : engine::SkeletonDataCache::Get(config.enemySkins[0].skeleton);
    def.characterType = CharacterType::Enemy;
    def.damageCharater = tuning.enemyDamage;
    out.enemy = &BuildFighterTemplate(templates, physics, def);

    def.characterType = CharacterType::Boss;
    def.damageCharater = tuning.bossDamage;
    out.boss = &BuildFighterTemplate(templates, physics, def);
    return out;
}

// The walls stand outside the playing width and the floor reaches under them, leaving no gap at
// the corners. With `halfWidth` 8 the floor is 18 wide, from -9 to 9, and the left wall is centred
// at -8.5, so its inner face is exactly at -8. The floor's centre at y -0.5 puts its top at 0.
Arena BuildArena(engine::Scene& live, float halfWidth) {
    engine::Physics2D& physics = engine::Physics2D::Of(live);
    FightLayers::SetUp(physics);
    const int groundLayer = physics.NameToLayer(LayerNames::GROUND);
    constexpr float kThickness = 1;
    constexpr float kWallHeight = 20;
    const auto make = [&](const char* name, engine::Vector2 centre, engine::Vector2 size) {
        engine::GameObject& object = live.CreateGameObject(name);
        object.SetLayer(groundLayer);
        object.SetPosition(centre);
        object.AddComponent<engine::BoxCollider2D>(size);
        return &object;
    };
    Arena arena;
    arena.ground = make("Ground", {0, -kThickness / 2}, {2 * halfWidth + 2 * kThickness, kThickness});
    // Only the floor gets the tag. The walls share its layer, so they stop bodies too, but a check
    // by tag does not take them for ground.
    arena.ground->SetTag(std::string(Tags::GROUND));
    arena.leftWall =
        make("LeftWall", {-halfWidth - kThickness / 2, kWallHeight / 2}, {kThickness, kWallHeight});
    arena.rightWall =
        make("RightWall", {halfWidth + kThickness / 2, kWallHeight / 2}, {kThickness, kWallHeight});
    return arena;
}

engine::GameObject& SpawnFighter(engine::Scene& live, const engine::GameObject& fighterTemplate,
                                 engine::Vector2 position, bool faceRight) {
    engine::GameObject& fighter = live.Instantiate(fighterTemplate);
    fighter.SetPosition(position);
    const engine::Vector2 scale = fighter.localScale();
    // The sign of the x scale is the facing, so the size is taken without it first. A template
    // scaled -1.2 and spawned facing right gets 1.2; facing left it gets -1.2. The children are
    // mirrored along with the root.
    const float size = scale.x < 0 ? -scale.x : scale.x;
    fighter.SetLocalScale({faceRight ? size : -size, scale.y});
    return fighter;
}

}  // namespace game
