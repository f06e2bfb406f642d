/*
 * Maps the names taken on the command line to what they open. Menu screens sit in a table of
 * functions that drive the UIManager, result pictures in a table of fight settings, and the
 * loading and pause names are constants on their own. The list of names and the name check cover
 * all of these, while OpenScreen acts on the first table alone, so its caller must handle the
 * rest.
 */
#include "app/ScreenNames.h"

#include <array>
#include <string>

#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "game/modes/LevelMap.h"
#include "game/modes/StageSelection.h"
#include "game/modes/TrainingDummy.h"
#include "game/ui/UIManager.h"

namespace app {
namespace {

using game::DummyBehaviour;
using game::UIManager;

struct NamedScreen {
    std::string_view name;
    // A plain function pointer: lambdas without captures convert to it, which lets the table be
    // constexpr.
    void (*open)(UIManager&);
};

// The size must match the entries. A missing one would leave an empty name with a null function,
// which OpenScreen would call for an empty name.
constexpr std::array<NamedScreen, 16> kScreens{{
    {"home", [](UIManager& ui) { ui.ShowHomePage(); }},
    {"character", [](UIManager& ui) { ui.ShowCharacterUI(); }},
    {"inventory", [](UIManager& ui) { ui.ShowInventory(); }},
    {"shop", [](UIManager& ui) { ui.ShowShop(); }},
    {"quests", [](UIManager& ui) { ui.ShowDailyQuest(); }},
    {"freerewards", [](UIManager& ui) { ui.ShowFreeReward(); }},
    {"settings", [](UIManager& ui) { ui.ShowSettings(); }},
    {"campaign", [](UIManager& ui) { ui.ShowCampaignStage(); }},
    {"bosses", [](UIManager& ui) { ui.ShowBossStage(); }},
    // The first stage's level map, as its card on the stage list opens it.
    {"levelmap",
     [](UIManager& ui) {
         ui.ShowCampaignStage();
         // The stage list must be shown first, then gives way to the map of stage 0. Each
         // singleton is tested because it may not exist.
         if (game::ShowStage::ins != nullptr) game::ShowStage::ins->HideStageMap(0);
         if (game::ShowLevel::ins != nullptr) game::ShowLevel::ins->ShowLevelMap(0);
     }},
    {"controls",
     [](UIManager& ui) {
         ui.ShowSettings();
         if (ui.onControls) ui.onControls();
     }},
    {"howtoplay",
     [](UIManager& ui) {
         ui.ShowHomePage();
         ui.ShowHowToPlay();
     }},
    {"quit",
     [](UIManager& ui) {
         ui.ShowHomePage();
         ui.AskQuit();
     }},
    {"training",
     [](UIManager& ui) {
         ui.ShowHomePage();
         ui.ShowTraining();
     }},
    // The training room's fight against the random dummy, as its START button begins it.
    {"trainingfight",
     [](UIManager& ui) {
         ui.ShowHomePage();
         ui.ShowTraining();
         // The buttons are found by path, ending in the behaviour's enum value: if Random were 3,
         // the path would be "TrainingUI/Behaviour3". A button that is not found is skipped, so
         // renaming one makes this entry do less without an error.
         const std::string random =
             "TrainingUI/Behaviour" + std::to_string(static_cast<int>(DummyBehaviour::Random));
         if (engine::GameObject* button = ui.gameObject().Find(random))
             button->GetComponent<engine::Button>()->Click();
         // Clicked after the behaviour, so the choice is in place when the fight begins.
         if (engine::GameObject* start = ui.gameObject().Find("TrainingUI/StartButton"))
             start->GetComponent<engine::Button>()->Click();
     }},
    {"adstest",
     [](UIManager& ui) {
         ui.ShowSettings();
         ui.ShowAdsTest();
     }},
}};

// Survival has only a losing picture.
constexpr std::array<ResultPicture, 5> kResults{{
    {"campaignwin", game::GameMode::Campaign, true},
    {"campaignlose", game::GameMode::Campaign, false},
    {"bosswin", game::GameMode::BossMode, true},
    {"bosslose", game::GameMode::BossMode, false},
    {"survivallose", game::GameMode::Survival, false},
}};

}  // namespace

// Returns a copy, so the caller holds no reference into the table.
std::optional<ResultPicture> ResultPictureNamed(std::string_view name) {
    for (const ResultPicture& picture : kResults)
        if (picture.name == name) return picture;
    return std::nullopt;
}

std::string ScreenNameList() {
    std::string list;
    for (const NamedScreen& screen : kScreens) list += std::string(screen.name) + ", ";
    for (const ResultPicture& picture : kResults) list += std::string(picture.name) + ", ";
    // The two constants close the list, so no separator is left at its end.
    return list + std::string(kLoadingScreen) + ", " + std::string(kPauseScreen);
}

bool IsScreenName(std::string_view name) {
    if (name == kPauseScreen || name == kLoadingScreen || ResultPictureNamed(name)) return true;
    for (const NamedScreen& screen : kScreens)
        if (screen.name == name) return true;
    return false;
}

// Names are matched exactly, case included. A result picture's name also gives false, although
// IsScreenName accepts it.
bool OpenScreen(UIManager& ui, std::string_view name) {
    for (const NamedScreen& screen : kScreens)
        if (screen.name == name) {
            screen.open(ui);
            return true;
        }
    return false;
}

}  // namespace app
