#pragma once

// A fight stopped at its first round for measuring strikes: the player wears the weapon skin the
// test chooses, the opponent stands where the test puts it with its behaviour switched off, and
// both have health enough never to fall. Records every landed strike of either side.

#include <string>
#include <vector>

#include "engine/scene/GameObject.h"
#include "game/ai/ShortATAI.h"
#include "game/combat/Entity.h"
#include "game/combat/SkillState.h"
#include "game/core/TempData.h"
#include "game/modes/GameController.h"
#include "scene/fight/FightTestSupport.h"

namespace game::test {

/// The position of the first weapon skin of `prefix` in the shipped catalogue, or -1.
inline int SkinIndexOf(const std::string& prefix) {
    const auto& skins = ShippedTuning().gameConfig.skinData.weaponDatas;
    for (size_t i = 0; i < skins.size(); ++i)
        if (skins[i].prefix == prefix) return static_cast<int>(i);
    return -1;
}

struct LandedStrike {
    double time = 0;  ///< seconds of game time
    int comboCount = 0;
    bool byPlayer = false;
};

struct StrikeLab {
    FightWorld world;
    std::vector<LandedStrike> strikes;
    engine::GameObject* player = nullptr;
    engine::GameObject* opponent = nullptr;

    /// A campaign fight at `level` with the player in the first skin of `prefix`, stopped when the
    /// round begins; the fighters stand `distance` apart, the player on the left. The opponent
    /// stands still unless `opponentActs`.
    StrikeLab(const std::string& prefix, float distance, int level = 0, bool opponentActs = false)
        : world(1e9f, 1) {
        world.progress.skinIndex = SkinIndexOf(prefix);
        world.fight.campaign->PlayNewGame(level);
        for (int i = 0; i < 60 * 10 && world.events.size() < 2; ++i) world.Step();
        player = world.fight.gameController->playerCache;
        opponent = world.fight.gameController->enemyCache;
        opponent->GetComponent<ShortATAI>()->SetEnabled(opponentActs);
        for (engine::GameObject* fighter : {player, opponent}) {
            auto* entity = fighter->GetComponent<Entity>();
            entity->maxHealth = entity->curHealth = 1e12f;
        }
        EventDispatcher::Instance().RegisterListener(EventID::OnShowCombo,
                                                     Callback(this, &StrikeLab::OnCombo));
        Place(distance);
    }

    void OnCombo(const TempData& data) {
        strikes.push_back({engine::Time::time(), data.comboCount, data.isPlayer});
    }

    /// The fighters `distance` apart around `centre` (world x), the player on the left.
    void Place(float distance, float centre = 0) {
        player->SetPosition({centre - distance / 2, player->position().y});
        opponent->SetPosition({centre + distance / 2, opponent->position().y});
    }

    /// Runs `seconds` of frames, pressing `key` every `interval` seconds from the first frame.
    void Press(const char* key, float interval, float seconds) {
        const long every = static_cast<long>(interval * 60 + 0.5f);
        const long start = world.frames;
        for (long i = 0; i < static_cast<long>(seconds * 60); ++i)
            world.Step([&](ScriptedInput& in, long frame) {
                if ((frame - start) % every == 0) in.PressKey(key);
            });
    }

    int OpponentStrikes() const {
        int n = 0;
        for (const LandedStrike& s : strikes) n += s.byPlayer ? 0 : 1;
        return n;
    }
    int MaxPlayerCombo() const {
        int best = 0;
        for (const LandedStrike& s : strikes)
            if (s.byPlayer) best = std::max(best, s.comboCount);
        return best;
    }
    int PlayerStrikes() const {
        int n = 0;
        for (const LandedStrike& s : strikes) n += s.byPlayer ? 1 : 0;
        return n;
    }
};

}  // namespace game::test
