/*
 * Fills the campaign's stage list from the stored progress and switches between that list and a
 * stage's level map. Activating ShowStage runs through its rows, each row sets up two entries, and
 * each entry works out whether it is open and keeps the answer for its button. Stage numbers count
 * from 1 here, but icons, `curStage` and level indexes count from 0, hence the subtractions.
 */
#include "game/modes/StageSelection.h"

#include <string>

#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/modes/EnemyLooks.h"
#include "game/modes/LevelMap.h"
#include "game/progress/GameManager.h"

namespace game {
namespace {

// The fallback of -1 means no level passed, which leaves only stage 1 open.
int32_t MaxPass() {
    return GameManager::ins != nullptr ? GameManager::ins->GetMaxCampaignLevelPass() : -1;
}

}  // namespace

void StageChildUI::Start() {
    if (btnStage != nullptr) btnStage->AddListener([this] { ShowStageLevel(); });
}

// Levels count from 0, so maxPass + 1 is the number passed. At maxPass 18 the division gives 19 /
// 20 = 0 and only stage 1 is open; at 19 it gives 1 and stage 2 opens.
bool StageChildUI::IsOpen(int32_t index, int32_t maxPass) {
    return index <= (maxPass + 1) / GameManager::LEVELS_PER_STAGE + 1;
}

void StageChildUI::SetUp(int32_t index) {
    stageIndex = index;
    if (stageName != nullptr) stageName->text = "Stage " + std::to_string(index);
    if (stageIcon != nullptr) stageIcon->sprite = EnemyLooks::Icon(index - 1);
    isCanShowLevel = IsOpen(index, MaxPass());
    // A locked stage opens nothing, so the keys' focus passes it by.
    if (btnStage != nullptr) btnStage->interactable = isCanShowLevel;
    const ShowStage* list = ShowStage::ins;
    if (lockIcon != nullptr) lockIcon->gameObject().SetActive(!isCanShowLevel);
    // Frames and colours come from the list object; without it the entry keeps its present look,
    // though its lock state is already set.
    if (list == nullptr) return;
    if (frame != nullptr) frame->sprite = isCanShowLevel ? list->unlockFrame : list->lockFrame;
    if (stageIcon != nullptr) stageIcon->SetColour(isCanShowLevel ? list->unlockColor : list->lockColor);
}

// Relies on the state stored by the last SetUp. Stage 3 sets `curStage` to 2 and opens the map at
// level index 40.
void StageChildUI::ShowStageLevel() {
    if (!isCanShowLevel || ShowStage::ins == nullptr) return;
    ShowStage::ins->HideStageMap(stageIndex - 1);
    if (ShowLevel::ins != nullptr)
        ShowLevel::ins->ShowLevelMap((stageIndex - 1) * GameManager::LEVELS_PER_STAGE);
}

// Row 3 shows stages 3 and 13.
void StageUI::SetUp(int32_t index) {
    if (child1 != nullptr) child1->SetUp(index);
    if (child2 != nullptr) child2->SetUp(index + ShowStage::kRows);
}

void ShowStage::OnDestroy() {
    if (ins == this) ins = nullptr;
}

void ShowStage::OnEnable() {
    ShowStageMap();
}

// Numbers follow the position in `items`, so a null row is skipped without renumbering those after
// it.
void ShowStage::SetUpRows() {
    for (size_t r = 0; r < items.size(); ++r)
        if (items[r] != nullptr) items[r]->SetUp(static_cast<int32_t>(r) + 1);
}

void ShowStage::ShowStageMap() {
    if (showLevel != nullptr) showLevel->HideLevelMap();
    if (stageMap != nullptr) stageMap->SetActive(true);
    SetUpRows();
}

void ShowStage::HideStageMap(int32_t index) {
    curStage = index;
    if (stageMap != nullptr) stageMap->SetActive(false);
}

}  // namespace game
