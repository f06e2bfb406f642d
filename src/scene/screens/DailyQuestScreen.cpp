/*
 * Turns the quest table into a two-column panel and ties it to its controller. The controller gets
 * its pictures and the close button first, then one pass over the table builds the rows; row and
 * controller keep pointers to each other, so either side can reach the other later. Texts that
 * depend on progress start empty here. The scene, the UI manager, its quest root and the quest
 * table must all be set beforehand, as none is checked.
 */
#include "scene/screens/DailyQuestScreen.h"

#include <string>

#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/quests/DailyQuestController.h"
#include "game/quests/DailyQuestItem.h"
#include "game/quests/DayChange.h"
#include "game/quests/QuestContent.h"
#include "game/ui/UIManager.h"
#include "scene/fight/FightWidgets.h"
#include "scene/screens/RewardWidgets.h"

namespace game {
namespace {

using engine::UiColour;

constexpr UiColour kRow{0.17f, 0.19f, 0.26f, 1};
constexpr UiColour kHint{0.7f, 0.74f, 0.82f, 1};
constexpr UiColour kDone{0.45f, 0.85f, 0.5f, 1};
constexpr engine::Vector2 kCard{1800, 960};
constexpr int kRowsPerColumn = 5;

void BuildRow(engine::Scene& s, engine::GameObject& card, DailyQuestController& panel,
              const DailyQuestRow& quest, int index) {
    // Indices 0 to 4 fill the left column downwards, later ones the right: index 7 lands at x
    // 0.74, y 0.2 + 2 * 0.14 = 0.48. The grid holds ten, since index 10 would get the place of
    // index 5.
    const float x = index < kRowsPerColumn ? 0.26f : 0.74f;
    const float y = 0.2f + static_cast<float>(index % kRowsPerColumn) * 0.14f;
    engine::GameObject& o = Widget(s, card, ("Quest" + std::to_string(index)).c_str(), {x, y}, {860, 122});
    Panel(o, engine::Image::kRoundedRectangle, kRow, false);
    DailyQuestItem& row = o.AddComponent<DailyQuestItem>();
    row.index = index;
    row.type = quest.type;
    row.value = quest.value;
    row.panel = &panel;
    engine::Text& text = Label(s, o, "Description", {0.33f, 0.32f}, {520, 50}, quest.description.c_str(), 30);
    text.alignment = engine::Text::Alignment::Left;
    row.progressText = &Label(s, o, "Progress", {0.33f, 0.72f}, {520, 40}, "", 28, kHint);
    row.progressText->alignment = engine::Text::Alignment::Left;
    row.coin = &Panel(Widget(s, o, "Coin", {0.655f, 0.5f}, {44, 44}), engine::Image::kCircle, {}, false);
    row.valueText = &Label(s, o, "Value", {0.73f, 0.5f}, {90, 50}, "", 30);
    row.claimBtn = &CompactButton(s, o, "Claim", {0.89f, 0.5f}, {170, 76}, "CLAIM", row.btnImage);
    row.clamedTxt = &Label(s, o, "Claimed", {0.89f, 0.5f}, {170, 76}, "CLAIMED", 28, kDone).gameObject();
    // The marker has the claim button's exact place and size, so only one of them should show at a
    // time.
    row.clamedTxt->SetActive(false);
    panel.quests.push_back(&row);
}

}  // namespace

void BuildDailyQuestScreen(ScreenContext& context) {
    engine::Scene& s = *context.scene;
    engine::GameObject& root = *context.ui->dailyQuest;
    DailyQuestController& panel = root.AddComponent<DailyQuestController>();
    panel.canClaim = RewardLook::Claimable();
    panel.i_Gold = RewardLook::Coin();
    panel.i_Gem = RewardLook::Gem();
    engine::GameObject& card = RewardPanel(s, root, "DAILY QUESTS", kCard, panel.closeBtn);
    for (size_t i = 0; i < context.quests->quests.quests.size(); ++i)
        BuildRow(s, card, panel, context.quests->quests.quests[i], static_cast<int>(i));

    // Made without a parent, so switching the quest panel off does not switch the watch off too.
    DayWatch& watch = s.CreateGameObject("DayWatch").AddComponent<DayWatch>();
    watch.dailyQuest = context.ui->dailyQuest;
    watch.freeReward = context.ui->freeRewardUI;
}

}  // namespace game
