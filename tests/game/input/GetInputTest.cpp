/*
 * Checks the two ways a touch press travels: kept in a queue until a step takes it, or posted on
 * the event dispatcher as a command. The queue test looks at order and leftovers, and the post
 * test registers a listener for the three input events and compares what it hears with the full
 * expected list.
 */
#include "game/input/GetInput.h"

#include <gtest/gtest.h>

#include <any>
#include <utility>
#include <vector>

#include "engine/scene/Scene.h"
#include "game/core/EventDispatcher.h"

namespace game {
namespace {

using P = TouchPress;

// Presses wait in the order they came; a step takes as many as it holds and the rest wait for
// the next.
TEST(GetInputTest, QueuedPressesAreTakenOldestFirstAndTheRestWait) {
    engine::Scene scene;
    GetInput& buttons = scene.CreateGameObject("TouchButtons").AddComponent<GetInput>();
    for (P press : {P::Forward, P::Punch, P::None, P::LetGo, P::Kick, P::Up, P::Block, P::Back})
        buttons.Queue(press);
    // Eight presses go in, but None is left out and takes no place, so the first five are followed
    // by just two.
    EXPECT_EQ(buttons.TakeQueued(5), (std::vector<P>{P::Forward, P::Punch, P::LetGo, P::Kick, P::Up}));
    EXPECT_EQ(buttons.TakeQueued(5), (std::vector<P>{P::Block, P::Back}));
    EXPECT_TRUE(buttons.TakeQueued(5).empty());
    buttons.Queue(P::Kick);
    // Clearing drops a press that is still waiting, so a later step doesn't get it.
    buttons.ClearQueue();
    EXPECT_TRUE(buttons.TakeQueued(5).empty());
}

// Each press is posted as the event its handler posts.
TEST(GetInputTest, APostedPressIsItsHandlersEvent) {
    engine::Scene scene;
    // The dispatcher is bound to this scene before listeners are registered and presses posted.
    EventDispatcher::SceneBinding binding{scene};
    GetInput& buttons = scene.CreateGameObject("TouchButtons").AddComponent<GetInput>();
    std::vector<std::pair<EventID, Command>> heard;
    struct Listener {
        std::vector<std::pair<EventID, Command>>* heard;
        void Attack(const Command& c) { heard->push_back({EventID::OnAttackInput, c}); }
        void Move(const std::any& list) {
            // A move arrives as a list of commands inside a std::any, unlike an attack, which is a
            // single command. The list must not be empty, since its first command is read
            // unchecked.
            heard->push_back({EventID::OnMoveInput, PayloadAs<std::vector<Command>>(list).front()});
        }
        // Letting go carries no command, so None is recorded to fill the pair.
        void Up() { heard->push_back({EventID::OnMoveInputUp, Command::None}); }
    } listener{&heard};
    auto& bus = EventDispatcher::Instance();
    bus.RegisterListener(EventID::OnAttackInput, Callback(&listener, &Listener::Attack));
    bus.RegisterListener(EventID::OnMoveInput, Callback(&listener, &Listener::Move));
    bus.RegisterListener(EventID::OnMoveInputUp, Callback(&listener, &Listener::Up));
    // Eight presses give seven events: None at the end posts nothing.
    for (P press : {P::Punch, P::Kick, P::Forward, P::Up, P::Back, P::Block, P::LetGo, P::None})
        buttons.Post(press);
    const std::vector<std::pair<EventID, Command>> expected = {
        {EventID::OnAttackInput, Command::Attack}, {EventID::OnAttackInput, Command::Kick},
        {EventID::OnMoveInput, Command::Forward},  {EventID::OnMoveInput, Command::Up},
        {EventID::OnMoveInput, Command::BackWard}, {EventID::OnMoveInput, Command::Block},
        {EventID::OnMoveInputUp, Command::None}};
    EXPECT_EQ(heard, expected);
    // The callbacks point to a listener on this stack, so the shared dispatcher is removed before
    // the test returns.
    EventDispatcher::DestroyInstance();
}

}  // namespace
}  // namespace game
