#pragma once

// The campaign's stage list: twenty stages of twenty levels in rows of two entries (stage r and
// r + 10). A stage is open when every level of the stage before it is passed; choosing an open
// stage opens its level map.

#include <cstdint>
#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/ui/UiColour.h"

namespace engine {
class Button;
class GameObject;
class Image;
class Text;
}  // namespace engine

namespace game {

class ShowLevel;

/// One stage of the list.
class StageChildUI : public engine::ComponentOf<StageChildUI> {
  public:
    engine::Button* btnStage = nullptr;
    engine::Text* stageName = nullptr;
    engine::Image* stageIcon = nullptr;
    engine::Image* lockIcon = nullptr;
    engine::Image* frame = nullptr;
    bool isCanShowLevel = false;
    int32_t stageIndex = 1;  ///< from 1

    void Start() override;
    /// Shows stage `index` (from 1): name, icon, open or locked by the highest passed level.
    void SetUp(int32_t index);
    /// An open stage: the stage list gives way to the stage's level map.
    void ShowStageLevel();
    /// Whether stage `index` (from 1) is open when `maxPass` is the highest passed level.
    static bool IsOpen(int32_t index, int32_t maxPass);
};

/// A row of two stages.
class StageUI : public engine::ComponentOf<StageUI> {
  public:
    StageChildUI* child1 = nullptr;
    StageChildUI* child2 = nullptr;
    /// Stage `index` on the left, `index` + 10 on the right.
    void SetUp(int32_t index);
};

class ShowStage : public engine::ComponentOf<ShowStage> {
  public:
    static inline ShowStage* ins = nullptr;
    /// Rows of the list: ten, so the columns hold stages 1-10 and 11-20.
    static constexpr int32_t kRows = 10;

    std::string unlockFrame = "roundedRectangle";  ///< sprites of an open and a locked entry
    std::string lockFrame = "roundedRectangle";
    engine::UiColour lockColor{0.35f, 0.35f, 0.4f, 1};
    engine::UiColour unlockColor{1, 1, 1, 1};
    engine::GameObject* content = nullptr;
    int32_t size = kRows;
    std::vector<StageUI*> items;  ///< the rows, made by the screen's builder
    engine::GameObject* stageMap = nullptr;
    ShowLevel* showLevel = nullptr;
    int32_t curStage = 0;  ///< the stage last opened, from 0

    void Awake() override { ins = this; }
    void OnDestroy() override;
    /// Every activation: the rows are set up again from the stored progress.
    void OnEnable() override;
    /// The stage list on (set up afresh), the level map off.
    void ShowStageMap();
    /// `curStage` = `index`; the stage list off.
    void HideStageMap(int32_t index);

  private:
    void SetUpRows();
};

}  // namespace game
