/*
 * Plays clips on a small widget tree, steps the scene frame by frame and reads the resulting pose
 * off the widgets. The fixture puts the player on a holder and adds one clip whose paths lead from
 * that holder to the label and its icon; a listener records the clips that end. The last two tests
 * need no scene: they read clips from JSON, sample a track directly and check that a faulty clip
 * is logged and skipped without losing its neighbours.
 */
#include "engine/ui/ClipPlayer.h"

#include <gtest/gtest.h>

#include "UiTestCanvas.h"
#include "engine/ui/Image.h"

namespace {

using engine::ClipPlayer;
using engine::Ease;
using engine::GameObject;
using engine::UiClip;
using P = UiClip::Property;

// At this step 30 frames make half a second and 60 frames the whole length of the pop-in clip.
constexpr float kFrame = 1 / 60.f;

// A one-second pop-in: scale 0 -> 1 on the label, its icon fading in, the label switched off at the end.
UiClip PopIn() {
    // A key's ease shapes the stretch from that key to the next. The icon's EaseIn therefore sits
    // on the key at time 0, and the step key holds the label active until time 1.
    return {"ShowNewCombo",
            1,
            {{"Label", P::ScaleX, {{0, 0, Ease::Linear}, {1, 1, Ease::Linear}}},
             {"Label/Icon", P::Alpha, {{0, 0, Ease::EaseIn}, {1, 1, Ease::Linear}}},
             {"Label", P::Active, {{0, 1, Ease::Step}, {1, 0, Ease::Step}}}}};
}

// The player sits on a holder that stays active while the clip switches the label off.
struct ClipFixture : uitest::UiTestCanvas {
    ClipFixture() {
        // The alpha track needs a graphic on the icon to act on.
        icon.AddComponent<engine::Image>();
        player.AddClip(PopIn());
        player.onClipEnd.AddListener([this](const std::string& clip) { ended.push_back(clip); });
    }
    void Run(int frames) {
        for (int i = 0; i < frames; ++i) scene.Frame(kFrame);
    }
    // Members are initialised in the order they are declared, so each parent has to stand before
    // its child, and all of them exist when the constructor's body runs.
    GameObject& holder = Widget("Holder", {0, 0, 100, 50});
    GameObject& label = Widget("Label", {0, 0, 100, 50}, &holder);
    GameObject& icon = Widget("Icon", {0, 0, 20, 20}, &label);
    ClipPlayer& player = holder.AddComponent<ClipPlayer>();
    std::vector<std::string> ended;
};

TEST(ClipPlayer, PlaysToItsEndAndFiresTheEndOnce) {
    ClipFixture ui;
    ASSERT_TRUE(ui.player.Play("ShowNewCombo"));
    EXPECT_FLOAT_EQ(ui.label.localScale().x, 0) << "the first pose shows at once";
    ui.Run(30);
    EXPECT_TRUE(ui.player.IsPlaying("ShowNewCombo"));
    EXPECT_NEAR(ui.label.localScale().x, 0.5f, 1e-4);
    // Ease-in squares the progress: halfway gives 0.5 * 0.5 = 0.25, while the linear scale above
    // stands at 0.5.
    EXPECT_NEAR(ui.icon.GetComponent<engine::Image>()->colour().a, 0.25f, 1e-4) << "ease-in at half time";
    EXPECT_TRUE(ui.label.activeSelf());
    ui.Run(30);
    EXPECT_FALSE(ui.player.IsPlaying());
    EXPECT_FLOAT_EQ(ui.label.localScale().x, 1);
    EXPECT_FALSE(ui.label.activeSelf()) << "the last key switches the label off";
    EXPECT_EQ(ui.ended, std::vector<std::string>{"ShowNewCombo"});
    ui.Run(60);
    EXPECT_EQ(ui.ended.size(), 1u) << "the end fires once";
}

TEST(ClipPlayer, ScaledClipsFreezeAtTimeScaleZeroUnscaledOnesRun) {
    for (const bool unscaled : {false, true}) {
        SCOPED_TRACE(unscaled ? "unscaled" : "scaled");
        ClipFixture ui;
        ui.player.useUnscaledTime = unscaled;
        // Play applies the pose at time 0 at once, so the scale is 0 before time is stopped.
        ui.player.Play("ShowNewCombo");
        engine::Time::SetTimeScale(0);
        // 90 frames are 1.5 seconds, well past the clip's end, so a clip still playing is one
        // whose time stands still.
        ui.Run(90);
        EXPECT_EQ(ui.player.IsPlaying(), !unscaled);
        EXPECT_EQ(ui.ended.size(), unscaled ? 1u : 0u);
        EXPECT_FLOAT_EQ(ui.label.localScale().x, unscaled ? 1 : 0);
    }
}

TEST(ClipPlayer, EndListenerMayPlayTheNextClip) {
    ClipFixture ui;
    ui.player.AddClip({"Idle", 0.5f, {{"Label", P::PositionX, {{0, 0}, {0.5f, 10}}}}});
    // The player has to finish with the old clip before it calls its listeners. If it cleared its
    // state afterwards, it would stop the clip started here.
    ui.player.onClipEnd.AddListener([&ui](const std::string& ended) {
        if (ended == "ShowNewCombo") ui.player.Play("Idle");
    });
    ui.player.Play("ShowNewCombo");
    ui.Run(60);
    EXPECT_TRUE(ui.player.IsPlaying("Idle"));
    // Idle lasts 0.5 seconds, so these 30 frames bring it to its last key at 10.
    ui.Run(30);
    EXPECT_EQ(ui.ended, (std::vector<std::string>{"ShowNewCombo", "Idle"}));
    EXPECT_FLOAT_EQ(ui.label.localPosition().x, 10);
}

TEST(ClipPlayer, UnknownClipsAndEmptyDurationsAreRefused) {
    ClipFixture ui;
    EXPECT_FALSE(ui.player.Play("Missing"));
    EXPECT_TRUE(engine::Log::Contains("clip 'Missing' not found on 'Holder'"));
    // A clip of zero length is refused when it is added, so it cannot be found or played later.
    EXPECT_FALSE(ui.player.AddClip({"Empty", 0, {}}));
    EXPECT_FALSE(ui.player.HasClip("Empty"));
}

TEST(UiClip, ReadsClipsFromJson) {
    const auto clips = UiClip::FromJson(R"({"clips": [{"name": "WaitToFight", "duration": 2, "tracks": [
        {"path": "Banner", "property": "positionY", "keys": [
            {"time": 0, "value": -300, "ease": "easeOut"}, {"time": 1, "value": 0, "ease": "linear"}]}]}]})",
                                        "ui/FightOverlay");
    ASSERT_EQ(clips.size(), 1u);
    EXPECT_EQ(clips[0].name, "WaitToFight");
    EXPECT_EQ(clips[0].tracks[0].property, P::PositionY);
    // Ease-out at half time gives 1 - 0.5 * 0.5 = 0.75, so the value is -300 + 225 = -75.
    EXPECT_FLOAT_EQ(UiClip::Sample(clips[0].tracks[0], 0.5f), -300 + 300 * 0.75f);
    // The clip lasts 2 seconds but its last key is at 1, so there is no following key to blend
    // towards.
    EXPECT_FLOAT_EQ(UiClip::Sample(clips[0].tracks[0], 1.5f), 0) << "holds the last key";
}

TEST(UiClip, FaultyClipsAreLoggedWithTheirFieldAndLeftOut) {
    // Supplies the valid frame of a clip, so that a case spells out just the part of the track
    // that is wrong.
    const auto Clip = [](const std::string& body) {
        return R"({"name": "Bad", "duration": 1, "tracks": [{"path": "", )" + body + "}]}";
    };
    const std::string good = R"({"name": "Good", "duration": 1, "tracks": []})";
    const struct {
        std::string clip;
        // The text starts in the middle of a message: the check below puts the source name and the
        // opening quote in front, which is why the quote after the field path looks unpaired.
        const char* logged;
    } cases[] = {
        {Clip(R"("property": "spin", "keys": [{"time": 0, "value": 0, "ease": "linear"}])"),
         "clips[0].tracks[0].property' 'spin' is not a known property"},
        {Clip(R"("property": "alpha", "keys": [{"time": 0, "value": 0, "ease": "wobble"}])"),
         "clips[0].tracks[0].keys[0].ease' 'wobble' is not a known ease"},
        {Clip(R"("property": "alpha", "keys": [{"time": 3, "value": 0, "ease": "linear"}])"),
         "clips[0].tracks[0].keys[0].time' must lie within"},
        {Clip(R"("property": "alpha", "keys": [{"time": 0, "value": 0}])"),
         "clips[0].tracks[0].keys[0].ease' is missing"},
        {R"({"name": "Bad", "duration": 0, "tracks": []})", "clips[0].duration' must be above 0"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.logged);
        engine::Log::SetEcho(false);
        engine::Log::Clear();
        // The faulty clip comes first, so its index is 0 in the expected field paths, and the
        // reader has to go on after a fault to reach the good one.
        const auto clips = UiClip::FromJson(R"({"clips": [)" + c.clip + "," + good + "]}", "ui/Broken");
        ASSERT_EQ(clips.size(), 1u) << "the good clip after the bad one is kept";
        EXPECT_EQ(clips[0].name, "Good");
        EXPECT_TRUE(engine::Log::Contains(std::string("ui/Broken: field '") + c.logged));
    }
    EXPECT_TRUE(UiClip::FromJson("{nope", "ui/Garbage").empty());
    EXPECT_TRUE(engine::Log::Contains("ui/Garbage: not valid JSON"));
}

}  // namespace
