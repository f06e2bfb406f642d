/*
 * Builds the start-up page and the one clip that times it: the bar fills over the whole duration
 * while the title fades in. The tracks find their widgets by name under the page, so names and
 * paths must change together.
 */
#include "scene/screens/LoadingPageScreen.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/ui/ClipPlayer.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/ui/LoadingPage.h"
#include "game/ui/UIManager.h"
#include "scene/fight/FightWidgets.h"
#include "scene/screens/ScreenWidgets.h"

namespace game {

void BuildLoadingPageScreen(ScreenContext& c) {
    engine::Scene& s = *c.scene;
    engine::GameObject& page = *c.ui->loadingPage;
    Panel(page, engine::Image::kRectangle, ScreenPalette::kInk, true);
    Panel(Widget(s, page, "Sun", {0.5f, 0.42f}, {620, 620}), engine::Image::kCircle, {1, 0.82f, 0.25f, 0.1f},
          false);
    ScreenText(s, page, "Title", {0.5f, 0.4f}, {1400, 200}, "CLASHBORN", 180, ScreenPalette::kGold);
    ScreenText(s, page, "Tagline", {0.5f, 0.55f}, {1400, 70}, "one fighter, one rival, no mercy", 44,
               ScreenPalette::kMuted);
    engine::GameObject& trough =
        OutlinedBox(s, page, "Progress", {0.5f, 0.72f}, {900, 60}, ScreenPalette::kPanel);
    engine::GameObject& bar = Widget(s, trough, "Bar", {0, 0.5f}, {880, 40});
    // The pivot is on the left edge, so scaling in x grows the bar to the right instead of from
    // its middle. At full scale its 880 pixels leave 10 at each end of the 900-pixel trough.
    auto* rect = bar.GetComponent<engine::RectTransform>();
    rect->pivot = {0, 0.5f};
    rect->anchoredPosition = {10, 0};
    Panel(bar, engine::Image::kRoundedRectangle, ScreenPalette::kGold, false);
    ScreenText(s, page, "Loading", {0.5f, 0.8f}, {600, 60}, "LOADING", 38, ScreenPalette::kText);

    auto& clips = page.AddComponent<engine::ClipPlayer>();
    clips.useUnscaledTime = true;
    engine::UiClip clip{LoadingPage::AnimName, kStartLoadingSeconds, {}};
    // Starts at 2 percent, about 18 pixels, so a sliver shows at once, and reaches full width
    // exactly when the clip ends.
    clip.tracks.push_back({"Progress/Bar",
                           engine::UiClip::Property::ScaleX,
                           {{0, 0.02f, engine::Ease::EaseOut}, {kStartLoadingSeconds, 1}}});
    clip.tracks.push_back({"Title", engine::UiClip::Property::Alpha, {{0, 0}, {0.5f, 1}}});
    clips.AddClip(std::move(clip));
    // Added once the player holds its clip, and given the home page as the page to move on to.
    page.AddComponent<LoadingPage>().uiMain = c.ui->homePageUI;
}

}  // namespace game
