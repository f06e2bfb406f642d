// The fighter skeletons and state machines under assets/ are the output of tools/fightergen:
// regenerating them gives the same bytes, they load with the engine's loaders, and they hold every
// animation, event, skin and trigger the fight logic asks for.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>

#include "engine/animation/Skeleton.h"
#include "engine/animation/SkeletonJson.h"
#include "engine/animation/StateMachine.h"
#include "engine/animation/StateMachineAsset.h"
#include "engine/platform/TempFolder.h"
#include "game/core/NameTables.h"
#include "tools/GeneratedFiles.h"

namespace {

namespace fs = std::filesystem;
using engine::Animation;
using engine::SkeletonData;
using engine::StateMachine;
using engine::StateMachineAsset;

// Runs the generator into a temporary folder and compares its output with the files under assets/,
// then loads the skeletons and state machines and checks what they hold. The content tests read
// events, skins and colours from the loaded skeletons; the behaviour tests drive a Machine with
// triggers and completed animations and compare the suffix of the animation then playing. Full
// animation names are a family prefix followed by a suffix such as "_idle", so many checks repeat
// for the prefixes in game::Prefix::ALL. Loaded skeletons and machine assets are kept in
// function-local statics and shared between tests, while playing state belongs to the Machine a
// test creates.
constexpr const char* kGenerator = CLASHBORN_BINARY_DIR "/tools/fightergen";
constexpr const char* kShipped = CLASHBORN_SOURCE_DIR "/assets";

// Limits both sides of the comparison to the four generated folders; other content under assets/
// would otherwise be reported as shipped but no longer generated.
std::set<std::string> FilesUnder(const fs::path& root) {
    return tools::test::FilesUnder(root, {"Skeletons", "Skins", "Animations", "StateMachines"});
}

// Gives 21 resource paths: the player, then enemy0 to enemy19. They carry no file extension.
std::vector<std::string> SkeletonPaths() {
    std::vector<std::string> paths = {"Skeletons/player"};
    for (int i = 0; i < 20; ++i) paths.push_back("Skeletons/enemy" + std::to_string(i));
    return paths;
}

// The bare prefix names the machine; the underscore belongs to the animation suffixes, not to the
// prefix.
std::string StatePath(std::string_view prefix) {
    return "StateMachines/" + std::string(prefix);
}

// The lambda runs on the first call and later calls return the same map, so references into it
// stay valid for the rest of the process. Load results are stored unchecked: a null stays in the
// map under its path, where a test can name it.
const std::map<std::string, std::shared_ptr<const SkeletonData>>& Skeletons() {
    static const auto skeletons = [] {
        std::map<std::string, std::shared_ptr<const SkeletonData>> all;
        for (const std::string& path : SkeletonPaths()) all[path] = engine::SkeletonJson::LoadResource(path);
        return all;
    }();
    return skeletons;
}

// Returns the times in the animation's own event order. The size of the result is the number of
// such events, and it is empty when there are none, so callers check the size before they index.
std::vector<float> EventTimes(const Animation& animation, std::string_view name) {
    std::vector<float> times;
    for (const auto& e : animation.events) {
        if (e.name == name) times.push_back(e.time);
    }
    return times;
}

TEST(FighterContentTest, RegeneratingGivesTheShippedFilesByteForByte) {
    // Checked first so that an unbuilt generator gives a clear message instead of a bare shell
    // status.
    ASSERT_TRUE(fs::exists(kGenerator)) << "the fighter generator is not built at " << kGenerator;
    const engine::testing::TempFolder folder;
    ASSERT_FALSE(folder.Path().empty());
    // The quotes keep each path one shell word even when it contains spaces.
    const std::string command = std::string("'") + kGenerator + "' '" + folder.Path() + "'";
    ASSERT_EQ(std::system(command.c_str()), 0) << command;

    const std::set<std::string> generated = FilesUnder(folder.Path());
    const std::set<std::string> shipped = FilesUnder(kShipped);
    // Two empty sets would compare equal, so the generator must be seen to have written something
    // before the comparison means anything.
    ASSERT_FALSE(generated.empty());
    tools::test::ExpectSameFiles(generated, shipped, folder.Path(), kShipped, "fightergen assets");
}

TEST(FighterContentTest, EverySkeletonLoadsWithEveryAnimationAndWeaponSkin) {
    for (const auto& [path, data] : Skeletons()) {
        // An ASSERT, since the lookups below dereference the pointer; it ends the whole test at
        // the first skeleton that did not load.
        ASSERT_NE(data, nullptr) << path;
        for (std::string_view prefix : game::Prefix::ALL) {
            for (std::string_view suffix : game::AnimationNames::ALL) {
                const std::string name = std::string(prefix) + std::string(suffix);
                EXPECT_NE(data->FindAnimation(name), nullptr) << path << " lacks " << name;
            }
        }
        for (std::string_view skin : game::SkinNames::ALL)
            EXPECT_NE(data->FindSkin(skin), nullptr) << path << " lacks skin " << skin;
    }
}

// Each strike keys one "attack" inside its duration; forward strikes bracket their lunge with
// "move" before "move-end" around the strike; the near forward strike offers its follow-up after
// the strike; the knock-down pushes back.
TEST(FighterContentTest, MovesKeyTheEventsTheDriverActsOn) {
    const std::string strikes[] = {"_normal",   "_up",          "_backward",    "_forward1",
                                   "_forward2", "_kick_normal", "_kick_forward"};
    // "_jump_hit" is here but not among the strikes: it pushes the fighter yet need not hold an
    // "attack". The other three are in both lists.
    const std::string lunges[] = {"_forward1", "_forward2", "_kick_forward", "_jump_hit"};
    // The static map owns the skeleton, so this reference holds for the whole test. at() throws if
    // the path is absent rather than adding an empty entry.
    const SkeletonData& data = *Skeletons().at("Skeletons/player");
    for (std::string_view prefix : game::Prefix::ALL) {
        const auto animation = [&](const std::string& suffix) {
            return data.FindAnimation(std::string(prefix) + suffix);
        };
        for (const std::string& suffix : strikes) {
            const Animation* a = animation(suffix);
            ASSERT_NE(a, nullptr);
            const auto attack = EventTimes(*a, game::EventNames::ATTACK);
            // Exactly one strike time is required before attack[0] is read. The later loops also
            // rely on this check.
            ASSERT_EQ(attack.size(), 1u) << a->name;
            // The strike must fall strictly between 5% and 70% of the animation. With a duration
            // of 0.5 that is after 0.025 and before 0.35.
            EXPECT_GT(attack[0], 0.05f * a->duration) << a->name << ": no wind-up before the strike";
            EXPECT_LT(attack[0], 0.7f * a->duration) << a->name << ": no recovery after the strike";
            EXPECT_GE(a->duration, 0.4f) << a->name;
            EXPECT_LE(a->duration, 0.8f) << a->name;
        }
        for (const std::string& suffix : lunges) {
            const Animation* a = animation(suffix);
            const auto move = EventTimes(*a, game::EventNames::MOVE);
            const auto end = EventTimes(*a, game::EventNames::MOVE_END);
            ASSERT_EQ(move.size(), 1u) << a->name;
            ASSERT_EQ(end.size(), 1u) << a->name;
            EXPECT_LT(move[0], end[0]) << a->name;
            const auto attack = EventTimes(*a, game::EventNames::ATTACK);
            // The strikes in this list are already known to have one "attack", so the branch is
            // skipped only for a "_jump_hit" without one; for that, "move" before "move-end" is
            // the whole rule.
            if (!attack.empty()) {
                // The strike comes strictly after "move" but may share its time with "move-end":
                // 0.1, 0.3, 0.3 passes, while an attack at 0.1 with the move fails.
                EXPECT_TRUE(move[0] < attack[0] && attack[0] <= end[0]) << a->name;
            }
        }
        const Animation* near = animation("_forward1");
        const auto call = EventTimes(*near, game::EventNames::CALL);
        ASSERT_EQ(call.size(), 1u) << near->name;
        // Indexing the attack times is sound here because the strikes loop asserted one for
        // "_forward1" under this same prefix.
        EXPECT_GT(call[0], EventTimes(*near, game::EventNames::ATTACK)[0]) << near->name;
        // Walking gets its speed from the animation's start; a "move" there would push the wrong way.
        for (const char* walk : {"_move_backward", "_move_forward1", "_move_forward2"})
            EXPECT_TRUE(EventTimes(*animation(walk), game::EventNames::MOVE).empty()) << prefix << walk;
        // The tolerances allow 0.8 to 1.2 for idling and 0.6 to 1.0 for getting up.
        EXPECT_NEAR(animation("_idle")->duration, 1.0f, 0.2f);
        EXPECT_NEAR(animation("_get_up")->duration, 0.8f, 0.2f);
    }
}

// Every weapon skin draws something the default skin does not, and no two skins look the same.
TEST(FighterContentTest, WeaponSkinsAreVisibleAndDistinct) {
    const auto data = Skeletons().at("Skeletons/player");
    // Turns a skin into a comparable value: a list, in drawing order, of slot name with colour and
    // outline. Two skins look the same when these lists are equal. The lambda returns a value, so
    // it has to use EXPECT; gtest's ASSERT macros work only in functions returning void.
    const auto shapesOf = [&](std::string_view skin) {
        engine::Skeleton skeleton(data);
        EXPECT_TRUE(skeleton.SetSkin(skin));
        std::vector<engine::DrawShape> shapes;
        skeleton.CollectDrawShapes(shapes);
        std::vector<std::pair<std::string, std::vector<float>>> look;
        for (const auto& s : shapes) {
            // Colour and points share one vector, so either can tell two shapes apart. A fill of
            // 10, 20, 30 with one point (1.5, 2) becomes {10, 20, 30, 1.5, 2}.
            std::vector<float> key = {float(s.fill.r), float(s.fill.g), float(s.fill.b)};
            for (const auto& p : s.attachment->points) key.insert(key.end(), {p.x, p.y});
            look.emplace_back(s.slot->name, key);
        }
        return look;
    };
    const auto body = shapesOf(game::SkinNames::DEFAULT);
    // Keyed by the look itself, so emplace finds a duplicate and hands back the entry of the skin
    // that had it first, for the message.
    std::map<decltype(body), std::string> seen;
    for (std::string_view skin : game::SkinNames::ALL) {
        // The default skin is the baseline and could not draw more shapes than itself.
        if (skin == game::SkinNames::DEFAULT) continue;
        const auto look = shapesOf(skin);
        EXPECT_GT(look.size(), body.size()) << skin << " adds no weapon shape";
        const auto [it, fresh] = seen.emplace(look, std::string(skin));
        EXPECT_TRUE(fresh) << skin << " looks exactly like " << it->second;
    }
}

// Opponents are told apart at a glance: no two looks share their jacket and trouser colours.
TEST(FighterContentTest, EveryLookHasItsOwnPalette) {
    // The key is six numbers, the chest's red, green and blue and then the thigh's. Two looks may
    // share one garment's colour, but not both.
    std::map<std::vector<int>, std::string> seen;
    for (const auto& [path, data] : Skeletons()) {
        // No skin is set, so the slots are read as a new Skeleton holds them.
        engine::Skeleton skeleton(data);
        std::vector<int> palette;
        for (const char* slot : {"chest", "thigh_r"}) {
            const engine::Attachment* a = skeleton.SlotAttachment(data->FindSlot(slot));
            ASSERT_NE(a, nullptr) << path << " " << slot;
            palette.insert(palette.end(), {a->fill.r, a->fill.g, a->fill.b});
        }
        const auto [it, fresh] = seen.emplace(palette, path);
        EXPECT_TRUE(fresh) << path << " wears the colours of " << it->second;
    }
}

TEST(FighterContentTest, EveryStateMachineLoadsAndNamesOnlyExistingAnimations) {
    for (std::string_view prefix : game::Prefix::ALL) {
        const auto asset = StateMachineAsset::LoadResource(StatePath(prefix));
        ASSERT_NE(asset, nullptr) << prefix;
        for (std::string_view trigger : game::Parameters::ALL)
            EXPECT_GE(asset->FindParameter(trigger), 0) << prefix << " lacks " << trigger;
        // Checked by itself because the jump test sets it as a bool instead of firing it as a
        // trigger.
        EXPECT_GE(asset->FindParameter("IsFall"), 0) << prefix;
        EXPECT_EQ(asset->states.size(), game::AnimationNames::ALL.size()) << prefix;
        // Each machine is validated against all the skeletons, since any look may be paired with
        // any family; an empty result means no complaints.
        for (const auto& [path, data] : Skeletons())
            EXPECT_TRUE(asset->Validate(*data).empty()) << prefix << path;
        // rfind from position 0 can match only at the start, which makes this a starts-with test.
        // The added underscore stops a longer family name that begins the same way from passing.
        for (const auto& state : asset->states)
            EXPECT_EQ(state.animation.rfind(std::string(prefix) + "_", 0), 0u) << state.animation;
    }
}

std::shared_ptr<const StateMachineAsset> MachineAsset(std::string_view prefix) {
    // Loaded once per prefix, as the trigger test alone builds hundreds of machines. std::less<>
    // lets find take the string_view without making a string first.
    static std::map<std::string, std::shared_ptr<const StateMachineAsset>, std::less<>> assets;
    auto it = assets.find(prefix);
    if (it == assets.end())
        it = assets.emplace(prefix, StateMachineAsset::LoadResource(StatePath(prefix))).first;
    return it->second;
}

// The machine that plays `prefix`'s moves, already in its idle state.
struct Machine {
    explicit Machine(std::string_view family) : prefix(family), machine(MachineAsset(family)) {
        machine.Update();
    }
    // The suffix of the animation now playing.
    std::string Suffix() const { return machine.CurrentState().animation.substr(prefix.size()); }
    // The trigger is only recorded by SetTrigger; Update takes the transition, so the suffix must
    // be read after it.
    std::string Fire(std::string_view trigger) {
        machine.SetTrigger(trigger);
        machine.Update();
        return Suffix();
    }
    // Reports the current animation as finished. A state that loops or waits for a trigger gives
    // its own suffix again.
    std::string Complete() {
        machine.NotifyAnimationComplete();
        machine.Update();
        return Suffix();
    }
    std::string prefix;
    StateMachine machine;
};

TEST(FighterContentTest, EveryTriggerLeadsToItsMoveFromEveryLivingState) {
    // The table is used twice: to bring a machine into each starting state and to say where each
    // trigger must lead from there.
    const std::map<std::string_view, std::string_view> moves = {
        {"IsIdle", "_idle"},
        {"MoveForward", "_move_forward1"},
        {"MoveBackward", "_move_backward"},
        {"DoubleMoveForward", "_move_forward2"},
        {"NormalAttack", "_normal"},
        {"BackwardAttack", "_backward"},
        {"UpAttack", "_up"},
        {"ForwardAttack", "_forward1"},
        {"DoubleForwardAttack", "_forward2"},
        {"Kick_Forward", "_kick_forward"},
        {"Kick_Normal", "_kick_normal"},
        {"IsJump", "_jump1"},
        {"IsJumpKick", "_kick_jump1"},
        {"IsJumpDown", "_jump3"},
        {"IsKickJumpDown", "_kick_jump3"},
        {"IsGetHit", "_hit"},
        {"IsBlock", "_block"},
        {"IsJumpHit", "_jump_hit"},
        {"IsNormalDie", "_die1"},
        {"IsFallOverDie", "_die2"},
        {"IsGetUp", "_get_up"},
    };
    // Makes a trigger added to the game's table fail here until its move is listed.
    ASSERT_EQ(moves.size(), game::Parameters::ALL.size());
    for (std::string_view prefix : game::Prefix::ALL) {
        for (const auto& [from, fromSuffix] : moves) {
            // The two deaths refuse other triggers and have a test of their own, leaving 19
            // starting states.
            if (fromSuffix == "_die1" || fromSuffix == "_die2") continue;
            for (const auto& [trigger, suffix] : moves) {
                // A fresh machine for each pair, 19 x 21 = 399 per prefix, so no state or pending
                // trigger carries over from the pair before.
                Machine m(prefix);
                ASSERT_EQ(m.Fire(from), fromSuffix) << prefix;
                // From NormalAttack, for example, IsGetHit must go from "_normal" to "_hit". A
                // trigger equal to the starting one must lead back to the same move.
                EXPECT_EQ(m.Fire(trigger), suffix) << prefix << ": " << trigger << " from " << fromSuffix;
            }
        }
    }
}

TEST(FighterContentTest, JumpsRiseFallAndLandOnTheirTriggers) {
    for (std::string_view prefix : game::Prefix::ALL) {
        Machine m(prefix);
        EXPECT_EQ(m.Fire("IsJump"), "_jump1");
        // Set before the rise completes, so that transition sees the value as false.
        m.machine.SetBool("IsFall", false);
        EXPECT_EQ(m.Complete(), "_jump2") << prefix;
        EXPECT_EQ(m.Complete(), "_jump2") << prefix << ": the fall loops until the ground is touched";
        EXPECT_EQ(m.Fire("IsJumpDown"), "_jump3") << prefix;
        EXPECT_EQ(m.Fire("IsIdle"), "_idle") << prefix;

        // The same machine carries on: the kick starts from the idle state just reached, and the
        // knock-down below starts from the kick's landing.
        EXPECT_EQ(m.Fire("IsJumpKick"), "_kick_jump1");
        EXPECT_EQ(m.Complete(), "_kick_jump2") << prefix;
        EXPECT_EQ(m.Fire("IsKickJumpDown"), "_kick_jump3") << prefix;

        EXPECT_EQ(m.Fire("IsJumpHit"), "_jump_hit");
        EXPECT_EQ(m.Complete(), "_jump_hit") << prefix << ": a knocked-down fighter waits for IsGetUp";
        EXPECT_EQ(m.Fire("IsGetUp"), "_get_up");
        EXPECT_EQ(m.Complete(), "_idle") << prefix << ": getting up ends standing";
    }
}

TEST(FighterContentTest, TheDeadStayDownUntilTheNextFightsIdle) {
    for (std::string_view prefix : game::Prefix::ALL) {
        for (const char* death : {"IsNormalDie", "IsFallOverDie"}) {
            Machine m(prefix);
            const std::string dead = m.Fire(death);
            // IsFallOverDie is in the list so that one death cannot turn into the other.
            for (std::string_view trigger :
                 {"IsGetHit", "IsJumpHit", "NormalAttack", "IsGetUp", "IsFallOverDie"})
                EXPECT_EQ(m.Fire(trigger), dead) << prefix << ": " << trigger << " moved the dead";
            EXPECT_EQ(m.Complete(), dead) << prefix;
            // Fired after the refused triggers, so it also shows that none of them takes
            // precedence over IsIdle.
            EXPECT_EQ(m.Fire("IsIdle"), "_idle") << prefix;
        }
    }
}

TEST(FighterContentTest, LoopingMovesAreIdleAndTheAirborneLoops) {
    for (std::string_view prefix : game::Prefix::ALL) {
        const auto asset = MachineAsset(prefix);
        ASSERT_NE(asset, nullptr);
        std::set<std::string> looping;
        for (const auto& state : asset->states) {
            EXPECT_EQ(state.speed, 1.0f) << state.name;
            if (state.loop) looping.insert(state.animation.substr(prefix.size()));
        }
        // Comparing whole sets catches a move that loops by mistake as well as one that stopped
        // looping.
        EXPECT_EQ(looping, (std::set<std::string>{"_idle", "_jump2", "_kick_jump2"})) << prefix;
    }
}

}  // namespace
