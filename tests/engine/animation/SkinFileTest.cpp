// Skeletons that share the skins of skin files: each takes the file's skins on its own slots.

#include <gtest/gtest.h>

#include <map>
#include <string>

#include "engine/animation/SkeletonJson.h"
#include "engine/core/Log.h"
#include "engine/serialization/JsonSerializer.h"
#include "support/CaseNames.h"
#include "support/SharedFilesFromMemory.h"

namespace engine {
namespace {

using json::Json;

// Names "grip" before "blade": the skeleton below has them the other way round.
constexpr const char* kWeapons = R"({"skins": [
  {"name": "sword", "attachments": [
    {"slot": "grip", "name": "hilt", "polygon": [0, 0, 1, 0, 0, 1], "fill": "#102030"},
    {"slot": "blade", "name": "edge", "circle": [0, 0, 0.5], "fill": "#A0B0C0", "outline": "#000000"}]},
  {"name": "club", "attachments": [
    {"slot": "blade", "name": "head", "polygon": [0, 0, 2, 0, 0, 2], "fill": "#404040"}]}
]})";

// Slot indices here are body 0, blade 1 and grip 2. The blade shows "edge", which the skeleton's
// own default skin lacks, so this text loads only if the skins of "Skins/Weapons" are joined in
// before slot attachments are checked.
constexpr const char* kSkeleton = R"({
  "bones": [{"name": "root"}, {"name": "hand", "parent": "root"}],
  "slots": [{"name": "body", "bone": "root", "attachment": "torso"},
            {"name": "blade", "bone": "hand", "attachment": "edge"},
            {"name": "grip", "bone": "hand"}],
  "skins": [{"name": "default", "attachments": [
    {"slot": "body", "name": "torso", "polygon": [0, 0, 1, 0, 1, 1], "fill": "#FFFFFF"}]}],
  "skinFiles": ["Skins/Weapons"]
})";

// Adds the weapons file to the shared-file fixture, so each test below starts with a skeleton
// whose listed skin file can be found.
class SkinFileTest : public testfiles::SharedFilesTest {
  protected:
    void SetUp() override {
        SharedFilesTest::SetUp();
        // The key has to match the entry in the skeleton's "skinFiles" list exactly.
        skinFiles["Skins/Weapons"] = kWeapons;
    }
};

// The same skeleton with the file's skins written into its own list loads to the very same skins.
TEST_F(SkinFileTest, TheFilesSkinsJoinTheSkeletonsOwnOnItsSlotsAsIfWrittenThere) {
    const auto shared = Load(Json::parse(kSkeleton));
    ASSERT_NE(shared, nullptr);
    Json inlined = Json::parse(kSkeleton);
    // The list must go before the skins are written in: with both present, "sword" would arrive
    // twice and the skeleton would be refused for repeating it.
    inlined.erase("skinFiles");
    const Json weapons = Json::parse(kWeapons);
    // Appending after "default" gives default, sword, club, the order in which the file's skins
    // are expected to join. The loop below pairs skins by index and depends on it.
    for (const Json& skin : weapons["skins"]) inlined["skins"].push_back(skin);
    std::vector<std::string> errors;
    const auto own = Load(inlined, &errors);
    ASSERT_NE(own, nullptr) << (errors.empty() ? "" : errors[0]);

    // One skin of the skeleton's own plus two from the file.
    ASSERT_EQ(shared->skins.size(), 3u);
    EXPECT_EQ(shared->skins[0].name, "default");
    for (size_t i = 0; i < own->skins.size(); ++i) {
        const Skin& a = shared->skins[i];
        const Skin& b = own->skins[i];
        EXPECT_EQ(a.name, b.name);
        ASSERT_EQ(a.entries.size(), b.entries.size()) << a.name;
        for (size_t e = 0; e < a.entries.size(); ++e) {
            // Slots are compared as indices, so this holds only if the file's slot names were
            // looked up in this skeleton. The order of entries has to agree too, as they are
            // paired by position.
            EXPECT_EQ(a.entries[e].slot, b.entries[e].slot) << a.name << " " << e;
            EXPECT_EQ(a.entries[e].attachment.name, b.entries[e].attachment.name);
            EXPECT_EQ(a.entries[e].attachment.points, b.entries[e].attachment.points);
            EXPECT_EQ(a.entries[e].attachment.fill, b.entries[e].attachment.fill);
            EXPECT_EQ(a.entries[e].attachment.outline, b.entries[e].attachment.outline);
        }
    }
    // The file named the grip first; on this skeleton the hilt still goes in its grip slot.
    EXPECT_NE(shared->FindSkin("sword")->Find(shared->FindSlot("grip"), "hilt"), nullptr);
    // "club" dresses only the blade and has no entry for the grip, so a skin from a file need not
    // cover the slots another one covers.
    EXPECT_NE(shared->FindSkin("club")->Find(shared->FindSlot("blade"), "head"), nullptr);
}

using testfiles::RefusalCase;

class SkinFileRefusalTest : public SkinFileTest, public ::testing::WithParamInterface<RefusalCase> {};

TEST_P(SkinFileRefusalTest, RefusesTheSkeletonNamingItsFileAndField) {
    // Its only fault is towards this skeleton, which has no "back" slot. It is set up for each
    // case but matters only to the one that points skinFiles[0] at it.
    skinFiles["Skins/Capes"] = R"({"skins": [{"name": "cape", "attachments": [
        {"slot": "back", "name": "cape", "polygon": [0, 0, 1, 0, 0, 1], "fill": "#800000"}]}]})";
    // The skeleton text itself is sound, so a refusal comes from the one change that the case
    // describes.
    ExpectRefused(Json::parse(kSkeleton), GetParam());
}

// A file that cannot be read is named as the skeleton lists it ('Skins/None'), one that was read
// by its path (shared/Skins/Capes.json). Index 1 in "file given twice" lies just past the
// one-entry list, so it adds a second entry. When the skeleton's own skin is renamed "club", the
// message still points to the skinFiles entry, as the file's skins join the ones already there.
INSTANTIATE_TEST_SUITE_P(
    Faults, SkinFileRefusalTest,
    ::testing::Values(
        RefusalCase{"missing file", "/skinFiles/0", R"("Skins/None")",
                    "field 'skinFiles[0]' names skin file 'Skins/None', which could not be read"},
        RefusalCase{"not a path", "/skinFiles/0", "7", "field 'skinFiles[0]' must be a string"},
        RefusalCase{"slot the skeleton lacks", "/skinFiles/0", R"("Skins/Capes")",
                    "field 'skinFiles[0]' names skin file shared/Skins/Capes.json, which dresses slot 'back' "
                    "this skeleton does not have"},
        RefusalCase{
            "file given twice", "/skinFiles/1", R"("Skins/Weapons")",
            "field 'skinFiles[1]' names skin file shared/Skins/Weapons.json, which repeats skin 'sword'"},
        RefusalCase{
            "own skin repeats a shared one", "/skins/0/name", R"("club")",
            "field 'skinFiles[0]' names skin file shared/Skins/Weapons.json, which repeats skin 'club'"},
        RefusalCase{"slot shows what no skin has", "/slots/1/attachment", R"("axe")",
                    "field 'slots[1].attachment' names attachment 'axe', which no skin has for this slot"}),
    testnames::IndexAnd([](const RefusalCase& c) { return c.name; }));

// A slot's attachment found only in the file's skins is there for the slot.
TEST_F(SkinFileTest, ASlotsDefaultAttachmentMayComeFromTheFile) {
    // Loading at all is half of the check, because an attachment that no skin has for its slot
    // gets the skeleton refused, as the "axe" case shows.
    const auto data = Load(Json::parse(kSkeleton));
    ASSERT_NE(data, nullptr);
    // The slot keeps the attachment's name, not the skin it was found in, so changing skins can
    // change what the name shows.
    EXPECT_EQ(data->slots[static_cast<size_t>(data->FindSlot("blade"))].attachment, "edge");
}

// The skeleton that lists a broken file is refused too, saying which of its files it could not read.
TEST_F(SkinFileTest, ABrokenSkinFileNamesItsOwnFileAndField) {
    // Two messages are expected for one fault. The first belongs to the skin file and leads to the
    // colour "blue" inside it; the second belongs to the skeleton and names only the list entry,
    // so both places can be found from the log or the errors.
    ExpectBrokenFileRefused(&SkeletonJson::LoadSkinFile, skinFiles, "Skins/Weapons",
                            R"({"skins": [{"name": "sword",
        "attachments": [{"slot": "blade", "name": "edge", "polygon": [0, 0, 1, 0, 0, 1], "fill": "blue"}]}]})",
                            "field 'skins[0].attachments[0].fill' must be a colour", Json::parse(kSkeleton),
                            "field 'skinFiles[0]' names skin file 'Skins/Weapons'");
}

}  // namespace
}  // namespace engine
