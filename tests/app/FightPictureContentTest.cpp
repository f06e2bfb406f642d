// The fight picture's own content: the opponents' portraits drawn from their looks, the arena
// backdrops' table and the window's emblem.

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "app/ArenaLooks.h"
#include "app/FightSprites.h"
#include "app/WindowIcon.h"
#include "engine/core/Log.h"
#include "engine/render/VectorShapeJson.h"
#include "game/core/TuningDatabase.h"
#include "support/CaseNames.h"

namespace app {
namespace {

// The tuning database is loaded on the first call and kept in a function static, so later calls
// reuse it and the returned reference stays valid for the rest of the run.
const game::GameConfig& Config() {
    static const game::TuningLoadResult tuning = game::LoadTuningDatabase();
    return tuning.database.gameConfig;
}

// Each look's portrait is its own: drawn from its skeleton's colours, inside the frame, with no
// weapon in it.
TEST(FightPictureContentTest, EveryOpponentLookHasAPortraitOfItsOwnInsideItsFrame) {
    const std::vector<engine::VectorShape> sprites = FightSprites(Config());
    std::set<std::vector<std::uint32_t>> seen;
    for (const game::EnemySkin& look : Config().enemySkins) {
        const auto shape = std::find_if(sprites.begin(), sprites.end(),
                                        [&](const engine::VectorShape& s) { return s.name == look.icon; });
        // A fatal assertion, since the lines below dereference the iterator, which must not be the
        // end.
        ASSERT_NE(shape, sprites.end()) << look.icon;
        ASSERT_GT(shape->parts.size(), 6u) << look.icon << ": a bust, not an empty frame";
        // The fingerprint is the fill colours in part order. Shape and alpha don't count: two
        // busts with different outlines but the same colour sequence are treated as the same
        // opponent.
        std::vector<std::uint32_t> colours;
        for (const engine::VectorShape::Part& part : shape->parts) {
            // Packs a fill as 0xRRGGBB: r 0x44, g 0x55, b 0x66 becomes 0x445566.
            colours.push_back(static_cast<std::uint32_t>(part.fill.r) << 16 | part.fill.g << 8 | part.fill.b);
            for (engine::Vector2 p : part.points) {
                // Points must keep a margin of 0.04 on all four sides of a unit square; the 1e-4
                // allows for float rounding at the edge.
                EXPECT_GE(p.x, 0.04f - 1e-4f) << look.icon;
                EXPECT_LE(p.x, 0.96f + 1e-4f) << look.icon;
                EXPECT_GE(p.y, 0.04f - 1e-4f) << look.icon;
                EXPECT_LE(p.y, 0.96f + 1e-4f) << look.icon;
            }
        }
        // Insertion fails on a repeated sequence, so two looks sharing one icon fail here too.
        EXPECT_TRUE(seen.insert(colours).second) << look.icon << " looks like another opponent";
    }
}

// One faulty table and the text that some reported error must contain. The pointers are not owned,
// so whatever they point to must outlive the test run.
struct BrokenArena {
    const char* name;
    const char* text;
    const char* fault;
};

class ArenaLooksTest : public ::testing::TestWithParam<BrokenArena> {};

constexpr const char* kHill =
    R"({"parallax":0.2,"base":1,"height1":1,"wavelength1":5,"height2":0.3,"wavelength2":2,"colour":"#445566"})";

// Only the name gets its quotes here. Sky and hill are pasted raw between brackets, so callers
// pass finished JSON elements, and an empty sky yields "sky":[].
std::string Arena(const std::string& name, const std::string& sky, const std::string& hill) {
    return R"({"name":")" + name + R"(","sky":[)" + sky +
           R"(],"sun":"#FFFFFF","sunRim":"#EEEEEE","sunX":100,)" + R"("sunY":100,"sunRadius":50,"hills":[)" +
           hill + R"(],"plank":"#886644","plankAlt":"#775533","ground":"#664422"})";
}

TEST_P(ArenaLooksTest, ABrokenTableNamesTheFileAndTheField) {
    std::vector<std::string> errors;
    ArenaLooks::Read("arenas/Arenas.json", GetParam().text, {"arenaA"}, errors);
    ASSERT_FALSE(errors.empty());
    bool named = false;
    // Any of the errors may name the fault, but the first one must also start with the file's
    // path, as the rfind at position 0 checks below.
    for (const std::string& e : errors) named = named || e.find(GetParam().fault) != std::string::npos;
    EXPECT_TRUE(named) << errors.front();
    EXPECT_EQ(errors.front().rfind("arenas/Arenas.json", 0), 0u) << errors.front();
}

// The colour has five hex digits where the other tables use six. These strings are namespace-scope
// constants because the parameters below keep their c_str() pointers.
const std::string kBadColour = R"({"arenas":[)" + Arena("arenaA", R"("#12345")", kHill) + "]}";
const std::string kNoSky = R"({"arenas":[)" + Arena("arenaA", "", kHill) + "]}";
// A well-formed table holding only arenaB, while the test requires arenaA.
const std::string kMissing = R"({"arenas":[)" + Arena("arenaB", R"("#123456")", kHill) + "]}";
const std::string kUnknown = R"({"arenas":[{"name":"arenaA","clouds":3}]})";

INSTANTIATE_TEST_SUITE_P(Faults, ArenaLooksTest,
                         ::testing::Values(BrokenArena{"BadColour", kBadColour.c_str(), "arenas[0].sky[0]"},
                                           BrokenArena{"NoSky", kNoSky.c_str(), "arenas[0].sky"},
                                           BrokenArena{"MissingArena", kMissing.c_str(), "\"arenaA\""},
                                           BrokenArena{"UnknownField", kUnknown.c_str(), "clouds"},
                                           BrokenArena{"NotJson", "{", "arenas/Arenas.json"}),
                         testnames::IndexAnd([](const BrokenArena& c) { return std::string(c.name); }));

TEST(ArenaLooksTest, TheShippedTableHasEveryArenaTheCameraNamesEachBossItsOwn) {
    std::vector<std::string> errors;
    const ArenaLooks looks = ArenaLooks::Load(errors);
    EXPECT_TRUE(errors.empty()) << errors.front();
    std::set<std::string> skies;
    for (const std::string& name : ArenaLooks::Named()) {
        const ArenaLook& look = looks.Find(name);
        // Find falls back to the first arena for a name it lacks, so comparing names is what
        // exposes a missing entry.
        EXPECT_EQ(look.name, name);
        // The key joins the first hill's colour, the ground, the sky bands and the last hill's
        // colour. Arenas that differ only in sun or planks still count as repeats.
        std::string sky = look.hills.front().colour + look.ground;
        for (const std::string& band : look.sky) sky += band;
        EXPECT_TRUE(skies.insert(sky + look.hills.back().colour).second) << name << " repeats another arena";
    }
    // Adding or removing a named arena means changing this count.
    EXPECT_EQ(ArenaLooks::Named().size(), 23u);
}

// A name the table lacks is a content fault worth a warning; no name yet (a fight's first frame,
// drawn before its mode picked the arena) is not.
TEST(ArenaLooksTest, AnUnknownNameIsWarnedOnceAndNoNameYetIsNot) {
    std::vector<std::string> errors;
    const ArenaLooks looks = ArenaLooks::Load(errors);
    engine::Log::SetEcho(false);
    // Emptied after loading, so the line counts below cover only the Find calls.
    engine::Log::Clear();
    // Addresses are compared to show that the fallback is the table's own first entry. The empty
    // name goes first, while the log must still be empty.
    EXPECT_EQ(&looks.Find(""), &looks.arenas.front());
    EXPECT_TRUE(engine::Log::Lines().empty());
    EXPECT_EQ(&looks.Find("arenaNowhere"), &looks.arenas.front());
    EXPECT_EQ(&looks.Find("arenaNowhere"), &looks.arenas.front());
    EXPECT_EQ(engine::Log::Lines().size(), 1u);
    // The checks above are non-fatal EXPECTs, so a failure still reaches this line and echo is
    // turned back on for later tests.
    engine::Log::SetEcho(true);
}

TEST(WindowIconTest, TheEmblemFillsItsRoundAndLeavesTheCornersClear) {
    const auto shape = engine::LoadVectorShape("Sprites/WindowIcon");
    ASSERT_TRUE(shape.has_value());
    const std::vector<std::uint32_t> pixels = WindowIcon::Pixels(*shape, WindowIcon::kSize);
    ASSERT_EQ(pixels.size(), static_cast<size_t>(WindowIcon::kSize * WindowIcon::kSize));
    // Pixels are stored row by row, with alpha in the top byte. The literal coordinates suit a
    // side of 64, where (63, 63) is index 63 * 64 + 63 = 4095, the last pixel.
    const auto at = [&](int x, int y) { return pixels[static_cast<size_t>(y * WindowIcon::kSize + x)]; };
    EXPECT_EQ(at(0, 0) >> 24, 0u) << "a clear corner";
    EXPECT_EQ(at(63, 63) >> 24, 0u);
    EXPECT_EQ(at(32, 32) >> 24, 255u) << "an opaque centre";
    EXPECT_EQ(at(32, 3) >> 24, 255u) << "the rim";
    // The rim's gold and the red ring read apart.
    EXPECT_NE(at(32, 1) & 0xffffff, at(32, 6) & 0xffffff);
}

}  // namespace
}  // namespace app
