#include "app/ReplayViewer.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "app/SeenOnScreen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasWalker.h"
#include "engine/ui/Text.h"

#include "engine/input/Input.h"
#include "engine/platform/Random.h"
#include "engine/platform/TempFolder.h"
#include "game/replay/GameSceneRun.h"
#include "game/replay/ReplayFile.h"

namespace app {
namespace {

// A replay of the first ten seconds of a campaign match, watched in the viewer.
class ReplayViewerTest : public ::testing::Test {
  protected:
    void SetUp() override {
        engine::Random::Shared().Reseed(5);
        {
            game::test::GameSceneRun run;
            run.scene->SetRecordFights(true);
            run.scene->StartCampaign(3);
            run.Steps(
                600, [](game::ScriptedInput& input, long frame) { game::test::WalkAndStrike(input, frame); });
            ASSERT_TRUE(game::SaveReplay(file, run.scene->FinishRecording().value()));
        }
        engine::Input::Reset();
        std::string error;
        viewer = ReplayViewer::Create(file, error);
        ASSERT_NE(viewer, nullptr) << error;
    }
    void TearDown() override {
        viewer.reset();
        engine::Input::Reset();
    }
    long Played() const { return viewer->scene().replay().playedSteps(); }
    // A key pressed for one step and let go in the next (the viewer acts on the press).
    void Tap(engine::Key key) {
        engine::Input::SetKey(key, true);
        viewer->Step();
        engine::Input::SetKey(key, false);
        viewer->Step();
    }
    void Steps(int count) {
        for (int i = 0; i < count; ++i) viewer->Step();
    }

    engine::testing::TempFolder folder;
    std::string file = folder / "fight.replay";
    std::unique_ptr<ReplayViewer> viewer;
};

TEST_F(ReplayViewerTest, PausesStepsAndChangesSpeed) {
    Steps(10);
    EXPECT_EQ(Played(), 10);
    Tap(engine::Key::Space);
    ASSERT_TRUE(viewer->paused());
    Steps(10);
    EXPECT_EQ(Played(), 10) << "paused";
    Tap(engine::Key::Right);
    EXPECT_EQ(Played(), 11) << "one step while paused";
    Tap(engine::Key::Up);
    Tap(engine::Key::Up);
    Tap(engine::Key::Up);
    EXPECT_EQ(viewer->speed(), 4.0f) << "the fastest is 4x";
    Tap(engine::Key::Space);  // four steps in each of its two
    Steps(10);
    EXPECT_EQ(Played(), 11 + 8 + 40);
    for (int i = 0; i < 6; ++i) Tap(engine::Key::Down);
    EXPECT_EQ(viewer->speed(), 0.25f) << "the slowest is 0.25x";
    const long before = Played();  // the taps above played at the speeds they passed through
    Steps(8);
    EXPECT_EQ(Played(), before + 2);
    EXPECT_NE(viewer->status().find("speed 0.25x"), std::string::npos) << viewer->status();
}

TEST_F(ReplayViewerTest, PlaysToTheEndWithEveryStepMatched) {
    Tap(engine::Key::Up);
    Tap(engine::Key::Up);
    Steps(200);
    EXPECT_EQ(Played(), 600);
    EXPECT_NE(viewer->status().find("every step matched"), std::string::npos) << viewer->status();
}

struct StatusCase {
    const char* name;
    std::function<void(game::GameScene&)> start;
};

class ReplayStatusTest : public ::testing::TestWithParam<StatusCase> {};

// The viewer's status line hides nothing of the fight it shows: its letters overlap no other
// text or button on screen (bars, captions, result panels, the training room's side panels and
// buttons), from the first steps to the end of the replay.
TEST_P(ReplayStatusTest, ItsLettersLieClearOfEverythingElseShown) {
    engine::testing::TempFolder folder;
    const std::string file = folder / "fight.replay";
    engine::Random::Shared().Reseed(5);
    {
        game::test::GameSceneRun run;
        run.scene->SetRecordFights(true);
        GetParam().start(*run.scene);
        run.Steps(900,
                  [](game::ScriptedInput& input, long frame) { game::test::WalkAndStrike(input, frame); });
        ASSERT_TRUE(game::SaveReplay(file, run.scene->FinishRecording().value()));
    }
    engine::Input::Reset();
    std::string error;
    std::unique_ptr<ReplayViewer> viewer = ReplayViewer::Create(file, error);
    ASSERT_NE(viewer, nullptr) << error;
    test::LetterWidths letters;
    ASSERT_TRUE(letters.ready());
    for (int checked = 0; checked < 3; ++checked) {
        for (int i = 0; i < 300; ++i) viewer->Step();
        std::vector<test::Seen> shown;
        for (const engine::Canvas* canvas :
             engine::CanvasWalker::CanvasesInDrawOrder(viewer->scene().live())) {
            test::SeenOnScreen seen(canvas->gameObject());
            engine::CanvasWalker::Walk(*canvas, seen);
            shown.insert(shown.end(), seen.texts.begin(), seen.texts.end());
            shown.insert(shown.end(), seen.buttons.begin(), seen.buttons.end());
        }
        const auto status = std::find_if(shown.begin(), shown.end(), [](const test::Seen& s) {
            return s.object->name() == "ReplayStatus";
        });
        ASSERT_NE(status, shown.end());
        const auto& text = *status->object->GetComponent<engine::Text>();
        const float width = letters.Width(text, status->scale);
        const engine::RectF drawn{status->rect.centre().x - width / 2,
                                  status->rect.centre().y - text.fontSize / 2, width, text.fontSize};
        for (const test::Seen& other : shown) {
            if (other.object == status->object) continue;
            EXPECT_FALSE(test::Overlap(drawn, other.rect))
                << "at step " << viewer->scene().replay().playedSteps() << " \"" << text.text << "\" covers "
                << other.path << " " << test::Describe(other.rect);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Fights, ReplayStatusTest,
                         ::testing::Values(StatusCase{"campaign",
                                                      [](game::GameScene& s) { s.StartCampaign(3); }},
                                           StatusCase{"training",
                                                      [](game::GameScene& s) {
                                                          s.StartTraining(1, game::DummyBehaviour::Random);
                                                      }}),
                         [](const auto& param) { return std::string(param.param.name); });

TEST(ReplayViewerRefusalTest, AFileThatCannotBePlayedIsRefusedBeforeAnyWindow) {
    engine::testing::TempFolder folder;
    std::string error;
    EXPECT_EQ(ReplayViewer::Create(folder / "missing.replay", error), nullptr);
    EXPECT_NE(error.find("missing.replay: cannot be read"), std::string::npos) << error;
}

}  // namespace
}  // namespace app
