#pragma once

// The physics layers of a fight and which of them touch: strike colliders on "Attacker" touch the
// hit zones and weapons of both sides (their own side is filtered by the strike itself), fighters'
// bodies stand on "Ground" and push each other, and nothing else of ours touches.

#include <string_view>

namespace engine {
class Physics2D;
}

namespace game {

struct FightLayers {
    /// The solid body collider of a fighter: kept off "Player"/"Enemy" so a strike never lands
    /// on the body shape instead of a hit zone.
    static constexpr std::string_view FIGHTER_BODY = "FighterBody";

    /// Registers "Attacker", "Player", "Enemy", "Victim", "Ground" and "FighterBody" (keeping any
    /// already there) and sets the collisions of every pair that involves one of them. Call before
    /// other systems add their own layer rules.
    static void SetUp(engine::Physics2D& physics);
};

}  // namespace game
