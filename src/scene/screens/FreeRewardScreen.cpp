/*
 * Lays the free rewards out as a row of cards and hands the controller what it needs to run them:
 * pictures, time thresholds, the close button and the cards themselves. The thresholds are copied
 * before the day's play-time cap is taken from the last of them, so that order must stay. The
 * progress store is written to here, so it has to exist along with the UI manager and the reward
 * table.
 */
#include "scene/screens/FreeRewardScreen.h"

#include <algorithm>
#include <string>

#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/progress/GameManager.h"
#include "game/quests/FreeRewardController.h"
#include "game/quests/FreeRewardItem.h"
#include "game/quests/QuestContent.h"
#include "game/ui/UIManager.h"
#include "scene/fight/FightWidgets.h"
#include "scene/screens/RewardWidgets.h"

namespace game {
namespace {

using engine::UiColour;

constexpr UiColour kRow{0.17f, 0.19f, 0.26f, 1};
constexpr UiColour kHint{0.7f, 0.74f, 0.82f, 1};
constexpr engine::Vector2 kCard{1700, 860};

void BuildCard(engine::Scene& s, engine::GameObject& card, FreeRewardController& panel,
               const FreeRewardRow& reward, int position) {
    // Five cards fit: positions 0 to 4 give x 0.14 to 0.86, even about the centre, while a sixth
    // would be centred at 1.04, beyond the edge. The step is 306 units on a card 1700 wide, so
    // neighbours 280 wide stand 26 apart.
    const float x = 0.14f + static_cast<float>(position) * 0.18f;
    engine::GameObject& o =
        Widget(s, card, ("Reward" + std::to_string(position)).c_str(), {x, 0.5f}, {280, 520});
    Panel(o, engine::Image::kRoundedRectangle, kRow, false);
    FreeRewardItem& row = o.AddComponent<FreeRewardItem>();
    // Ids count from 1, positions from 0.
    row.id = position + 1;
    row.type = reward.type;
    row.value = reward.value;
    row.panel = &panel;
    row.indexText = &Label(s, o, "Number", {0.5f, 0.12f}, {200, 60}, "", 48, kHint);
    row.moneyIcon =
        &Panel(Widget(s, o, "Icon", {0.5f, 0.34f}, {110, 110}), engine::Image::kCircle, {}, false);
    row.valueText = &Label(s, o, "Value", {0.5f, 0.54f}, {240, 60}, "", 48);
    row.rewardBtn = &CompactButton(s, o, "Watch", {0.5f, 0.83f}, {230, 90}, "WATCH", row.btnImage);
    // Lies exactly over the button and starts empty, so it hides nothing until a text is set.
    row.countDownText = &Label(s, o, "Wait", {0.5f, 0.83f}, {230, 90}, "", 44, kHint);
    // Both lists grow together, so one index means the same card in either.
    panel.items.push_back(&row);
    panel.timeCountTexts.push_back(row.countDownText);
}

}  // namespace

void BuildFreeRewardScreen(ScreenContext& context) {
    engine::Scene& s = *context.scene;
    engine::GameObject& root = *context.ui->freeRewardUI;
    FreeRewardController& panel = root.AddComponent<FreeRewardController>();
    panel.CanGetIm = RewardLook::Claimable();
    panel.goldIm = RewardLook::Coin();
    panel.gemIm = RewardLook::Gem();
    const FreeRewardData& rewards = context.quests->rewards;
    // Copies only as many thresholds as both sides hold; if the table is shorter, the rest of the
    // panel's array keeps its initial values.
    std::copy_n(rewards.t.begin(), std::min(rewards.t.size(), panel.t.size()), panel.t.begin());
    engine::GameObject& card = RewardPanel(s, root, "FREE REWARDS", kCard, panel.closeBtn);
    Label(s, card, "Hint", {0.5f, 0.16f}, {1500, 50},
          "Watch a short video for each reward; play to unlock the next", 32, kHint);
    for (size_t i = 0; i < rewards.rewards.size(); ++i)
        BuildCard(s, card, panel, rewards.rewards[i], static_cast<int>(i));
    // The store's cap of the day's counted play time is the last reward's threshold.
    context.progress->maxTime = panel.Threshold(static_cast<int32_t>(panel.t.size()) - 1);
}

}  // namespace game
