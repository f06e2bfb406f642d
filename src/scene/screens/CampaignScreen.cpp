/*
 * Builds the campaign's stage list and level map as two backdrops under one root, with the reward
 * popup inside the level map. Their controllers, `ShowStage` and `ShowLevel`, sit on the root and
 * not on the maps, so hiding a map does not deactivate its controller. The level map and the popup
 * start hidden, leaving the stage list in view. The list is linked to the level controller once
 * both are built.
 */
#include "scene/screens/CampaignScreen.h"

#include <string>

#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/modes/LevelMap.h"
#include "game/modes/StageSelection.h"
#include "game/progress/GameManager.h"
#include "game/ui/FocusNavigator.h"
#include "game/ui/UIManager.h"
#include "scene/fight/FightWidgets.h"
#include "scene/screens/ScreenWidgets.h"

namespace game {
namespace {

constexpr engine::Vector2 kStageSize{860, 74};
constexpr engine::Vector2 kLevelSize{320, 196};
constexpr int32_t kLevelColumns = 5;

engine::Image& Picture(engine::Scene& s, engine::GameObject& parent, const char* name, engine::Vector2 anchor,
                       engine::Vector2 size, const char* sprite) {
    // White leaves the sprite's own colours unchanged.
    return Panel(Widget(s, parent, name, anchor, size), sprite, {1, 1, 1, 1}, false);
}

StageChildUI& StageEntry(engine::Scene& s, engine::GameObject& row, const char* name, float x) {
    engine::Image& face = Card(s, row, name, {x, 0.5f}, kStageSize, ScreenPalette::kPanel);
    engine::GameObject& o = face.gameObject();
    StageChildUI& entry = o.AddComponent<StageChildUI>();
    entry.frame = &face;
    entry.btnStage = o.GetComponent<engine::Button>();
    entry.stageIcon = &Picture(s, o, "Icon", {0.06f, 0.5f}, {64, 64}, "");
    // In an 860-unit entry the icon spans about 20 to 84, this label 101 to 621 and the lock 775
    // to 825, so a wider label soon runs into one of them.
    entry.stageName = &Label(s, o, "Name", {0.42f, 0.5f}, {520, 60}, "Stage", 44);
    // Names of different lengths then start at the same x.
    entry.stageName->alignment = engine::Text::Alignment::Left;
    entry.lockIcon = &Picture(s, o, "Lock", {0.93f, 0.5f}, {50, 50}, "lock");
    return entry;
}

ShowStage& StageList(engine::Scene& s, engine::GameObject& root) {
    engine::GameObject& map = Backdrop(s, root, CampaignScreenNames::kStageMap, "CAMPAIGN");
    ShowStage& list = root.AddComponent<ShowStage>();
    list.stageMap = &map;
    list.content = &map;
    for (int32_t r = 0; r < ShowStage::kRows; ++r) {
        // On a map 1080 units high, rows are about 86 apart, which leaves some 12 units between
        // the 74-unit entries.
        engine::GameObject& row =
            Widget(s, map, "StageRow", {0.5f, 0.16f + 0.08f * static_cast<float>(r)}, {1800, kStageSize.y});
        StageUI& stageRow = row.AddComponent<StageUI>();
        // Two entries share each row. At 0.25 and 0.75 of 1800 units they span 20 to 880 and 920
        // to 1780, a gap of 40.
        stageRow.child1 = &StageEntry(s, row, "Stage", 0.25f);
        stageRow.child2 = &StageEntry(s, row, "Stage", 0.75f);
        list.items.push_back(&stageRow);
    }
    BackButton(s, map, [] {
        if (UIManager::ins != nullptr) UIManager::ins->ShowMainPage();
    });
    return list;
}

CampaignLV& LevelEntry(engine::Scene& s, engine::GameObject& map, int32_t i) {
    // The remainder picks the column and the quotient the row: level 7 gives column 2 and row 1,
    // so x = 0.5 and y = 0.438.
    const float x = 0.14f + 0.18f * static_cast<float>(i % kLevelColumns);
    // Four rows between the top bar and the goal bar along the bottom.
    const float y = 0.25f + 0.188f * static_cast<float>(i / kLevelColumns);
    engine::Image& face = Card(s, map, "Level", {x, y}, kLevelSize, ScreenPalette::kPanel);
    engine::GameObject& o = face.gameObject();
    CampaignLV& level = o.AddComponent<CampaignLV>();
    level.playBtn = o.GetComponent<engine::Button>();
    level.image = &Picture(s, o, "Icon", {0.5f, 0.42f}, {104, 104}, "");
    level.levelText = &Label(s, o, "Number", {0.5f, 0.86f}, {200, 44}, "1", 36);
    level.star1 = &Picture(s, o, "Star1", {0.2f, 0.16f}, {48, 48}, "starLit");
    // The middle star is larger and slightly higher than its neighbours, since a smaller y is
    // nearer the top.
    level.star2 = &Picture(s, o, "Star2", {0.5f, 0.12f}, {56, 56}, "starLit");
    level.star3 = &Picture(s, o, "Star3", {0.8f, 0.16f}, {48, 48}, "starLit");
    // Shares its centre with the level's icon.
    level.lockImage = &Picture(s, o, "Lock", {0.5f, 0.42f}, {72, 72}, "lock");
    return level;
}

StageReward& RewardPopup(engine::Scene& s, engine::GameObject& map) {
    engine::GameObject& popup = Widget(s, map, CampaignScreenNames::kRewardPopup, {0.5f, 0.5f}, {1920, 1080});
    // Replaces the fixed size given above, so the dimming layer follows the map's own extent.
    popup.GetComponent<engine::RectTransform>()->Stretch();
    Panel(popup, engine::Image::kRectangle, {0, 0, 0, 0.6f}, true);
    // The button covers the whole popup, so a press anywhere on it counts.
    popup.AddComponent<engine::Button>();
    engine::Image& face = Card(s, popup, "Card", {0.5f, 0.5f}, {900, 520}, ScreenPalette::kPanel);
    // Lets presses on the card through to the popup's button behind it; otherwise the card would
    // swallow them.
    face.raycastTarget = false;
    Label(s, face.gameObject(), "Title", {0.5f, 0.15f}, {800, 90}, "STAGE REWARD", 64, ScreenPalette::kGold);
    StageReward& reward = popup.AddComponent<StageReward>();
    Label(s, face.gameObject(), "CoinLabel", {0.3f, 0.45f}, {300, 70}, "COINS", 48);
    reward.coinValue =
        &Label(s, face.gameObject(), "Coins", {0.7f, 0.45f}, {300, 70}, "0", 48, ScreenPalette::kGold);
    Label(s, face.gameObject(), "GemLabel", {0.3f, 0.65f}, {300, 70}, "GEMS", 48);
    reward.gemValue =
        &Label(s, face.gameObject(), "Gems", {0.7f, 0.65f}, {300, 70}, "0", 48, {0.5f, 0.85f, 1, 1});
    Label(s, face.gameObject(), "Hint", {0.5f, 0.88f}, {800, 50}, "press to close", 34);
    reward.data = StageRewardData::Load();
    popup.SetActive(false);
    return reward;
}

ShowLevel& LevelMap(engine::Scene& s, engine::GameObject& root) {
    engine::GameObject& map = Backdrop(s, root, CampaignScreenNames::kLevelMap, "");
    ShowLevel& levels = root.AddComponent<ShowLevel>();
    levels.levelMap = &map;
    // Added in index order, so a position in `levels` is the level's 0-based place within the
    // stage.
    for (int32_t i = 0; i < GameManager::LEVELS_PER_STAGE; ++i)
        levels.levels.push_back(&LevelEntry(s, map, i));
    levels.stageTitle = &Label(s, map, "StageTitle", {0.36f, 0.06f}, {420, 90}, "STAGE 1", 64);
    levels.stageStarText =
        &Label(s, map, "StageStars", {0.6f, 0.07f}, {500, 110}, "0/45", 40, ScreenPalette::kGold);
    AddButton(s, map, CampaignScreenNames::kRewardButton, {0.85f, 0.07f}, "CLAIM", ScreenPalette::kGo, [] {});
    // The button is made with an empty action and handed to `ShowLevel`, along with its face,
    // caption and two colours, so that component can restyle it.
    levels.reward = ButtonUnder(map, CampaignScreenNames::kRewardButton);
    levels.rewardFace = levels.reward->gameObject().GetComponent<engine::Image>();
    // Needs the button to have a child called "Caption"; renaming that child would break this
    // lookup.
    levels.rewardCaption = levels.reward->gameObject().FindChild("Caption")->GetComponent<engine::Text>();
    levels.claimColour = ScreenPalette::kGo;
    levels.greyedColour = ScreenPalette::kDisabled;
    BackButton(s, map, [] {});
    // Unlike the stage list's back button, this one has no action of its own; `ShowLevel` receives
    // the button instead.
    levels.backBtn = ButtonUnder(map, "BackButton");
    // Built last, which makes it the map's last child, after the level cards and the top bar it
    // has to cover.
    levels.rewardPopup = &RewardPopup(s, map).gameObject();
    map.SetActive(false);
    return levels;
}

}  // namespace

void BuildCampaignScreen(ScreenContext& context) {
    engine::Scene& s = *context.scene;
    engine::GameObject& root = *context.ui->campaignMode;
    ShowStage& stages = StageList(s, root);
    ShowLevel& levels = LevelMap(s, root);
    // `levels` refers to a component on the root, not to a local object, so the navigator's
    // callback below may keep the reference after this function returns, for as long as the root
    // lives.
    stages.showLevel = &levels;
    // The level map covers the stage list: Esc goes back to the list, not to the home page.
    if (context.navigator != nullptr)
        context.navigator->AddScreen(*levels.levelMap, [&levels] { levels.Back(); });
}

}  // namespace game
