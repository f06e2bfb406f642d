/*
 * Records one simulated match to a file, then plays it back through `RunReplayCheck`, once as
 * recorded and then with one thing altered per case. The untouched file and its older-format
 * variants must give exit code 0 and a report on the out stream; a damaged file must give 1, an
 * error naming the file, and nothing on the out stream. Each case reads the recording afresh and
 * writes its altered copy beside it under its own name, so the shared recording is never changed.
 */
#include "app/sim/ReplayCheck.h"

#include <gtest/gtest.h>

#include <functional>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>

#include "app/RunProgram.h"
#include "engine/platform/FileSystem.h"
#include "engine/platform/TempFolder.h"

namespace app {
namespace {

using Json = nlohmann::ordered_json;

// One match recorded by the simulator, shared by the cases.
class ReplayCheckTest : public ::testing::Test {
  protected:
    static void SetUpTestSuite() {
        // This runs once for each suite built on the fixture, so the damage cases record a match
        // of their own with the same arguments. The path is set before the run because the command
        // line uses it, in quotes so that a space in it does no harm.
        folder = new engine::testing::TempFolder();
        recorded = *folder / "match.replay";
        testing::RunProgram("--headless --campaign 5 --seed 2 --player good --record '" + recorded + "'",
                            folder->Path());
    }
    static void TearDownTestSuite() {
        delete folder;
        // Cleared because the next suite on this fixture sets the same static pointer again.
        folder = nullptr;
    }
    static std::string Text() { return engine::FileSystem::ReadText(recorded, 64u << 20).value_or(""); }

    // What one check left behind: 0 is a match played back to the end, 1 a refusal.
    struct Outcome {
        int code;
        std::string out;
        std::string err;
    };
    static Outcome Check(const std::string& file) {
        std::ostringstream out, err;
        const int code = RunReplayCheck(file, out, err);
        return {code, out.str(), err.str()};
    }

    static inline engine::testing::TempFolder* folder = nullptr;
    static inline std::string recorded;
};

TEST_F(ReplayCheckTest, ARecordedMatchPlaysBackWithTheSameHashAtEveryStepAndTheSameRounds) {
    const Json replay = Json::parse(Text());
    // The damage cases edit steps by index, up to 419, so a much shorter match would leave them
    // nothing to edit.
    ASSERT_GT(replay["steps"].size(), 600u);
    const Outcome played = Check(recorded);
    EXPECT_EQ(played.code, 0) << played.err;
    EXPECT_NE(played.out.find("the state hash matched at every step"), std::string::npos) << played.out;
    const std::string rounds = "rounds " + std::to_string(replay["result"]["playerRounds"].get<int>()) + "-" +
                               std::to_string(replay["result"]["opponentRounds"].get<int>());
    EXPECT_NE(played.out.find(rounds), std::string::npos) << played.out;
}

// The change works on the file's text rather than on parsed JSON, so that a case can also leave
// the file unparsable.
struct Damage {
    const char* name;
    std::function<std::string(const std::string& text)> change;
    const char* message;  ///< part of what the refusal says (after the file's name)
};

std::string Edited(const std::string& text, const std::function<void(Json&)>& edit) {
    Json replay = Json::parse(text);
    edit(replay);
    return replay.dump(1);
}

// Replays of the older formats still play: the first (before boss start health and training
// fights) and the second (before the on-screen buttons' presses).
TEST_F(ReplayCheckTest, AReplayOfAnOlderFormatStillPlaysBack) {
    for (const int format : {1, 2}) {
        const std::string file = *folder / ("format_" + std::to_string(format) + ".replay");
        ASSERT_TRUE(engine::FileSystem::WriteTextAtomic(file, Edited(Text(), [format](Json& j) {
                                                            // Format 1 must play without the boss health field,
                                                            // while format 2 keeps it; the steps stay as they
                                                            // were recorded.
                                                            j["format"] = format;
                                                            if (format == 1) j.erase("bossStartHealth");
                                                        })));
        const Outcome played = Check(file);
        EXPECT_EQ(played.code, 0) << played.err;
        EXPECT_NE(played.out.find("the state hash matched at every step"), std::string::npos)
            << "format " << format << ": " << played.out;
    }
}

// The step text with its input bits replaced, the hash kept.
std::string WithBits(const Json& step, const char* bits) {
    // The tail is taken from the first colon on, so any axes stay too: "3:ab:1:0" with bits "20"
    // becomes "20:ab:1:0".
    const std::string text = step.get<std::string>();
    return bits + text.substr(text.find(':'));
}

class ReplayDamageTest : public ReplayCheckTest, public ::testing::WithParamInterface<Damage> {};

TEST_P(ReplayDamageTest, IsRefusedNamingTheFileAndTheFault) {
    const std::string file = *folder / (std::string(GetParam().name) + ".replay");
    ASSERT_TRUE(engine::FileSystem::WriteTextAtomic(file, GetParam().change(Text())));
    const Outcome played = Check(file);
    EXPECT_EQ(played.code, 1);
    EXPECT_NE(played.err.find(file + ": "), std::string::npos) << played.err;
    EXPECT_NE(played.err.find(GetParam().message), std::string::npos) << played.err;
    // Holds even for the cases that fail midway through playback: no part of a success report may
    // be printed first.
    EXPECT_EQ(played.out, "");
}

// The step text with its hash replaced, the input kept.
std::string WithHash(const Json& step, const char* hash) {
    const std::string text = step.get<std::string>();
    const size_t colon = text.find(':');
    // A step has two fields or four. With no second colon the hash runs to the end of the text and
    // there are no axes to put back.
    const size_t axes = text.find(':', colon + 1);
    return text.substr(0, colon + 1) + hash + (axes == std::string::npos ? "" : text.substr(axes));
}

std::string CutShort(const std::string& text) {
    return text.substr(0, text.size() / 2);
}

// A change of the parsed replay, written back as the file.
template <void (*edit)(Json&)>
std::string Edit(const std::string& text) {
    // The edit is a template argument, so `Edit<NewerFormat>` is a plain function from text to
    // text that fits `Damage::change`.
    return Edited(text, edit);
}

void OlderContent(Json& j) {
    j["content"]["version"] = 0;
}
void NewerContent(Json& j) {
    // Must stay above the game's own content version, or the case stops testing a newer one.
    j["content"]["version"] = 9;
}
void ChangedContent(Json& j) {
    j["content"]["fingerprint"] = "0123456789abcdef";
}
void UnknownMode(Json& j) {
    j["mode"] = "arcade";
}
void NewerFormat(Json& j) {
    // One past the newest format read, so this number and the expected message move when a format
    // is added.
    j["format"] = 4;
}
// A punch on the on-screen button in a file of the format before they were kept.
void PressesInFormat2(Json& j) {
    j["format"] = 2;
    // Hexadecimal 20000 is the bit just above 1ffff, the highest value format 2 allows.
    j["steps"][12] = WithBits(j["steps"][12], "20000");
}
void BossHealthAboveWhole(Json& j) {
    // The mode changes as well, because outside a boss fight the rule is a different one: the
    // health must be exactly 1.
    j["mode"] = "boss";
    j["bossStartHealth"] = 1.5;
}
void BossHealthNone(Json& j) {
    j["mode"] = "boss";
    j["bossStartHealth"] = 0;
}
void BossHealthInCampaign(Json& j) {
    j["bossStartHealth"] = 0.5;
}
void BossHealthMissing(Json& j) {
    // The format stays as recorded; the same removal is accepted in a format 1 file.
    j.erase("bossStartHealth");
}
void UnknownDummy(Json& j) {
    j["mode"] = "training";
    j["dummy"] = "sleeps";
}
void GarbledStep(Json& j) {
    // Three fields, where a step has either two or four.
    j["steps"][10] = "1:2:3";
}
void StepDropped(Json& j) {
    // Dropping the last step leaves the earlier ones in order, so it is the step count stated in
    // the file that no longer agrees.
    j["steps"].erase(j["steps"].size() - 1);
}
void HashEdited(Json& j) {
    // The input is kept, so playback runs true up to here and the message can name step 300
    // exactly.
    j["steps"][300] = WithHash(j["steps"][300], "0000000000000000");
}
// A kick pressed in each of 120 steps: the fighter is free in some of them.
void PressesEdited(Json& j) {
    // The recorded hashes stay, so playback parts from them once a kick takes effect. Which step
    // that is depends on the fight, so the expected message gives no number.
    for (size_t i = 300; i < 420; ++i) j["steps"][i] = WithBits(j["steps"][i], "20");
}

// Each name becomes both a test name and a file name, so it must be unique and hold only letters,
// digits and underscores. Messages that would go on to the game's current content version stop
// short of it, so raising that version does not break them.
INSTANTIATE_TEST_SUITE_P(
    Replays, ReplayDamageTest,
    ::testing::Values(
        Damage{"cut_short", CutShort, "not a complete replay"},
        Damage{"older_content", Edit<OlderContent>,
               "recorded with an older content version (0; this game has content version "},
        Damage{"newer_content", Edit<NewerContent>, "recorded with a newer content version (9"},
        Damage{"changed_content", Edit<ChangedContent>, "recorded with other content of version "},
        Damage{"unknown_mode", Edit<UnknownMode>,
               "'mode' must be campaign, survival, boss or training, not 'arcade'"},
        Damage{"newer_format", Edit<NewerFormat>, "replay format 4 is not one this game reads (1 to 3)"},
        Damage{
            "presses_in_format_2", Edit<PressesInFormat2>,
            "step 12 is not 'bits:hash' or 'bits:hash:horizontal:vertical' with bits up to 1ffff (format 2 "
            "holds no button presses)"},
        Damage{"boss_health_above_whole", Edit<BossHealthAboveWhole>,
               "'bossStartHealth' must be a fraction above 0 and at most 1, not 1.5"},
        Damage{"boss_health_none", Edit<BossHealthNone>,
               "'bossStartHealth' must be a fraction above 0 and at most 1, not 0"},
        Damage{"boss_health_in_campaign", Edit<BossHealthInCampaign>,
               "'bossStartHealth' must be 1 outside a boss fight, not 0.5"},
        Damage{"boss_health_missing", Edit<BossHealthMissing>, "'bossStartHealth' is missing"},
        Damage{"unknown_dummy", Edit<UnknownDummy>,
               "'dummy' must be stand, crouchBlock, blockAfterHit, asLevel or random, not 'sleeps'"},
        Damage{"garbled_step", Edit<GarbledStep>, "step 10 is not"},
        Damage{"step_dropped", Edit<StepDropped>, "steps but says"},
        Damage{"hash_edited", Edit<HashEdited>, "went another way at step 300 of"},
        Damage{"presses_edited", Edit<PressesEdited>, "went another way at step"}),
    [](const ::testing::TestParamInfo<Damage>& param) { return std::string(param.param.name); });

}  // namespace
}  // namespace app
