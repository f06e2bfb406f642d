/*
 * Switches the root panels of the game's screens and writes the coin and gem labels. Most
 * operations go through `ShowDefaults`, which puts the menus into one known state, and then turn
 * on the panels they need, so no screen has to know which one was up before it. The help and quit
 * overlays switch their own root alone, and the last few screens are opened through hooks that may
 * be empty.
 */
#include "game/ui/UIManager.h"

#include <string>

#include "engine/scene/GameObject.h"
#include "engine/ui/Text.h"
#include "game/core/EventDispatcher.h"
#include "game/modes/GameController.h"
#include "game/modes/ModeServices.h"
#include "game/progress/GameManager.h"

namespace game {
namespace {

void SetActive(engine::GameObject* screen, bool on) {
    if (screen != nullptr) screen->SetActive(on);
}

void Show(engine::Text* label, int32_t value) {
    if (label != nullptr) label->text = std::to_string(value);
}

}  // namespace

void UIManager::Start() {
    ins = this;
    RefreshBalances();
}

void UIManager::OnEnable() {
    RefreshBalances();
}

void UIManager::OnDestroy() {
    // Clears the pointer only if it is still this one, so a late destruction cannot wipe out an
    // instance that started in the meantime.
    if (ins == this) ins = nullptr;
}

void UIManager::RefreshBalances() {
    // Without a progress store the labels keep the text they have.
    if (GameManager::ins == nullptr) return;
    ChangeCoin(GameManager::ins->GetCoin());
    ChangeGem(GameManager::ins->GetGem());
}

void UIManager::ShowDefaults() {
    // The menu canvas never goes off, so the home page coming back counts as activation.
    RefreshBalances();
    SetActive(homePageUI, true);
    for (engine::GameObject* panel : {mapChoose, centerHome, settingUI, campaignMode, characterUI,
                                      inventoryUI, shopUI, dailyQuest, freeRewardUI, bossMode})
        SetActive(panel, false);
}

void UIManager::ShowMainPage() {
    ShowDefaults();
    SetActive(centerHome, true);
    SetActive(mapChoose, true);
}

void UIManager::ShowInventory() {
    ShowDefaults();
    SetActive(centerHome, true);
    SetActive(inventoryUI, true);
}

void UIManager::ShowCharacterUI() {
    ShowDefaults();
    SetActive(centerHome, true);
    SetActive(characterUI, true);
}

void UIManager::ShowShop() {
    ShowDefaults();
    SetActive(shopUI, true);
}

void UIManager::ShowCampaignStage() {
    ShowDefaults();
    SetActive(campaignMode, true);
}

void UIManager::ShowBossStage() {
    ShowDefaults();
    SetActive(bossMode, true);
}

void UIManager::ShowDailyQuest() {
    ShowDefaults();
    SetActive(dailyQuest, true);
}

void UIManager::ShowFreeReward() {
    ShowDefaults();
    SetActive(freeRewardUI, true);
}

void UIManager::ShowSettings() {
    ShowDefaults();
    SetActive(settingUI, true);
}

void UIManager::ShowPlayUI() {
    // `ShowMainPage` turns the home page on through `ShowDefaults`, so the home page has to go off
    // after this call, not before it.
    ShowMainPage();
    SetActive(homePageUI, false);
    SetActive(onPlayUi, true);
}

void UIManager::ShowHomePage() {
    SetActive(onPlayUi, false);
    SetActive(homePageUI, true);
    ShowMainPage();
}

void UIManager::OnPlaySurvivalMode() {
    // A fight taken elsewhere leaves the screens and the mode here untouched.
    if (ModeServices::FightStartedElsewhere(FightRequest::Survival())) return;
    ShowDefaults();
    // The mode is set before the fight screen goes on and before the event is posted, so whatever
    // reacts to either already finds `Survival`.
    if (GameController::ins != nullptr) GameController::ins->mode = GameMode::Survival;
    SetActive(homePageUI, false);
    SetActive(onPlayUi, true);
    SetActive(survivalMode, true);
    EventDispatcher::Instance().PostEvent(EventID::OnPlaySurvivalMode);
}

void UIManager::OnPlayCampaign(const void*) {
    ShowPlayUI();
}

void UIManager::ShowHowToPlay() {
    SetActive(howToPlayUI, true);
}

void UIManager::HideHowToPlay() {
    SetActive(howToPlayUI, false);
}

void UIManager::AskQuit() {
    SetActive(quitUI, true);
}

void UIManager::CloseQuit() {
    SetActive(quitUI, false);
}

void UIManager::ShowTraining() {
    // Calling an empty `std::function` throws, hence the test here and in the two methods below.
    if (onTraining) onTraining();
}

void UIManager::ShowControls() {
    if (onControls) onControls();
}

void UIManager::ShowAdsTest() {
    if (onAdsTest) onAdsTest();
}

void UIManager::ChangeCoin(int32_t value) {
    Show(playerCoinTxt, value);
}

void UIManager::ChangeGem(int32_t value) {
    Show(playerGemTxt, value);
}

void UIManager::AddCoin(int32_t coin) {
    if (GameManager::ins == nullptr) return;
    GameManager::ins->SetCoin(GameManager::ins->GetCoin() + coin);
    // Reads the balance back instead of reusing the sum, so the label shows what the store really
    // holds.
    ChangeCoin(GameManager::ins->GetCoin());
}

void UIManager::Test() {
    AddCoin(60000);
    // The stored level is a 0-based index, so the last level is the count less one.
    if (GameManager::ins != nullptr)
        GameManager::ins->SetMaxCampaignLevelPass(GameManager::CAMPAIGN_LEVEL_COUNT - 1);
}

}  // namespace game
