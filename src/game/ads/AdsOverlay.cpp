/*
 * Mirrors the state of the local ads services onto scene objects once a frame. LateUpdate asks the
 * services what is showing, switches the video, full-screen and banner roots to match, and fills
 * in their texts. While a video plays, ShowVideo derives the lit key, the progress bar and the
 * countdown from the video's elapsed time. Scene references are mostly optional: a null one is
 * skipped.
 */
#include "game/ads/AdsOverlay.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/scene/GameObject.h"
#include "engine/scene/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/ads/LocalAds.h"
#include "game/equipment/GraphicAnimationShow.h"
#include "game/input/KeyBindings.h"

namespace game {
namespace {

constexpr engine::UiColour kKeyIdle{0.18f, 0.2f, 0.27f, 1};
constexpr engine::UiColour kKeyLit{0.98f, 0.75f, 0.2f, 1};

void Show(engine::GameObject* root, bool on) {
    if (root != nullptr && root->activeSelf() != on) root->SetActive(on);
}

}  // namespace

void AdsOverlay::LateUpdate() {
    if (ads == nullptr) return;
    const LocalRewardedVideo* video = ads->PlayingVideo();
    Show(videoRoot, video != nullptr);
    if (video != nullptr) ShowVideo(*video);
    const bool full = ads->admob.InterstitialShowing();
    Show(fullRoot, full);
    // The count is 1 for the first interstitial, hence the minus one; with 3 tips, the fourth
    // shows tips[0] again.
    if (full && fullTip != nullptr && !tips.empty())
        fullTip->text = tips[static_cast<size_t>(ads->admob.interstitialsShown() - 1) % tips.size()];
    // The banner gives way to a video or a full-screen ad and returns once they are gone.
    const bool banner = ads->admob.BannerShown() && video == nullptr && !full;
    // The goal is read when the strip appears and then once a second, not every frame (it reads
    // the progress store).
    goalAge_ += engine::Time::unscaledDeltaTime();
    // Must be read before Show switches the strip on at the end; that way the text is already
    // fresh in the frame it appears.
    const bool appears = bannerRoot != nullptr && !bannerRoot->activeSelf();
    if (banner && (appears || goalAge_ >= kGoalSeconds) && bannerText != nullptr && nextGoal) {
        bannerText->text = nextGoal();
        goalAge_ = 0;
    }
    Show(bannerRoot, banner);
}

void AdsOverlay::ShowVideo(const LocalRewardedVideo& video) {
    // The start count is compared as well as the address, because the same video object can be
    // played again. Resetting the pass to -1 makes pass 0 count as new, so the fighter starts at
    // once.
    if (&video != video_ || video.started() != videoNumber_) {
        video_ = &video;
        videoNumber_ = video.started();
        ++videosShown_;
        playedPass_ = -1;
    }
    const ComboDemo* demo =
        demos.empty() ? nullptr : &demos[static_cast<size_t>(videosShown_ - 1) % demos.size()];
    if (videoTitle != nullptr) videoTitle->text = demo != nullptr ? "COMBO:  " + demo->name : "COMBO";
    const size_t keys = demo != nullptr ? demo->commands.size() : 0;
    // The keys light one after another, then all go dark for a beat before the next pass; the
    // fighter starts the combo with each pass.
    const auto step = static_cast<size_t>(video.elapsed() / kKeySeconds);
    // One extra step per pass is the dark beat. With 3 keys, steps 0 to 2 light keys 0 to 2, step
    // 3 matches no key, and step 4 begins pass 1 with key 0. The extra step also keeps the divisor
    // above zero when there is no demo.
    const size_t lit = step % (keys + 1);
    const auto pass = static_cast<int32_t>(step / (keys + 1));
    // This runs every frame, so the pass number is remembered to start the combo once per pass
    // rather than restart it constantly.
    if (fighter != nullptr && demo != nullptr && pass != playedPass_) {
        playedPass_ = pass;
        fighter->ShowAnimation(demo->commands);
    }
    // Boxes beyond the demo's keys are switched off, and keys beyond the boxes are not shown.
    // Three keys sit at -1, 0 and +1 pitch from the centre.
    for (size_t i = 0; i < keyBoxes.size(); ++i) {
        const bool used = i < keys;
        keyBoxes[i]->gameObject().SetActive(used);
        // Past this point `demo` is not null, since without one `keys` is 0 and no box is in use.
        if (!used) continue;
        // The keys in use sit centred on `keysCentreX`, `kKeyPitch` of the card's width apart.
        if (auto* rect = keyBoxes[i]->gameObject().GetComponent<engine::RectTransform>())
            rect->SetAnchor(
                {keysCentreX + (static_cast<float>(i) - static_cast<float>(keys - 1) / 2) * kKeyPitch,
                 rect->anchorMin.y});
        keyBoxes[i]->SetColour(i == lit ? kKeyLit : kKeyIdle);
        if (i < keyLabels.size()) keyLabels[i]->text = KeyBindings::Current().Glyph(demo->commands[i]);
    }
    // The lower bound keeps the fill division valid for a video of zero length.
    const float length = std::max(video.seconds, 0.001f);
    if (progress != nullptr) progress->SetFillAmount(video.elapsed() / length);
    if (countdown != nullptr) {
        // Rounded up, so 4.2 s left reads 5 and 0 appears only when the time is over.
        const int left = static_cast<int>(std::ceil(std::max(length - video.elapsed(), 0.0f)));
        countdown->text = "Reward in " + std::to_string(left) + " s";
    }
}

}  // namespace game
