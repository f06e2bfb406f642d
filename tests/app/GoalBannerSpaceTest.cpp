#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "app/ScreenNames.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasWalker.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/ads/AdsOverlay.h"
#include "game/ui/FocusNavigator.h"
#include "scene/screens/MenuSceneFixture.h"

namespace app {
namespace {

/// Canvas pixels of clear space every screen keeps above the goal banner.
constexpr float kClear = 16;
/// A widget this tall is a backdrop filling the picture: it lies under the banner by design, as
/// does a decoration the picture's foot cuts.
constexpr float kBackdropHeight = 1000;
constexpr float kPictureFoot = 1080;

/// The lowest widgets drawn under `root` (an image or a text that shows), clipped as drawn.
class LowestUnder : public engine::CanvasVisitor {
  public:
    explicit LowestUnder(const engine::GameObject& root) : root_(root) {}

    void Visit(engine::GameObject& object, const engine::WidgetLayout& layout) override {
        if (!Under(object) || !Shows(object)) return;
        engine::CanvasRect rect = layout.rect();
        if (rect.height >= kBackdropHeight || rect.yMax() > kPictureFoot) return;
        for (const engine::CanvasRect& clip : clips_) rect = engine::CanvasRect::Intersect(rect, clip);
        if (rect.empty()) return;
        if (rect.yMax() > bottom) {
            bottom = rect.yMax();
            lowest = object.name() + (object.parent() != nullptr ? " in " + object.parent()->name() : "");
        }
    }
    void PushClip(const engine::CanvasRect& rect) override { clips_.push_back(rect); }
    void PopClip() override { clips_.pop_back(); }

    float bottom = 0;
    std::string lowest;

  private:
    bool Under(const engine::GameObject& object) const {
        for (const engine::GameObject* at = &object; at != nullptr; at = at->parent())
            if (at == &root_) return true;
        return false;
    }
    static bool Shows(const engine::GameObject& object) {
        if (const auto* image = object.GetComponent<engine::Image>())
            return image->enabled() && image->colour().a > 0;
        const auto* text = object.GetComponent<engine::Text>();
        return text != nullptr && text->enabled() && !text->text.empty();
    }

    const engine::GameObject& root_;
    std::vector<engine::CanvasRect> clips_;
};

class GoalBannerSpaceTest : public game::testing::MenuSceneFixture,
                            public ::testing::WithParamInterface<const char*> {};

// Every screen the goal banner shows under keeps clear space above it: no row, card, button or
// text of the screen in front comes within `kClear` pixels of its top. The canvas is letterboxed
// into any window unchanged, so this holds at every window size.
TEST_P(GoalBannerSpaceTest, NothingOnTheScreenComesNearTheGoalBanner) {
    Seconds(3);  // past the loading page
    ASSERT_TRUE(OpenScreen(ui(), GetParam()));
    Seconds(1);
    const auto* overlay = game->live().FindObjectOfType<game::AdsOverlay>();
    ASSERT_NE(overlay, nullptr);
    ASSERT_TRUE(overlay->bannerRoot->activeInHierarchy()) << "the banner shows under " << GetParam();
    const float bannerTop = overlay->bannerRoot->GetComponent<engine::RectTransform>()->canvasRect().y;
    const engine::GameObject* screen = game->screens().navigator->ActiveScreen();
    ASSERT_NE(screen, nullptr);
    LowestUnder lowest(*screen);
    for (const engine::Canvas* canvas : engine::CanvasWalker::CanvasesInDrawOrder(game->live()))
        engine::CanvasWalker::Walk(*canvas, lowest);
    EXPECT_LE(lowest.bottom, bannerTop - kClear) << screen->name() << ": " << lowest.lowest << " ends at "
                                                 << lowest.bottom << ", the banner starts at " << bannerTop;
}

INSTANTIATE_TEST_SUITE_P(Screens, GoalBannerSpaceTest,
                         ::testing::Values("home", "character", "inventory", "shop", "quests", "freerewards",
                                           "settings", "controls", "campaign", "levelmap", "bosses",
                                           "howtoplay"),
                         [](const auto& param) { return std::string(param.param); });

}  // namespace
}  // namespace app
