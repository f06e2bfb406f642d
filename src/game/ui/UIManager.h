#pragma once

// The screen roots of the one game scene and the switching between them, with the coin and gem
// labels of the home page. Every menu panel is a root object that `UIManager` switches on or off;
// at most one panel is on after any screen operation. A scene component reached through `ins`.

#include <cstdint>
#include <functional>

#include "engine/scene/Component.h"

namespace engine {
class GameObject;
class Text;
}  // namespace engine

namespace game {

class UIManager : public engine::ComponentOf<UIManager> {
  public:
    /// The single instance, set just before its first frame (null before and after).
    static inline UIManager* ins = nullptr;

    // Screen roots (scene references; any may be null in a scene that lacks the screen).
    engine::GameObject* mapChoose = nullptr;     ///< mode choice panel of the home page
    engine::GameObject* centerHome = nullptr;    ///< centre area of the home page
    engine::GameObject* settingUI = nullptr;     ///< settings panel
    engine::GameObject* campaignMode = nullptr;  ///< campaign stage and level selection
    engine::GameObject* characterUI = nullptr;   ///< character panel
    engine::GameObject* inventoryUI = nullptr;   ///< inventory screen
    engine::GameObject* shopUI = nullptr;        ///< shop screen (with its gem and pack pages)
    engine::GameObject* onPlayUi = nullptr;      ///< in-fight interface
    engine::GameObject* homePageUI = nullptr;    ///< home page root
    engine::GameObject* survivalMode = nullptr;  ///< survival mode root
    engine::GameObject* bossMode = nullptr;      ///< boss selection
    engine::GameObject* dailyQuest = nullptr;    ///< daily-quest panel
    engine::GameObject* freeRewardUI = nullptr;  ///< free-reward panel
    engine::GameObject* loadingPage = nullptr;   ///< start-up loading page (over everything)
    engine::GameObject* howToPlayUI = nullptr;   ///< key and combo help, over home or the pause panel
    engine::GameObject* quitUI = nullptr;        ///< "quit the game?" dialog
    engine::Text* playerCoinTxt = nullptr;       ///< coin balance label
    engine::Text* playerGemTxt = nullptr;        ///< gem balance label
    int32_t prizeInGame = 0;                     ///< a prize value kept for callers
    /// Entry points of screens built elsewhere: the training room (from the mode choice), the
    /// controls panel and the ads test screen (both from the settings). Their buttons stay greyed
    /// out while a hook is empty.
    std::function<void()> onTraining;
    std::function<void()> onControls;
    std::function<void()> onAdsTest;

    void Start() override;
    /// Every activation reads both balances from the progress store again.
    void OnEnable() override;
    void OnDestroy() override;

    // Screen operations; all but `ShowHomePage` and `ShowPlayUI` begin with `ShowDefaults`.
    /// The home page on (both balances read again from the store), every panel off; the fight
    /// screen and survival root stay as they are.
    void ShowDefaults();
    void ShowMainPage();
    void ShowInventory();
    void ShowCharacterUI();
    void ShowShop();
    void ShowCampaignStage();
    void ShowBossStage();
    void ShowDailyQuest();
    void ShowFreeReward();
    void ShowSettings();
    /// The main page, then the home page off and the fight screen on.
    void ShowPlayUI();
    /// The fight screen off and the home page on, then the main page.
    void ShowHomePage();
    /// Survival: the mode is set, the fight screen and survival root go on, and
    /// `OnPlaySurvivalMode` is posted.
    void OnPlaySurvivalMode();
    /// The same as `ShowPlayUI` (nothing calls it).
    void OnPlayCampaign(const void* data);

    // Overlays, shown over whatever screen is up and closed back to it.
    void ShowHowToPlay();
    void HideHowToPlay();
    /// The quit dialog (Esc on the home page, the home page's and pause panel's QUIT buttons).
    void AskQuit();
    void CloseQuit();
    /// Opens the training room, the controls panel or the ads test screen, when they are there.
    void ShowTraining();
    void ShowControls();
    void ShowAdsTest();

    // Currency labels.
    void ChangeCoin(int32_t value);
    void ChangeGem(int32_t value);
    /// Adds `coin` to the stored balance and shows the new one.
    void AddCoin(int32_t coin);
    /// Developer shortcut: 60,000 coins and every campaign level passed.
    void Test();
    void SetPrize(int32_t p) { prizeInGame = p; }
    int32_t GetPrize() const { return prizeInGame; }

  private:
    void RefreshBalances();
};

}  // namespace game
