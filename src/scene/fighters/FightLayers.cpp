/*
 * Registers the fight's layers, clears their collisions with each named layer, then switches on
 * only the pairs that may touch. The order matters: the clearing loop finds layers by name, so all
 * must be registered before it starts, and pairs enabled earlier would be wiped by it.
 */
#include "scene/fighters/FightLayers.h"

#include <array>
#include <utility>

#include "engine/physics/PhysicsLayers.h"
#include "engine/physics/components/Physics2D.h"
#include "game/core/NameTables.h"

namespace game {

void FightLayers::SetUp(engine::Physics2D& physics) {
    constexpr std::array<std::string_view, 6> ours = {LayerNames::ATTACKER, LayerNames::PLAYER,
                                                      LayerNames::ENEMY,    LayerNames::VICTIM,
                                                      LayerNames::GROUND,   FIGHTER_BODY};
    constexpr std::array<std::pair<std::string_view, std::string_view>, 5> touching = {{
        {LayerNames::ATTACKER, LayerNames::PLAYER},
        {LayerNames::ATTACKER, LayerNames::ENEMY},
        {FIGHTER_BODY, LayerNames::GROUND},
        {FIGHTER_BODY, FIGHTER_BODY},
        {LayerNames::GROUND, LayerNames::GROUND},
    }};
    for (std::string_view name : ours) physics.AddLayer(name);
    for (std::string_view name : ours) {
        const int layer = physics.NameToLayer(name);
        // Slots without a name are skipped, so a layer registered later keeps whatever collisions
        // its slot already had.
        for (int other = 0; other < engine::PhysicsLayers::kMaxLayers; ++other)
            if (!physics.LayerToName(other).empty()) physics.SetLayerCollision(layer, other, false);
    }
    for (const auto& [a, b] : touching) physics.SetLayerCollision(a, b, true);
}

}  // namespace game
