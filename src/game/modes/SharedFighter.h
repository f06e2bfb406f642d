#pragma once

// The shared fighter objects as the campaign, survival and boss sequencers obtain them: the one
// player, the one regular enemy and the one boss are made once from a template by whichever mode
// needs them first, kept by `GameController` with their start positions, and reused by every mode.

#include "engine/core/Log.h"
#include "engine/core/Vector2.h"
#include "engine/physics/components/Rigidbody2D.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "game/modes/GameController.h"

namespace game {

/// One shared fighter as a sequencer holds it: its own references, and where `GameController`
/// keeps the same fighter for the other modes.
template <class Control>
struct SharedFighter {
    engine::GameObject*& cache;        ///< the sequencer's reference to the object
    engine::Vector2& position;         ///< the sequencer's copy of its start position
    Control*& controller;              ///< its input or AI component
    const engine::GameObject* source;  ///< template used when no such fighter exists yet
    engine::GameObject* GameController::*sharedCache;
    engine::Vector2 GameController::*sharedPosition;
    const char* madeLine = nullptr;  ///< info line logged when a new copy is made (none when null)

    /// The fighter at its start position: the one already held, else the one another mode made
    /// (taking its start position), else a new copy of `source` made in `scene` (its position
    /// becoming the start position of every mode; `madeLine` is logged). Null when none exists and
    /// there is no template. Moves nothing: `PlaceFighter` puts it at its start position.
    engine::GameObject* Obtain(engine::Scene& scene) const {
        GameController* root = GameController::ins;
        if (cache == nullptr && root != nullptr && root->*sharedCache != nullptr) {
            cache = root->*sharedCache;
            position = root->*sharedPosition;
            controller = cache->GetComponent<Control>();
        } else if (cache == nullptr && source != nullptr) {
            cache = &scene.Instantiate(*source);
            controller = cache->GetComponent<Control>();
            position = cache->position();
            if (root != nullptr) {
                root->*sharedCache = cache;
                root->*sharedPosition = position;
            }
            if (madeLine != nullptr) engine::Log::Info(madeLine);
        }
        return cache;
    }
};

/// Places a fighter for a new fight: at `position`, scaled (and so facing) as given, at rest.
inline void PlaceFighter(engine::GameObject& fighter, engine::Vector2 position, engine::Vector2 scale) {
    fighter.SetPosition(position);
    fighter.SetLocalScale(scale);
    if (auto* body = fighter.GetComponent<engine::Rigidbody2D>()) {
        body->SetPosition(position);
        body->SetVelocity({0, 0});
    }
}

}  // namespace game
