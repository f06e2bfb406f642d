/*
 * Feeds 16-bit samples to a Mixer and inspects what comes out: a quiet tone passes unchanged, a
 * pile of loud clips is held under a ceiling, and voices end, loop, pause and stop. Play adds a
 * voice and returns its id; Mix fills the caller's buffer and, unless paused, moves the voices on
 * by that many samples.
 */
#include "engine/audio/Mixer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "engine/audio/WavFile.h"

namespace {

using engine::Mixer;

// The samples of a shipped 16-bit mono clip.
Mixer::Samples Clip(const std::string& name) {
    std::ifstream file(std::string(CLASHBORN_SOURCE_ASSETS) + "/sounds/" + name + ".wav", std::ios::binary);
    std::stringstream bytes;
    bytes << file.rdbuf();
    const std::string data = bytes.str();
    const auto info = engine::WavFile::ReadInfo(data);
    EXPECT_TRUE(info && info->channels == 1 && info->bitsPerSample == 16) << name;
    // A header that cannot be read gives zero frames, so the caller gets an empty clip and a
    // reported failure, not a null pointer.
    auto samples = std::make_shared<std::vector<std::int16_t>>(static_cast<size_t>(info ? info->frames : 0));
    const size_t at = data.find("data");
    // The samples begin 8 bytes after the match: 4 for the tag and 4 for the chunk size. If they
    // would run past the end of the file, the clip stays all zeros. The bytes are copied as they
    // lie, which suits a little-endian host.
    if (at != std::string::npos && at + 8 + samples->size() * 2 <= data.size())
        std::memcpy(samples->data(), data.data() + at + 8, samples->size() * 2);
    return samples;
}

// Returns the peak magnitude, 0 for an empty buffer. It works in int because the magnitude of
// -32768 does not fit in 16 bits.
int Loudest(const std::vector<std::int16_t>& samples) {
    int loudest = 0;
    for (std::int16_t s : samples) loudest = std::max(loudest, std::abs(static_cast<int>(s)));
    return loudest;
}

constexpr int kRate = 22050;

TEST(MixerTest, AQuietSoundPassesUnchanged) {
    Mixer mixer(kRate);
    auto tone = std::make_shared<std::vector<std::int16_t>>();
    for (int i = 0; i < 400; ++i) tone->push_back(static_cast<std::int16_t>(i % 2 == 0 ? 8000 : -8000));
    mixer.Play(tone, 1, false);
    std::vector<std::int16_t> out(400);
    mixer.Mix(out);
    for (size_t i = 0; i < out.size(); ++i) ASSERT_NEAR(out[i], (*tone)[i], 1) << i;
    EXPECT_FLOAT_EQ(mixer.gain(), 1);
}

// The loudest moment of a fight: the music under a burst of strikes, blocks, a critical hit and
// a fall, all at the volumes the game plays them at. Summed as they are, the samples go far past
// full scale; the mix keeps every one under it.
TEST(MixerTest, ALoudFightNeverReachesFullScale) {
    Mixer mixer(kRate);
    mixer.Play(Clip("FightMusic"), 0.45f, true);
    std::vector<std::int16_t> out(static_cast<size_t>(kRate) * 3);
    long naive = 0;
    const char* burst[] = {"BladeAtk", "GetHit", "Block", "Critical", "HammerAtk", "GetHit", "Died", "Win"};
    std::vector<Mixer::Samples> clips;
    for (const char* name : burst) clips.push_back(Clip(name));
    for (const Mixer::Samples& clip : clips) {
        mixer.Play(clip, 1, false);
        // Adds up the peaks as if they all fell on one instant, leaving out the music. It only
        // guards the premise that the burst is loud.
        naive += Loudest(*clip);
    }
    ASSERT_GT(naive, 32767) << "the burst must be loud enough to clip unlimited";
    // Three seconds are 66150 samples: 129 blocks of 512 and a last one of 102. The ceiling must
    // therefore hold across calls, not just within one.
    for (size_t i = 0; i < out.size(); i += 512)
        mixer.Mix(std::span(out).subspan(i, std::min<size_t>(512, out.size() - i)));
    EXPECT_LE(Loudest(out), static_cast<int>(Mixer::kCeiling * 32767) + 1);
    EXPECT_GT(Loudest(out), 16000) << "held back, not silenced";
    EXPECT_LT(mixer.gain(), 1.0f);
}

TEST(MixerTest, AVoiceEndsStopsOrLoopsAndPausingHoldsItsPlace) {
    Mixer mixer(kRate);
    auto blip = std::make_shared<std::vector<std::int16_t>>(100, std::int16_t{1000});
    const auto once = mixer.Play(blip, 1, false);
    const auto looped = mixer.Play(blip, 0.5f, true);
    // One and a half blips long: the single play ends at 100, so sample 120 comes from the loop
    // alone, 1000 at half volume.
    std::vector<std::int16_t> out(150);
    mixer.Mix(out);
    EXPECT_FALSE(mixer.IsPlaying(once)) << "played to its end";
    EXPECT_TRUE(mixer.IsPlaying(looped));
    EXPECT_NEAR(out[120], 500, 1) << "the loop starts over";
    mixer.SetPaused(true);
    // The buffer still holds the earlier mix, so a paused mixer has to write silence over it, not
    // leave it untouched.
    mixer.Mix(out);
    EXPECT_EQ(Loudest(out), 0);
    EXPECT_TRUE(mixer.IsPlaying(looped));
    mixer.SetPaused(false);
    mixer.Stop(looped);
    EXPECT_FALSE(mixer.IsPlaying(looped));
    mixer.Mix(out);
    EXPECT_EQ(Loudest(out), 0);
    EXPECT_EQ(mixer.Play(nullptr, 1, false), 0u);
}

}  // namespace
