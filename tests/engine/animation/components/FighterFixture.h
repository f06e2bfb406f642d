#pragma once

// A scene with small fighter content for the animation component tests: a four-bone skeleton
// whose idle turns the arm from 0 to 90 degrees over 1 s (event "move" at 0.31 s) and a 0.5 s
// strike (event "attack" at 0.2 s); a state machine idle <-> attack.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/animation/SkeletonJson.h"
#include "engine/animation/StateMachineAsset.h"
#include "engine/animation/components/Animator.h"
#include "engine/animation/components/BoneFollower.h"
#include "engine/animation/components/SkeletonAnimation.h"
#include "engine/core/Log.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Time.h"

namespace engine::test {

// root -> hip (1 up) -> arm (0.5 right of hip, length 1) -> hand (1 along the arm).
inline const char* kFighterSkeleton = R"({
  "bones": [
    { "name": "root" },
    { "name": "hip", "parent": "root", "y": 1 },
    { "name": "arm", "parent": "hip", "x": 0.5, "length": 1 },
    { "name": "hand", "parent": "arm", "x": 1 }
  ],
  "slots": [ { "name": "body", "bone": "hip", "attachment": "body" } ],
  "skins": [
    { "name": "default", "attachments": [
      { "slot": "body", "name": "body", "polygon": [-0.25, -0.25, 0.25, -0.25, 0.25, 0.25, -0.25, 0.25],
        "fill": "#336699" } ] },
    { "name": "red", "attachments": [
      { "slot": "body", "name": "body", "polygon": [-0.5, -0.5, 0.5, -0.5, 0.5, 0.5, -0.5, 0.5],
        "fill": "#FF0000" } ] }
  ],
  "animations": [
    { "name": "blade_idle", "duration": 1,
      "bones": [ { "bone": "arm", "rotate": [[0, 0], [1, 90]] } ],
      "events": [ { "name": "move", "time": 0.31 } ] },
    { "name": "blade_normal", "duration": 0.5,
      "bones": [ { "bone": "arm", "rotate": [[0, 0], [0.5, -45]] } ],
      "events": [ { "name": "attack", "time": 0.2 } ] }
  ]
})";

inline const char* kBladeMachine = R"({
  "parameters": [ { "name": "IsIdle", "type": "trigger" }, { "name": "NormalAttack", "type": "trigger" } ],
  "defaultState": "idle",
  "states": [ { "name": "idle", "animation": "blade_idle", "loop": true },
              { "name": "attack", "animation": "blade_normal", "speed": 2 } ],
  "transitions": [
    { "from": "idle", "to": "attack", "trigger": "NormalAttack" },
    { "from": "attack", "to": "idle", "exitTime": true },
    { "from": "*", "to": "idle", "trigger": "IsIdle" }
  ]
})";

// A second family whose default state loops the strike.
inline const char* kStanceMachine = R"({
  "parameters": [ { "name": "IsIdle", "type": "trigger" } ],
  "defaultState": "stance",
  "states": [ { "name": "stance", "animation": "blade_normal", "loop": true } ],
  "transitions": [ { "from": "*", "to": "stance", "trigger": "IsIdle" } ]
})";

class FighterTest : public ::testing::Test {
  protected:
    void SetUp() override {
        Log::SetEcho(false);
        Log::Clear();
        Time::Reset();
    }
    void TearDown() override { Time::Reset(); }

    /// A fighter object with an Animator and, on it or on a child "Skeleton", a SkeletonAnimation.
    GameObject& MakeFighter(const std::string& name, bool skeletonOnChild = false) {
        GameObject& fighter = scene_.CreateGameObject(name);
        fighter.AddComponent<Animator>(blade_);
        GameObject& holder = skeletonOnChild ? scene_.CreateGameObject("Skeleton", &fighter) : fighter;
        holder.AddComponent<SkeletonAnimation>(data_);
        return fighter;
    }
    static SkeletonAnimation& SkeletonOf(GameObject& fighter) {
        return *fighter.GetComponentInChildren<SkeletonAnimation>();
    }
    static Animator& AnimatorOf(GameObject& fighter) { return *fighter.GetComponent<Animator>(); }

    void Frames(int count, float fps = 60) {
        for (int i = 0; i < count; ++i) scene_.Frame(1 / fps);
    }

    /// Callbacks recorded as "start:<animation>", "event:<name>", "complete:<animation>".
    static AnimationStateListener Recorder(std::vector<std::string>& log) {
        AnimationStateListener listener;
        listener.onStart = [&log](TrackEntry& e) { log.push_back("start:" + e.AnimationName()); };
        listener.onEvent = [&log](TrackEntry&, const EventKey& k) { log.push_back("event:" + k.name); };
        listener.onComplete = [&log](TrackEntry& e) { log.push_back("complete:" + e.AnimationName()); };
        return listener;
    }

    std::shared_ptr<const SkeletonData> data_ = SkeletonJson::Load(kFighterSkeleton, "fighter.json");
    std::shared_ptr<const StateMachineAsset> blade_ = StateMachineAsset::Load(kBladeMachine, "blade.json");
    std::shared_ptr<const StateMachineAsset> stance_ = StateMachineAsset::Load(kStanceMachine, "stance.json");
    Scene scene_;
};

}  // namespace engine::test
