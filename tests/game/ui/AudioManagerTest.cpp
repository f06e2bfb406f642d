/*
 * Checks which clips the audio manager sends to the device, at what volume, and when it sends
 * none. A recording device replaces the real one and takes its time from a variable, so a test
 * ends a sound by moving the clock instead of waiting. The fixture builds a manager with a pool of
 * two effect sources and a separate looping music source, and the tests then read the device's
 * list of plays.
 */
#include "game/ui/AudioManager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/audio/RecordingAudioDevice.h"
#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"

namespace game {
namespace {

class AudioManagerTest : public ::testing::Test {
  protected:
    // The lambda reads now at each call, so assigning to now in a test moves the device's clock.
    AudioManagerTest() : device([this] { return now; }) {
        engine::AudioDevice::SetCurrent(&device);
        engine::Log::SetEcho(false);
        engine::Log::Clear();
        engine::GameObject& object = scene.CreateGameObject("AudioManager");
        // The object stays inactive until the pool size, clip list and music source are set, so
        // the manager becomes active with its settings complete.
        object.SetActive(false);
        audio = &object.AddComponent<AudioManager>();
        audio->audioCount = 2;
        // GetHit has two effects and one music entry, to show that the kind of sound filters as
        // well as the type; the Win entry names a file that is not shipped.
        audio->listClip = {{SoundType::effect, AudioType::GetHit, "Sounds/GetHit.wav", 0.5f},
                           {SoundType::effect, AudioType::GetHit, "Died", 0.25f},
                           {SoundType::music, AudioType::GetHit, "FightMusic", 1},
                           {SoundType::effect, AudioType::Win, "Sounds/victory_fanfare.wav", 0.8f}};
        music = &scene.CreateGameObject("FightMusic", &object).AddComponent<engine::AudioSource>();
        music->clip = "FightMusic";
        music->loop = true;
        audio->ingameAudio = music;
        object.SetActive(true);
        for (const char* clip : {"GetHit", "Died", "Win", "FightMusic"}) device.SetClipLength(clip, 1.0);
    }
    // This body runs before the members are destroyed, so the global pointer is cleared while the
    // device still exists.
    ~AudioManagerTest() override { engine::AudioDevice::SetCurrent(nullptr); }

    std::vector<std::string> Played() const {
        std::vector<std::string> clips;
        for (const auto& p : device.plays()) clips.push_back(p.clip);
        return clips;
    }

    double now = 0;
    engine::RecordingAudioDevice device;
    engine::Scene scene;
    AudioManager* audio = nullptr;
    engine::AudioSource* music = nullptr;
};

TEST_F(AudioManagerTest, PlaysEveryEffectEntryOfTheTypeOnOneSource) {
    audio->PlayAudio(AudioType::GetHit);
    EXPECT_EQ(Played(), (std::vector<std::string>{"GetHit", "Died"})) << "music entries are not effects";
    ASSERT_EQ(audio->listAudio.size(), 1u);
    EXPECT_FLOAT_EQ(audio->listAudio[0]->volume(), 0.25f) << "the last entry's volume stays";
}

TEST_F(AudioManagerTest, AClipNamingNoShippedSoundPlaysTheSoundOfItsTypeAndSaysSo) {
    audio->PlayAudio(AudioType::Win);
    EXPECT_EQ(Played(), (std::vector<std::string>{"Win"}));
    EXPECT_TRUE(engine::Log::Contains("Sounds/victory_fanfare.wav"));
}

TEST_F(AudioManagerTest, EffectsBeyondThePoolAreDroppedUntilASourceIsFree) {
    // Each clip lasts 1 s and the clock stands at 0, so the first two calls occupy both sources
    // and the third finds none free.
    audio->PlayClip("Died", 1);
    audio->PlayClip("Died", 1);
    audio->PlayClip("Died", 1);
    EXPECT_EQ(device.plays().size(), 2u);
    now = 2;  // both have ended
    audio->PlayClip("Died", 1);
    EXPECT_EQ(device.plays().size(), 3u);
    EXPECT_EQ(audio->listAudio.size(), 2u);
}

TEST_F(AudioManagerTest, MutedEffectsPlayNothingAndMusicOffStopsTheFightTrack) {
    audio->SetSoundAudio(0);
    audio->PlayAudio(AudioType::GetHit);
    EXPECT_TRUE(device.plays().empty());
    audio->PlayMusicIngame();
    EXPECT_TRUE(music->isPlaying());
    audio->SetMusic(0);
    EXPECT_FALSE(music->isPlaying());
    audio->PlayMusicIngame();
    EXPECT_FALSE(music->isPlaying()) << "music stays off";
}

TEST_F(AudioManagerTest, ASecondManagerRemovesItself) {
    engine::GameObject& second = scene.CreateGameObject("Second");
    second.AddComponent<AudioManager>();
    // The duplicate is looked up only after a frame has run; by then it is gone from the scene and
    // the first manager is still the instance.
    scene.Frame(1.f / 60);
    EXPECT_EQ(AudioManager::instance, audio);
    EXPECT_EQ(scene.Find("Second"), nullptr);
}

}  // namespace
}  // namespace game
