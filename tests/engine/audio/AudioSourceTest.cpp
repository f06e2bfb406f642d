/*
 * Drives an AudioSource against a recording device whose time is a number the test sets, so the
 * end of a clip is checked without waiting. Play and PlayOneShot start voices on the current
 * device; a test then moves the clock and asks the source or the device what still sounds. The
 * current device is a static pointer, so it is set before any source plays and cleared after each
 * test.
 */
#include "engine/audio/AudioSource.h"

#include <gtest/gtest.h>

#include <limits>

#include "engine/audio/RecordingAudioDevice.h"
#include "engine/core/Log.h"
#include "engine/scene/Scene.h"

namespace engine {
namespace {

/// A recording device on a clock the test moves, made current for the test.
class AudioSourceTest : public ::testing::Test {
  protected:
    void SetUp() override {
        Log::SetEcho(false);
        Log::Clear();
        device.SetClipLength("hit", 0.5);
        device.SetClipLength("music", 10);
        AudioDevice::SetCurrent(&device);
    }
    void TearDown() override { AudioDevice::SetCurrent(nullptr); }

    // Declared before the device, whose clock reads it: members are initialised in order, so it
    // already holds 0 while the device is being built.
    double now = 0;
    RecordingAudioDevice device{[this] { return now; }};
};

TEST_F(AudioSourceTest, OneShotsOverlapAndEndWithTheirClip) {
    AudioSource source;
    source.SetVolume(0.5f);
    source.PlayOneShot("hit", 0.8f);
    now = 0.3;
    source.PlayOneShot("hit");
    EXPECT_EQ(device.PlayingCount(), 2);
    ASSERT_EQ(device.plays().size(), 2u);
    EXPECT_FLOAT_EQ(device.plays()[0].volume, 0.4f);  // the source's volume times the scale
    EXPECT_FLOAT_EQ(device.plays()[1].volume, 0.5f);
    // The first shot ran from 0 to 0.5 and is over. The second began at 0.3 and lasts until 0.8,
    // so 0.81 finds silence.
    now = 0.6;
    EXPECT_TRUE(source.isPlaying());  // the second is still sounding
    now = 0.81;
    EXPECT_FALSE(source.isPlaying());
}

TEST_F(AudioSourceTest, PlayRestartsTheClipAndLoopsUntilStopped) {
    AudioSource source;
    source.clip = "music";
    source.loop = true;
    source.Play();
    now = 4;
    source.Play();  // restarts: still one voice
    EXPECT_EQ(device.PlayingCount(), 1);
    // Far past the 10 seconds of the clip, so looping alone can account for a voice that still
    // sounds.
    now = 100;
    EXPECT_TRUE(source.isPlaying());
    source.PlayOneShot("hit");
    source.Stop();
    EXPECT_FALSE(source.isPlaying());
    EXPECT_EQ(device.PlayingCount(), 0);
    EXPECT_EQ(device.stopCount(), 3);  // the first Play's voice, the loop and the one-shot
}

TEST_F(AudioSourceTest, BadVolumesAreClampedOrRefused) {
    AudioSource source;
    source.SetVolume(2);
    EXPECT_EQ(source.volume(), 1);
    source.SetVolume(-1);
    EXPECT_EQ(source.volume(), 0);
    // Numbers out of range are clamped, 2 to 1 and -1 to 0, but NaN is refused. A value other than
    // either limit is set first to show that the refusal leaves it alone.
    source.SetVolume(0.3f);
    source.SetVolume(std::numeric_limits<float>::quiet_NaN());
    EXPECT_FLOAT_EQ(source.volume(), 0.3f);
    source.PlayOneShot("hit", std::numeric_limits<float>::infinity());
    EXPECT_TRUE(device.plays().empty());
    EXPECT_TRUE(Log::Contains("volume must be a number"));
    EXPECT_TRUE(Log::Contains("\"hit\" not played"));
}

TEST_F(AudioSourceTest, AnUnknownClipPlaysNothingAndIsNamedInTheLog) {
    AudioSource source;
    source.PlayOneShot("NoSuchSound");
    EXPECT_FALSE(source.isPlaying());
    EXPECT_TRUE(device.plays().empty());
    EXPECT_TRUE(Log::Contains("NoSuchSound"));
}

TEST_F(AudioSourceTest, ShippedClipsAreTimedFromTheirFiles) {
    // Has no clip lengths set by hand, unlike the fixture's device. It is declared before the
    // source and so outlives it.
    RecordingAudioDevice files([this] { return now; });
    AudioDevice::SetCurrent(&files);
    AudioSource source;
    source.PlayOneShot("GetHit");
    now = 0.2;
    EXPECT_TRUE(source.isPlaying());
    now = 0.3;  // the hit lasts 0.28 s
    EXPECT_FALSE(source.isPlaying());
}

TEST_F(AudioSourceTest, DisablingOrDestroyingTheObjectStopsItsSounds) {
    Scene scene;
    GameObject& object = scene.CreateGameObject("Audio");
    AudioSource& source = object.AddComponent<AudioSource>();
    source.clip = "music";
    source.Play();
    object.SetActive(false);
    EXPECT_EQ(device.PlayingCount(), 0);
    object.SetActive(true);
    // Plays again so that there is a voice for the copy not to inherit and for the destruction to
    // stop.
    source.Play();
    const auto& copy = scene.Instantiate(object);
    EXPECT_FALSE(copy.GetComponent<AudioSource>()->isPlaying());  // a copy has the settings, not the voices
    EXPECT_EQ(copy.GetComponent<AudioSource>()->clip, "music");
    // The copy stays in the scene without a voice, so a count of zero means that the original's
    // voice was stopped.
    scene.Destroy(object);
    scene.FlushDestroyed();
    EXPECT_EQ(device.PlayingCount(), 0);
}

}  // namespace
}  // namespace engine
