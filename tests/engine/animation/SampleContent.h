#pragma once

// Small skeleton and state machine texts shared by the animation tests.

#include <memory>
#include <string>

#include "engine/animation/SkeletonJson.h"
#include "engine/animation/StateMachineAsset.h"

namespace engine::test {

// root -> hip -> arm (1 unit right of hip) -> hand (1 unit along arm). "swing" turns the arm up to
// 90 degrees and back, slides the hip 2 units; "loop" is a 1 s looping cycle with events at its
// start, a quarter and its very end; "curves" shows stepped and eased segments.
inline const char* kSampleSkeleton = R"({
  "bones": [
    { "name": "root" },
    { "name": "hip", "parent": "root", "y": 1 },
    { "name": "arm", "parent": "hip", "x": 1, "length": 1 },
    { "name": "hand", "parent": "arm", "x": 1 }
  ],
  "slots": [
    { "name": "body", "bone": "hip", "attachment": "body" },
    { "name": "weapon", "bone": "hand", "attachment": "weapon" },
    { "name": "empty", "bone": "root" }
  ],
  "skins": [
    { "name": "default", "attachments": [
      { "slot": "body", "name": "body", "polygon": [-0.5, -0.5, 0.5, -0.5, 0.5, 0.5, -0.5, 0.5],
        "fill": "#336699", "outline": "#000000FF" },
      { "slot": "weapon", "name": "weapon", "circle": [0, 0, 0.1], "fill": "#FFFFFF80" }
    ] },
    { "name": "sword", "attachments": [
      { "slot": "weapon", "name": "weapon", "polygon": [0, -0.05, 1.5, 0, 0, 0.05], "fill": "#C0C0C0",
        "outline": "#202020", "outlineWidth": 0.02 }
    ] }
  ],
  "animations": [
    { "name": "swing", "duration": 1,
      "bones": [ { "bone": "arm", "rotate": [[0, 0], [0.5, 90], [1, 0]] },
                 { "bone": "hip", "translate": [[0, 0, 0], [1, 2, 0]] } ],
      "events": [ { "name": "attack", "time": 0.25 }, { "name": "end", "time": 1 } ] },
    { "name": "loop", "duration": 1,
      "bones": [ { "bone": "arm", "rotate": [[0, 0], [1, 360]] } ],
      "events": [ { "name": "quarter", "time": 0.25 }, { "name": "begin", "time": 0 }, { "name": "end", "time": 1 } ] },
    { "name": "curves", "duration": 2,
      "bones": [ { "bone": "arm", "rotate": [[0, 0, "stepped"], [1, 40, "ease"], [2, 80]],
                   "scale": [[0, 1, 1], [2, 3, 0.5]] } ] }
  ]
})";

inline std::shared_ptr<const SkeletonData> SampleSkeleton() {
    return SkeletonJson::Load(kSampleSkeleton, "sample.skeleton.json");
}

// idle <-> attack (trigger, exit time), jump -> fall on IsFall, hit from any state.
inline const char* kSampleStateMachine = R"({
  "parameters": [ { "name": "IsIdle", "type": "trigger" }, { "name": "NormalAttack", "type": "trigger" },
                  { "name": "IsGetHit", "type": "trigger" }, { "name": "Jump", "type": "trigger" },
                  { "name": "IsFall", "type": "bool" } ],
  "defaultState": "idle",
  "states": [ { "name": "idle", "animation": "loop", "loop": true },
              { "name": "attack", "animation": "swing", "speed": 2 },
              { "name": "jump", "animation": "curves" },
              { "name": "fall", "animation": "loop", "loop": true },
              { "name": "hit", "animation": "swing" } ],
  "transitions": [
    { "from": "*", "to": "hit", "trigger": "IsGetHit" },
    { "from": "idle", "to": "attack", "trigger": "NormalAttack" },
    { "from": "idle", "to": "jump", "trigger": "Jump" },
    { "from": "jump", "to": "fall", "conditions": [ { "bool": "IsFall", "value": true } ] },
    { "from": "fall", "to": "idle", "conditions": [ { "bool": "IsFall", "value": false } ] },
    { "from": "attack", "to": "idle", "exitTime": true },
    { "from": "*", "to": "idle", "trigger": "IsIdle" }
  ]
})";

inline std::shared_ptr<const StateMachineAsset> SampleStateMachine() {
    return StateMachineAsset::Load(kSampleStateMachine, "sample.machine.json");
}

}  // namespace engine::test
