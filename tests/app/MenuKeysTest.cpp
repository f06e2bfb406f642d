#include "app/MenuKeys.h"

#include <gtest/gtest.h>

namespace app {
namespace {

using game::NavCommand;

SDL_Event Key(SDL_Scancode key, bool repeat) {
    SDL_Event event{};
    event.type = SDL_KEYDOWN;
    event.key.keysym.scancode = key;
    event.key.repeat = repeat ? 1 : 0;
    return event;
}

SDL_Event Stick(float x) {
    SDL_Event event{};
    event.type = SDL_CONTROLLERAXISMOTION;
    event.caxis.axis = SDL_CONTROLLER_AXIS_LEFTX;
    event.caxis.value = static_cast<Sint16>(x * 32767);
    return event;
}

// A held key's repeats say so, so a screen can tell them from a new press; Enter does not repeat.
TEST(MenuKeysTest, AHeldArrowOrTabRepeatsMarkedAsRepeatsAndEnterDoesNotRepeat) {
    MenuKeys keys;
    for (SDL_Scancode key : {SDL_SCANCODE_RIGHT, SDL_SCANCODE_TAB}) {
        const std::optional<game::NavPress> first = keys.CommandOf(Key(key, false));
        const std::optional<game::NavPress> again = keys.CommandOf(Key(key, true));
        ASSERT_TRUE(first && again);
        EXPECT_FALSE(first->repeat);
        EXPECT_TRUE(again->repeat);
        EXPECT_EQ(again->command, first->command);
    }
    EXPECT_EQ(keys.CommandOf(Key(SDL_SCANCODE_RETURN, false))->command, NavCommand::Submit);
    EXPECT_FALSE(keys.CommandOf(Key(SDL_SCANCODE_RETURN, true)));
}

// The stick held over gives one new press a push, as a key does, and nothing more until it rests.
TEST(MenuKeysTest, TheStickHeldOverGivesOnePressAPush) {
    MenuKeys keys;
    const std::optional<game::NavPress> push = keys.CommandOf(Stick(0.9f));
    ASSERT_TRUE(push);
    EXPECT_EQ(push->command, NavCommand::Right);
    EXPECT_FALSE(push->repeat);
    EXPECT_FALSE(keys.CommandOf(Stick(1.0f)));
    EXPECT_FALSE(keys.CommandOf(Stick(0.5f))) << "not back at rest yet";
    EXPECT_FALSE(keys.CommandOf(Stick(0.1f)));
    EXPECT_TRUE(keys.CommandOf(Stick(0.9f))) << "pushed again";
}

}  // namespace
}  // namespace app
