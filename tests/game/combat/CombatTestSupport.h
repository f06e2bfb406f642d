/*
 * Sets up and tears down the fight that the combat tests share. The test skeleton and state
 * machine are parsed once and handed to each fighter definition; Def turns them into templates
 * held in a scene of their own, and Spawn places fighters from those templates in the live scene.
 * Tests then strike or configure the fighters, step the live scene with Frames, and read what the
 * sound hook and the health listener recorded. Clock, log, random generator and hooks are shared
 * by the whole process, so the constructor resets them before it builds anything.
 */
#pragma once

// A small fight for the combat tests: a live scene with physics and the arena, two fighters built
// from the fighter templates with a test skeleton (the rig's bone names, a few "blade" moves with
// their events) and a test state machine, and the fight hooks recording what they are told.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/animation/SkeletonJson.h"
#include "engine/animation/StateMachineAsset.h"
#include "engine/animation/components/Animator.h"
#include "engine/animation/components/SkeletonAnimation.h"
#include "engine/core/Log.h"
#include "engine/physics/components/Physics2D.h"
#include "engine/platform/Random.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Time.h"
#include "game/combat/AnimationDelegate.h"
#include "game/combat/Attack.h"
#include "game/combat/Entity.h"
#include "game/combat/FightServices.h"
#include "game/combat/SkillState.h"
#include "game/core/EventDispatcher.h"
#include "game/core/HealthInfor.h"
#include "scene/fighters/FighterTemplates.h"

namespace game::test {

// Bones named as the shipped rig; arms and weapons point forward (+x) at shoulder height.
inline const char* kFighterSkeleton = R"({
  "bones": [
    { "name": "root" },
    { "name": "hip", "parent": "root", "y": 1 },
    { "name": "torso", "parent": "hip", "rotation": 90, "length": 0.5 },
    { "name": "chest", "parent": "torso", "x": 0.5, "length": 0.3 },
    { "name": "head", "parent": "chest", "x": 0.35, "length": 0.24 },
    { "name": "upper_arm_r", "parent": "root", "y": 1.4, "length": 0.3 },
    { "name": "lower_arm_r", "parent": "upper_arm_r", "x": 0.3, "length": 0.25 },
    { "name": "hand_r", "parent": "lower_arm_r", "x": 0.25, "length": 0.08 },
    { "name": "weapon_r", "parent": "hand_r", "x": 0.05, "length": 1 },
    { "name": "upper_arm_l", "parent": "root", "y": 1.35, "length": 0.3 },
    { "name": "lower_arm_l", "parent": "upper_arm_l", "x": 0.3, "length": 0.25 },
    { "name": "hand_l", "parent": "lower_arm_l", "x": 0.25, "length": 0.08 },
    { "name": "weapon_l", "parent": "hand_l", "x": 0.05, "length": 1 },
    { "name": "thigh_r", "parent": "hip", "rotation": -90, "length": 0.45 },
    { "name": "shin_r", "parent": "thigh_r", "x": 0.45, "length": 0.45 },
    { "name": "thigh_l", "parent": "hip", "rotation": -90, "length": 0.45 },
    { "name": "shin_l", "parent": "thigh_l", "x": 0.45, "length": 0.45 }
  ],
  "slots": [],
  "animations": [
    { "name": "blade_idle", "duration": 1 },
    { "name": "blade_normal", "duration": 0.6, "events": [ { "name": "attack", "time": 0.3 } ] },
    { "name": "blade_forward1", "duration": 0.6,
      "events": [ { "name": "attack", "time": 0.25 }, { "name": "call", "time": 0.4 } ] },
    { "name": "blade_kick_normal", "duration": 0.5, "events": [ { "name": "attack", "time": 0.2 } ] },
    { "name": "blade_hit", "duration": 0.4 },
    { "name": "blade_block", "duration": 0.5 },
    { "name": "blade_jump_hit", "duration": 0.5,
      "events": [ { "name": "move", "time": 0.1 }, { "name": "move-end", "time": 0.4 } ] },
    { "name": "blade_get_up", "duration": 0.5 },
    { "name": "blade_die2", "duration": 1 },
    { "name": "blade_jump1", "duration": 0.3 },
    { "name": "punch_normal", "duration": 0.6, "events": [ { "name": "attack", "time": 0.3 } ] }
  ]
})";

// The attack and block triggers have transitions from idle alone, while dying, being hit, getting
// up and returning to idle are reachable from any state. Only get_up goes back to idle by itself,
// at the end of its animation; the other moves stay in their state until IsIdle or another "*"
// trigger fires.
inline const char* kFighterStateMachine = R"({
  "parameters": [ { "name": "IsIdle", "type": "trigger" }, { "name": "NormalAttack", "type": "trigger" },
                  { "name": "ForwardAttack", "type": "trigger" }, { "name": "Kick_Normal", "type": "trigger" },
                  { "name": "IsGetHit", "type": "trigger" }, { "name": "IsBlock", "type": "trigger" },
                  { "name": "IsJumpHit", "type": "trigger" }, { "name": "IsGetUp", "type": "trigger" },
                  { "name": "IsFallOverDie", "type": "trigger" }, { "name": "DoubleForwardAttack", "type": "trigger" },
                  { "name": "IsFall", "type": "bool" } ],
  "defaultState": "idle",
  "states": [ { "name": "idle", "animation": "blade_idle", "loop": true },
              { "name": "normal", "animation": "blade_normal" },
              { "name": "forward", "animation": "blade_forward1" },
              { "name": "kick", "animation": "blade_kick_normal" },
              { "name": "hit", "animation": "blade_hit" },
              { "name": "block", "animation": "blade_block" },
              { "name": "jump_hit", "animation": "blade_jump_hit" },
              { "name": "get_up", "animation": "blade_get_up" },
              { "name": "die", "animation": "blade_die2" } ],
  "transitions": [
    { "from": "*", "to": "die", "trigger": "IsFallOverDie" },
    { "from": "*", "to": "jump_hit", "trigger": "IsJumpHit" },
    { "from": "*", "to": "hit", "trigger": "IsGetHit" },
    { "from": "*", "to": "get_up", "trigger": "IsGetUp" },
    { "from": "idle", "to": "normal", "trigger": "NormalAttack" },
    { "from": "idle", "to": "forward", "trigger": "ForwardAttack" },
    { "from": "idle", "to": "kick", "trigger": "Kick_Normal" },
    { "from": "idle", "to": "block", "trigger": "IsBlock" },
    { "from": "get_up", "to": "idle", "exitTime": true },
    { "from": "*", "to": "idle", "trigger": "IsIdle" }
  ]
})";

inline std::shared_ptr<const engine::SkeletonData> FighterSkeleton() {
    // Parsed on the first call and shared afterwards, so two calls return the same pointer. Tests
    // rely on this when they compare a fighter's skeleton with this one to see whether its look
    // was replaced.
    static const auto data = engine::SkeletonJson::Load(kFighterSkeleton, "test fighter skeleton");
    return data;
}

inline std::shared_ptr<const engine::StateMachineAsset> FighterStateMachine() {
    static const auto machine = engine::StateMachineAsset::Load(kFighterStateMachine, "test fighter machine");
    return machine;
}

/// Every move strikes at rate 1, so a strike deals the fighter's damage times the zone multiplier.
inline DamageData UnitMoves() {
    DamageData d;
    // The list holds addresses of fields inside d, so the loop writes into the value that is
    // returned.
    for (SkillStruct* move : {&d.normalATDamage, &d.forwardATDamage, &d.forward2ATDamage, &d.backwardATDamage,
                              &d.upATDamage, &d.normalKickDamage, &d.forwardKickDamage, &d.jumpKickDamage})
        move->damage = 1;
    return d;
}

/// Two fighters in an arena, stepped at fixed 1/60 s frames.
class FightFixture : public ::testing::Test {
  protected:
    // At this step the attack event at 0.3 s of blade_normal comes after about 18 frames.
    static constexpr float kFrame = 1.f / 60.f;

    FightFixture() {
        engine::Time::Reset();
        // Messages are no longer echoed but are still kept, because tests search them with
        // Log::Contains.
        engine::Log::SetEcho(false);
        engine::Log::Clear();
        // A fixed seed gives each test the same sequence of random numbers, whatever ran before
        // it.
        engine::Random::Shared().Reseed(7);
        FightServices::ins = {};
        // The hook captures this fixture, so it must not outlive it; the destructor empties the
        // hooks for that reason.
        FightServices::ins.PlayAudio = [this](AudioType type) { sounds.push_back(type); };
        EventDispatcherExtension::RegisterListener(*bus, EventID::OnUpdateHealth,
                                                   Callback(this, &FightFixture::OnHealth));
        BuildArena(live);
        // Templates go into their own scene but use the live scene's physics. Frames steps the
        // live scene alone, so the templates are not advanced with the fight.
        playerTemplate = &BuildFighterTemplate(templates, physics, Def(CharacterType::Player));
        enemyTemplate = &BuildFighterTemplate(templates, physics, Def(CharacterType::Enemy));
    }
    ~FightFixture() override {
        // Runs before this class's members are destroyed, so the scenes come down with no hooks
        // set. Members of derived fixtures are already gone by now, and this also drops the
        // pointers to them that those fixtures stored in the hooks.
        FightServices::ins = {};
        engine::Time::Reset();
    }

    static FighterDef Def(CharacterType type) {
        FighterDef def;
        def.characterType = type;
        def.skeleton = FighterSkeleton();
        def.controller = FighterStateMachine();
        // Four different multipliers let a test tell from the damage which one was applied: with
        // Spawn's damage of 10 and a rate of 1, a strike deals 20, 10, 5 or 2.5.
        def.damageCharater = {2, 1, 0.5f, 0.25f};
        def.damageData = UnitMoves();
        return def;
    }

    /// A fighter of `fighterTemplate` at x (feet on the floor) with health 100 and damage 10.
    template <class T>
    T& Spawn(const engine::GameObject& fighterTemplate, float x, bool faceRight) {
        engine::GameObject& object = SpawnFighter(live, fighterTemplate, {x, 0}, faceRight);
        // T must be a component that the template carries, for instance Player with
        // playerTemplate, since the result is dereferenced directly.
        T& fighter = *object.GetComponent<T>();
        // Set after spawning, so these round numbers replace whatever the template brought.
        fighter.maxHealth = fighter.curHealth = 100;
        fighter.damage = 10;
        return fighter;
    }

    void Frames(int count, float seconds = kFrame) {
        for (int i = 0; i < count; ++i) live.Frame(seconds);
    }

    /// A track entry of the test skeleton's animation `name`, for calling the driver directly.
    static engine::TrackEntry Entry(std::string_view name) {
        // The name must exist in the test skeleton. The animation belongs to the skeleton data,
        // which FighterSkeleton keeps alive for the whole run.
        return engine::TrackEntry(FighterSkeleton(), *FighterSkeleton()->FindAnimation(name), 0, false);
    }

    void OnHealth(const HealthInfor& info) { reports.push_back(info); }

    // Declaration order matters from here on: the binding and physics are made from this scene, so
    // it has to come first. Members are destroyed in reverse, so the templates and the binding go
    // before it.
    engine::Scene live;
    EventDispatcher::SceneBinding binding{live};
    // Asked for after the binding above exists, so the dispatcher is fetched while the live scene
    // is bound.
    EventDispatcher* bus = &EventDispatcher::Instance();
    engine::Scene templates{engine::Scene::Kind::Templates};
    engine::Physics2D& physics = engine::Physics2D::Of(live);
    const engine::GameObject* playerTemplate = nullptr;
    const engine::GameObject* enemyTemplate = nullptr;
    std::vector<AudioType> sounds;
    std::vector<HealthInfor> reports;
};

}  // namespace game::test
