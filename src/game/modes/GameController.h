#pragma once

// The root of the fight: the current mode, the mode sequencers, the fighter objects every mode
// shares with their start positions, and the per-fight counters the result screens read.

#include <array>
#include <cstdint>

#include "engine/core/Vector2.h"
#include "engine/scene/Component.h"
#include "game/core/Enums.h"

namespace engine {
class GameObject;
}

namespace game {

class CampaignController;
class ModeSequencer;
struct HealthInfor;

class GameController : public engine::ComponentOf<GameController> {
  public:
    /// The instance of the running scene (set at Awake, cleared at OnDestroy).
    static inline GameController* ins = nullptr;

    GameMode mode = GameMode::Campaign;
    CampaignController* c_Campaign = nullptr;  ///< set when the fight is built
    ModeSequencer* c_BossMode = nullptr;       ///< set when those modes exist
    ModeSequencer* c_Survival = nullptr;
    /// The shared fighters, made on first use by whichever mode needs them (owned by the scene).
    engine::GameObject* playerCache = nullptr;
    engine::GameObject* enemyCache = nullptr;
    engine::GameObject* bossCache = nullptr;
    engine::Vector2 p_Pos{};     ///< shared start position of the player, world units
    engine::Vector2 e_Pos{};     ///< shared start position of the opponent, world units
    int32_t coinGetInLevel = 0;  ///< coin prize of the current fight
    /// The match's first hit was the player's (on the opponent, before anything hurt the player).
    bool isFirstStrike = false;
    int32_t maxCombo = 0;
    /// Matches started since the scene was built (each mode start counts one): a result screen
    /// records a match once, however often it is shown again.
    int32_t matchCount = 0;

    void Awake() override;
    /// Hands the sequencers their instance and registers the mode start handlers.
    void Start() override;
    void OnDestroy() override;

    /// Start events: clear the per-fight counters and set the mode.
    void OnPlayCampaign();
    void OnPlayBossMode();
    void OnPlaySurvival();
    /// Bus `OnUpdateHealth`: the match's first hit decides `isFirstStrike`.
    void OnUpdateHealth(const HealthInfor& infor);
    /// Bus wait-to-fight events: the fighters are released, so hits count from here.
    void OnFightReleased();
    /// Deactivates whichever of the three fighters exist.
    void HideCharacter();
    /// The sequencer of `mode` (null when that mode has none in this scene).
    const ModeSequencer* CurrentSequencer() const;

  private:
    void ResetFight(GameMode newMode);

    bool firstHitSeen_ = false;
    bool released_ = false;
    std::array<float, 3> lastHealth_{-1, -1, -1};  // by `CharacterType`; below 0 before a report
};

}  // namespace game
