// The one content check: the shipped content passes, and each kind of broken file is refused
// with a first error that names the file and the field. Each case is the shipped tree (linked,
// not copied) with one file broken.

#include "game/content/ShippedContent.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/animation/components/SkeletonDataCache.h"
#include "engine/animation/components/StateMachineAssetCache.h"
#include "engine/core/Log.h"
#include "engine/platform/Resources.h"
#include "engine/platform/TempFolder.h"
#include "engine/render/VectorShapeCache.h"
#include "support/ShippedAssets.h"

namespace {

namespace fs = std::filesystem;

/// What is done to one shipped file: its first `from` becomes `to` (`from` empty: the whole
/// text becomes `to`; `to` null: the file is removed).
struct Breakage {
    // Becomes the end of the test's name through CaseName, so it has to be unique in the table and
    // hold only letters, digits and underscores.
    const char* name;
    // Path below the content root, with its extension; Break joins it to the linked folder.
    const char* file;
    // Break reads the first character of this whenever `to` is set, so it may be empty but not
    // null.
    const char* from;
    const char* to;
    // All of these must occur in that one error. A message with a part that may vary, such as an
    // array index, is given as the pieces around it: "skinData.weaponDatas[" and "].controller"
    // leave the number open.
    std::vector<const char*> firstErrorNames;  ///< what the first error must name
};

std::string CaseName(const ::testing::TestParamInfo<Breakage>& info) {
    return info.param.name;
}

/// The shipped content as links to its files, with `Resources` pointed at it; the caches start
/// empty so nothing read from another tree stands in.
class LinkedContent {
  public:
    // The links must exist before anything reads through the new root. The caches are reached by
    // static calls and outlive any one test, so without the clearing a file parsed from an earlier
    // tree could hide the broken one.
    LinkedContent() {
        testassets::LinkShippedAssets(folder_.Path());
        engine::Resources::SetRoot(folder_.Path());
        engine::SkeletonDataCache::Clear();
        engine::StateMachineAssetCache::Clear();
        engine::VectorShapeCache::Clear();
    }
    // This body runs before `folder_` is destroyed, so the root has left the temporary folder by
    // the time that goes. Clearing the caches keeps what was parsed from a broken file out of the
    // tests that follow.
    ~LinkedContent() {
        engine::Resources::SetRoot("");
        engine::SkeletonDataCache::Clear();
        engine::StateMachineAssetCache::Clear();
        engine::VectorShapeCache::Clear();
    }
    // Returns void because ASSERT_NE can only leave a void function. That failure ends this
    // function and not the test, so the caller has to check for it.
    void Break(const Breakage& breakage) {
        const fs::path target = fs::path(folder_.Path()) / breakage.file;
        std::string text = testassets::FileBytes(target);
        if (breakage.to == nullptr) {
            // Removing a path takes away the link and not the file it leads to, so the shipped
            // file stays.
            fs::remove(target);
            return;
        }
        // An empty `from` needs its own branch: find("") gives position 0 and replace would then
        // cover no characters, which puts `to` in front of the old text instead of in its place.
        if (*breakage.from == '\0') {
            text = breakage.to;
        } else {
            const size_t at = text.find(breakage.from);
            // If the shipped file has been edited and lost this text, the case stops here with a
            // clear message. Otherwise it would go on to check an unbroken tree.
            ASSERT_NE(at, std::string::npos) << breakage.file << " no longer holds " << breakage.from;
            // Only the first match changes. Where the text occurs many times, as `"parent":"root"`
            // may, the field the case expects depends on which match comes first.
            text.replace(at, std::string(breakage.from).size(), breakage.to);
        }
        // The new text goes through the helper for linked files, because writing to the path
        // directly could reach the shipped file behind the link.
        testassets::ReplaceLinkedFile(target, text);
    }

  private:
    engine::testing::TempFolder folder_;
};

// Reports each error as a failure of its own, so one run lists them all. The summary is then
// searched for exact counts, which also catches content that was dropped or not looked at while no
// error was raised. Adding or removing content means updating these numbers.
TEST(ShippedContentTest, TheShippedContentIsSound) {
    engine::Resources::SetRoot("");
    const game::ContentCheck check = game::CheckShippedContent();
    for (const std::string& error : check.errors) ADD_FAILURE() << error;
    std::string summary;
    for (const std::string& line : check.summary) summary += line + "\n";
    EXPECT_NE(
        summary.find(
            "21 skeletons (8 shared animation files, 1 shared skin file), 8 state machines, 22 weapon skins"),
        std::string::npos)
        << summary;
    EXPECT_NE(summary.find("level files: 620 read"), std::string::npos) << summary;
    EXPECT_NE(summary.find("153 icons and frames"), std::string::npos) << summary;
    EXPECT_NE(summary.find("19 sounds"), std::string::npos) << summary;
}

class BrokenContentTest : public ::testing::TestWithParam<Breakage> {};

// The linked tree lives as long as the test body, so the check runs while the root still points at
// the broken copy.
TEST_P(BrokenContentTest, IsRefusedNamingTheFileAndTheField) {
    LinkedContent content;
    // Turns a fatal failure inside Break into the end of this test.
    ASSERT_NO_FATAL_FAILURE(content.Break(GetParam()));
    // The errors are expected here, so they are kept off the console. Echo comes back on before
    // the first assertion after the check, since a failing ASSERT leaves the test at once and
    // would skip a later call.
    engine::Log::SetEcho(false);
    const game::ContentCheck check = game::CheckShippedContent();
    engine::Log::SetEcho(true);
    // Has to be fatal: the loop below calls front(), which needs at least one error.
    ASSERT_FALSE(check.Ok());
    for (const char* name : GetParam().firstErrorNames)
        EXPECT_NE(check.errors.front().find(name), std::string::npos)
            << "first error: " << check.errors.front() << "\nlacks: " << name;
}

// Entries with an empty `from` swap the whole file for cut-off or wrongly shaped text; the others
// make one small edit that leaves the JSON readable. Some edits add to the old text instead of
// replacing it: "rusty" is put in front of the weapon skin name already in the level, and a
// "taunt" state is added after "block". When shipped content changes, both the searched text and
// indexes such as `enemySkins[3]` may need to follow.
const Breakage kBreakages[] = {
    {"TuningNotJson", "tuning/Combos/Player.json", "", "{\"comboDatas\": [", {"tuning/Combos/Player.json"}},
    {"TuningLookNamesNoSkeleton",
     "tuning/GameConfig.json",
     "\"Skeletons/enemy3\"",
     "\"Skeletons/nobody\"",
     {"tuning/GameConfig.json: field 'enemySkins[3].skeleton' names skeleton 'Skeletons/nobody'"}},
    {"TuningWeaponNamesNoStateMachine",
     "tuning/GameConfig.json",
     "\"StateMachines/mace\"",
     "\"StateMachines/hammer\"",
     {"tuning/GameConfig.json: field 'skinData.weaponDatas[",
      "].controller' names state machine "
      "'StateMachines/hammer'"}},
    {"LevelUnknownMember",
     "CampaignLevel/Level5.json",
     "\"enviLevel\"",
     "\"bonus\": 1, \"enviLevel\"",
     {"CampaignLevel/Level5", "field 'bonus'"}},
    {"LevelNamesNoWeaponSkin",
     "BossLevel/Level3.json",
     "\"skinName\": \"",
     "\"skinName\": \"rusty",
     {"BossLevel/Level3", "field 'skinName'"}},
    {"SkeletonBoneNamesNoParent",
     "Skeletons/enemy3.json",
     "\"parent\":\"root\"",
     "\"parent\":\"nobody\"",
     {"Skeletons/enemy3.json", "field 'bones[1].parent'"}},
    {"SkeletonNotJson", "Skeletons/enemy7.json", "", "{\"bones\": [", {"Skeletons/enemy7.json"}},
    {"SkeletonLacksAWornSkin",
     "Skins/Weapons.json",
     "{\"name\": \"blade1\",",
     "{\"name\": \"blade1-old\",",
     {"tuning/GameConfig.json: field 'skinData.weaponDatas[", "].skinName' names skin 'blade1'", "Skeletons/",
      ".json does not have"}},
    {"SkinFileMissing",
     "Skins/Weapons.json",
     "",
     nullptr,
     {"Skeletons/player.json: field 'skinFiles[0]' names skin file 'Skins/Weapons', which could not be "
      "read"}},
    {"SkinFileNotJson", "Skins/Weapons.json", "", "{\"skins\": [", {"Skins/Weapons.json"}},
    {"SkinFileDressesASlotASkeletonLacks",
     "Skins/Weapons.json",
     "\"slot\":\"weapon_r_head\"",
     "\"slot\":\"weapon_r_hilt\"",
     {"Skeletons/player.json: field 'skinFiles[0]' names skin file",
      "Skins/Weapons.json, which dresses slot "
      "'weapon_r_hilt' this skeleton does not have"}},
    {"SkinFileRepeatsASkeletonsOwnSkin",
     "Skins/Weapons.json",
     "{\"name\": \"axe2\",",
     "{\"name\": \"default\",",
     {"Skeletons/player.json: field 'skinFiles[0]' names skin file",
      "Skins/Weapons.json, which repeats skin "
      "'default'"}},
    {"AnimationKeyAfterItsEnd",
     "Animations/blade.json",
     "\"name\":\"blade_idle\",\"duration\":1,",
     "\"name\":\"blade_idle\",\"duration\":0.01,",
     {"Animations/blade.json", "field 'animations[0]."}},
    {"AnimationASkeletonChangesIsMissing",
     "Animations/blade.json",
     "\"name\":\"blade_die2\",",
     "\"name\":\"blade_die3\",",
     {"Skeletons/", ".json: field 'animationChanges[", "].name' names animation 'blade_die2'"}},
    {"AnimationAStatePlaysIsMissing",
     "StateMachines/blade.json",
     "{\"name\":\"block\",\"animation\":\"blade_block\"}",
     "{\"name\":\"block\",\"animation\":\"blade_block\"},{\"name\":\"taunt\",\"animation\":\"blade_taunt\"}",
     {"StateMachines/blade.json: state 'taunt' names animation 'blade_taunt', which skeleton "}},
    {"AnimationFileNotJson", "Animations/punch.json", "", "[", {"Animations/punch.json"}},
    {"StateMachineStateNamesNoMove",
     "StateMachines/blade.json",
     "\"animation\":\"blade_block\"",
     "\"animation\":\"blade_idle\"",
     {"StateMachines/blade.json: field 'states' has no state that plays 'blade_block'"}},
    {"StateMachineLacksATrigger",
     "StateMachines/axe.json",
     "{\"name\":\"IsGetUp\",\"type\":\"trigger\"},",
     "",
     {"StateMachines/axe.json"}},
    {"StateMachineNothingNamesNotJson", "StateMachines/punch.json", "", "[", {"StateMachines/punch.json"}},
    {"SkinIconNotAShape", "Sprites/Skins/blade1.json", "", "{\"parts\": 3}", {"Sprites/Skins/blade1.json"}},
    {"CatalogueNotJson", "equipment/ItemData.json", "", "{", {"equipment/ItemData.json"}},
    {"CatalogueIconMissing",
     "equipment/ItemData.json",
     "\"equipment/icons/weapon_1\"",
     "\"equipment/icons/weapon_one\"",
     {"equipment/ItemData.json: field 'data[1].icon' names picture 'equipment/icons/weapon_one'"}},
    {"FrameMissing", "equipment/frames/star3.json", "", nullptr, {"'equipment/frames/star3'"}},
    {"SoundNotAWave",
     "sounds/Block.wav",
     "",
     "RIFF....WAVEjunk",
     {"sounds/Block.wav: is not a PCM WAVE sound"}},
    {"SoundMissing", "sounds/Win.wav", "", nullptr, {"tuning/AudioClips.json: field '[", "].clip'"}},
    {"ShopOffersNotJson", "equipment/ShopOffers.json", "", "{", {"equipment/ShopOffers.json"}},
    {"StageRewardsNotJson", "tuning/StageReward.json", "", "[", {"tuning/StageReward.json"}},
    {"QuestsNotJson", "quests/DailyQuests.json", "", "{", {"quests/DailyQuests.json"}},
    {"FreeRewardsNotJson", "quests/FreeRewards.json", "", "{", {"quests/FreeRewards.json"}},
    {"AdsSettingsNotJson", "ads/ApiData.json", "", "{", {"ads/ApiData.json"}},
    {"ReplaySettingsNotJson", "replay/ReplaySettings.json", "", "{", {"replay/ReplaySettings.json"}},
};

// Makes one test per entry, named like
// Files/BrokenContentTest.IsRefusedNamingTheFileAndTheField/SoundMissing, so a single breakage can
// be picked with a test filter.
INSTANTIATE_TEST_SUITE_P(Files, BrokenContentTest, ::testing::ValuesIn(kBreakages), CaseName);

}  // namespace
