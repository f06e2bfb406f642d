/*
 * Checks how the combo and critical labels react to posted events. The fixture builds the labels,
 * each with a clip player, and hands them to the component before the first frame. Tests then post
 * an event through the dispatcher and look at the text and at which clip is playing on which side.
 */
#include "game/combat/ShowComboUI.h"

#include <gtest/gtest.h>

#include "engine/scene/Scene.h"
#include "engine/scene/Time.h"
#include "engine/ui/ClipPlayer.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/EventDispatcher.h"

namespace game {
namespace {

class ShowComboUITest : public ::testing::Test {
  protected:
    ShowComboUITest() {
        engine::Time::Reset();
        ui = &live.CreateGameObject("Combo").AddComponent<ShowComboUI>();
        ui->playerComboTxt = &Widget<engine::Text>("PlayerCombo");
        ui->enemyComboTxt = &Widget<engine::Text>("EnemyCombo");
        ui->playerCritTxt = &Widget<engine::Text>("PlayerCrit");
        ui->enemyCritTxt = &Widget<engine::Text>("EnemyCrit");
        ui->playerHitIm = &Widget<engine::Image>("PlayerHit");
        ui->enemyHitIm = &Widget<engine::Image>("EnemyHit");
        // The fixture sets labels but no clip players; the component finds those itself, so the
        // labels must be complete before this frame.
        live.Frame(1.f / 60);
    }

    template <class W>
    W& Widget(const char* name) {
        engine::GameObject& object = live.CreateGameObject(name);
        engine::ClipPlayer& clips = object.AddComponent<engine::ClipPlayer>();
        // Every widget knows all four clips, so playing a wrong one shows up as the wrong name
        // rather than a missing clip.
        for (std::string_view clip :
             {ShowComboUI::pCrit, ShowComboUI::eCrit, ShowComboUI::newCombo, ShowComboUI::addCombo})
            clips.AddClip({std::string(clip), 1, {}});
        return object.AddComponent<W>();
    }

    static void Post(EventID id, const std::any& payload) {
        // std::any keeps the exact type, so callers must pass the type the listener casts to, such
        // as TempData for combos.
        EventDispatcher::Instance().PostEvent(id, payload);
    }

    engine::Scene live;
    EventDispatcher::SceneBinding binding{live};
    ShowComboUI* ui = nullptr;
};

TEST_F(ShowComboUITest, ANewCountPopsInAndACountAlreadyShownRestartsWithTheAddClip) {
    engine::Text& word = Widget<engine::Text>("PlayerHits");
    ui->playerHitsTxt = &word;
    Post(EventID::OnShowCombo, TempData{1, true});
    EXPECT_EQ(ui->playerComboTxt->text, "1");
    EXPECT_EQ(word.text, "HIT");
    EXPECT_TRUE(ui->pComboAnim->IsPlaying(ShowComboUI::newCombo));
    Post(EventID::OnShowCombo, TempData{2, true});  // while the badge is up
    EXPECT_EQ(ui->playerComboTxt->text, "2");
    EXPECT_EQ(word.text, "HITS");
    EXPECT_TRUE(ui->pComboAnim->IsPlaying(ShowComboUI::addCombo));
    EXPECT_FALSE(ui->eComboAnim->IsPlaying());
    // 90 frames are 1.5 s, after which a new count has to pop in again instead of restarting the
    // badge.
    for (int i = 0; i < 90; ++i) live.Frame(1.f / 60);  // the badge has gone
    Post(EventID::OnShowCombo, TempData{1, true});
    EXPECT_TRUE(ui->pComboAnim->IsPlaying(ShowComboUI::newCombo));
}

TEST_F(ShowComboUITest, CriticalLabelBySide) {
    // Any fighter but the player belongs on the enemy side, and the boss stands for that here.
    Post(EventID::OnShowCritical, CharacterType::Boss);
    EXPECT_TRUE(ui->eCritAnim->IsPlaying(ShowComboUI::eCrit));
    EXPECT_FALSE(ui->pCritAnim->IsPlaying());
    Post(EventID::OnShowCritical, CharacterType::Player);
    EXPECT_TRUE(ui->pCritAnim->IsPlaying(ShowComboUI::pCrit));
}

}  // namespace
}  // namespace game
