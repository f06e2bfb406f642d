#pragma once

// A campaign stage's level map: its twenty levels with lock state and stars, the stage's star
// total, and the stage reward, paid once per stage when the stars reach `stageRewardCount`.

#include <cstdint>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/ui/UiColour.h"
#include "game/modes/StageRewardData.h"
#include "game/progress/PlayerCampaignLevelData.h"

namespace engine {
class Button;
class GameObject;
class Image;
class Text;
}  // namespace engine

namespace game {

/// One level of the map.
class CampaignLV : public engine::ComponentOf<CampaignLV> {
  public:
    engine::Image* image = nullptr;
    int32_t levelIndex = 0;
    engine::Button* playBtn = nullptr;
    engine::Image* star1 = nullptr;
    engine::Image* star2 = nullptr;
    engine::Image* star3 = nullptr;
    engine::Image* lockImage = nullptr;
    engine::Text* levelText = nullptr;  ///< the level's number, from 1
    bool isCanPlay = false;

    void Start() override;
    /// Shows level `index`: its icon, locked past the level after the highest passed, else open
    /// with the stars of its record (read from the store).
    void Show(int32_t index);
    /// The same with the campaign records and the highest passed level already read.
    void Show(int32_t index, const PlayerCampaignLevelData& records, int32_t maxPass);
    /// An open level: the campaign match starts.
    void PlayCampaignGame();
};

/// The popup of a claimed stage reward: shows what was paid; a press hides it.
class StageReward : public engine::ComponentOf<StageReward> {
  public:
    static inline StageReward* ins = nullptr;

    engine::Text* coinValue = nullptr;
    engine::Text* gemValue = nullptr;
    StageRewardData data;  ///< the coins and gems of each stage

    void Awake() override { ins = this; }
    void OnDestroy() override;
    void Start() override;
    /// Plays the claim sound.
    void OnEnable() override;
    /// Pays the reward of `stage` (times `heSo`) and marks it taken, in one store transaction,
    /// and shows the amounts paid.
    void Pay(int32_t stage);
};

class ShowLevel : public engine::ComponentOf<ShowLevel> {
  public:
    static inline ShowLevel* ins = nullptr;

    std::vector<CampaignLV*> levels;  ///< 20 entries
    engine::GameObject* levelMap = nullptr;
    engine::Button* backBtn = nullptr;
    engine::Text* stageStarText = nullptr;
    engine::Text* stageTitle = nullptr;  ///< "STAGE n", the stage the map shows
    engine::Button* reward = nullptr;
    engine::Image* rewardFace = nullptr;  ///< the reward button's face: its colour says if it pays
    engine::Text* rewardCaption = nullptr;
    engine::UiColour claimColour;   ///< the face while the reward can be claimed
    engine::UiColour greyedColour;  ///< the face while it cannot (too few stars, or taken)
    int32_t stageRewardCount = 45;  ///< stars of a stage that earn its reward
    engine::GameObject* rewardPopup = nullptr;

    void Awake() override { ins = this; }
    void OnDestroy() override;
    void Start() override;
    /// The map of the stage that starts at level `startLevel`, read from the store. The keys'
    /// first focus is CLAIM when the stage reward can be claimed, else the level played next.
    void ShowLevelMap(int32_t startLevel);
    void HideLevelMap();
    /// The level map off, the stage list on.
    void Back();
    /// The open stage's reward, when its stars are enough and it was not taken: paid and marked
    /// taken together, and the popup shows it.
    void Reward();
    /// Whether the open stage's reward can be claimed now: enough stars and not yet taken.
    bool CanClaim() const;

  private:
    const engine::Button* FirstFocus() const;
    void ShowRewardState();
};

}  // namespace game
