/*
 * Checks the event bus by what its listeners write down. Listeners put their name and method into
 * a shared journal, so one list shows which callbacks ran, how often and in what order. The first
 * group of tests uses a bus held by the fixture and covers registration, removal, changes made
 * during a post, failures and payload types. The second group uses the single shared bus, which
 * lives as a component in the bound scene, and follows its creation, replacement and end. Because
 * that bus is static state, those tests destroy it before and after they run.
 */
#include "game/core/EventDispatcher.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "game/core/HealthInfor.h"

namespace game {
namespace {

// A listener that writes "<name>.<method>" into a shared journal on every call.
struct Listener {
    std::string name;
    // Not owned. Sharing one journal between listeners is what makes the order of calls across
    // them visible.
    std::vector<std::string>* journal;
    // Used only by RegisterOther and RemoveOther, which also need `other` to be set before the
    // post that runs them.
    EventDispatcher* bus = nullptr;
    Listener* other = nullptr;

    void OnEvent() { journal->push_back(name + ".OnEvent"); }
    void OnOther() { journal->push_back(name + ".OnOther"); }
    // The health is cast to int so that the entry reads the same whatever number type the field
    // has: 640 gives "a.health=640".
    void OnHealth(const HealthInfor& health) {
        journal->push_back(name + ".health=" + std::to_string(int(health.curHealth)));
    }
    void OnCommand(const Command& command) {
        journal->push_back(name + ".command=" + std::to_string(int(command)));
    }
    // Writes its entry before throwing, so the journal proves that the callback was reached.
    void Fail() {
        journal->push_back(name + ".Fail");
        throw std::runtime_error("listener failed");
    }
    // Changes the listener list of OnEndGame from inside a callback; the tests run it while that
    // same event is being posted.
    void RegisterOther() {
        journal->push_back(name + ".RegisterOther");
        bus->RegisterListener(EventID::OnEndGame, Callback(other, &Listener::OnEvent));
    }
    void RemoveOther() {
        journal->push_back(name + ".RemoveOther");
        bus->RemoveListener(EventID::OnEndGame, Callback(other, &Listener::OnEvent));
    }
};

class EventDispatcherTest : public ::testing::Test {
  protected:
    std::vector<std::string> journal;
    EventDispatcher bus;
    Listener a{"a", &journal, &bus};
    Listener b{"b", &journal, &bus};

    // Empties the journal first, so the result holds the calls of this post alone. If a callback
    // throws, nothing is returned, and such tests call the bus directly and read `journal`
    // themselves.
    std::vector<std::string> Post(EventID id, const std::any& payload = {}) {
        journal.clear();
        bus.PostEvent(id, payload);
        return journal;
    }
};

using Journal = std::vector<std::string>;

TEST_F(EventDispatcherTest, RunsCallbacksInRegistrationOrder) {
    // Registering b before a tells registration order apart from an order by name or by address.
    bus.RegisterListener(EventID::OnEndGame, Callback(&b, &Listener::OnEvent));
    bus.RegisterListener(EventID::OnEndGame, Callback(&a, &Listener::OnEvent));
    bus.RegisterListener(EventID::OnBuySkin, Callback(&a, &Listener::OnOther));
    EXPECT_EQ(Post(EventID::OnEndGame), (Journal{"b.OnEvent", "a.OnEvent"}));
}

TEST_F(EventDispatcherTest, PostingAnUnregisteredIdDoesNothingAndCreatesNoEntry) {
    EXPECT_TRUE(Post(EventID::OnEndGame).empty());
    EXPECT_FALSE(bus.HasEntry(EventID::OnEndGame));
}

// Registrations are not merged: the same callback added twice is two entries, and a removal takes
// one of them.
TEST_F(EventDispatcherTest, DoubleRegistrationRunsTwiceAndOneRemovalLeavesOne) {
    bus.RegisterListener(EventID::OnEndGame, Callback(&a, &Listener::OnEvent));
    bus.RegisterListener(EventID::OnEndGame, Callback(&a, &Listener::OnEvent));
    EXPECT_EQ(Post(EventID::OnEndGame), (Journal{"a.OnEvent", "a.OnEvent"}));
    bus.RemoveListener(EventID::OnEndGame, Callback(&a, &Listener::OnEvent));
    EXPECT_EQ(Post(EventID::OnEndGame), (Journal{"a.OnEvent"}));
}

TEST_F(EventDispatcherTest, RemovalTakesTheLastOccurrence) {
    bus.RegisterListener(EventID::OnEndGame, Callback(&a, &Listener::OnEvent));
    bus.RegisterListener(EventID::OnEndGame, Callback(&b, &Listener::OnEvent));
    bus.RegisterListener(EventID::OnEndGame, Callback(&a, &Listener::OnEvent));
    // The list is a, b, a. Taking the last match leaves a, b; taking the first would leave b, a,
    // so the order below tells the two apart.
    bus.RemoveListener(EventID::OnEndGame, Callback(&a, &Listener::OnEvent));
    EXPECT_EQ(Post(EventID::OnEndGame), (Journal{"a.OnEvent", "b.OnEvent"}));
}

TEST_F(EventDispatcherTest, RemovingWhatWasNeverRegisteredChangesNothing) {
    bus.RegisterListener(EventID::OnEndGame, Callback(&a, &Listener::OnEvent));
    // Same method on another object, another method on the same object, an ID with no entry.
    bus.RemoveListener(EventID::OnEndGame, Callback(&b, &Listener::OnEvent));
    // The registered callback has to survive all of these removals, and the one for an unused ID
    // must not create an entry as a side effect.
    bus.RemoveListener(EventID::OnEndGame, Callback(&a, &Listener::OnOther));
    bus.RemoveListener(EventID::OnBuySkin, Callback(&a, &Listener::OnEvent));
    EXPECT_FALSE(bus.HasEntry(EventID::OnBuySkin));
    EXPECT_EQ(Post(EventID::OnEndGame), (Journal{"a.OnEvent"}));
}

TEST_F(EventDispatcherTest, AnEmptiedEntryStaysUntilTheNextPostDeletesIt) {
    bus.RegisterListener(EventID::OnEndGame, Callback(&a, &Listener::OnEvent));
    bus.RemoveListener(EventID::OnEndGame, Callback(&a, &Listener::OnEvent));
    // Removal empties the list but keeps the entry, so HasEntry and a count of zero are both true
    // here. Code that wants to know whether anyone listens has to use the count.
    EXPECT_TRUE(bus.HasEntry(EventID::OnEndGame));
    EXPECT_EQ(bus.ListenerCount(EventID::OnEndGame), 0u);
    EXPECT_TRUE(Post(EventID::OnEndGame).empty());
    EXPECT_FALSE(bus.HasEntry(EventID::OnEndGame));
}

TEST_F(EventDispatcherTest, ARegistrationDuringAPostRunsFromTheNextPost) {
    a.other = &b;
    bus.RegisterListener(EventID::OnEndGame, Callback(&a, &Listener::RegisterOther));
    // The post works through the listeners it started with, so b, added midway, is not called yet.
    EXPECT_EQ(Post(EventID::OnEndGame), (Journal{"a.RegisterOther"}));
    // a registers b once more during this post, but that second registration would count only from
    // a third one.
    EXPECT_EQ(Post(EventID::OnEndGame), (Journal{"a.RegisterOther", "b.OnEvent"}));
}

TEST_F(EventDispatcherTest, ARemovalDuringAPostStillRunsInThatPost) {
    a.other = &b;
    bus.RegisterListener(EventID::OnEndGame, Callback(&a, &Listener::RemoveOther));
    bus.RegisterListener(EventID::OnEndGame, Callback(&b, &Listener::OnEvent));
    // b has already been taken off the list when its turn comes, yet it still runs. A listener can
    // therefore be called once more after its removal if a post is under way.
    EXPECT_EQ(Post(EventID::OnEndGame), (Journal{"a.RemoveOther", "b.OnEvent"}));
    EXPECT_EQ(Post(EventID::OnEndGame), (Journal{"a.RemoveOther"}));
}

TEST_F(EventDispatcherTest, AFailingCallbackStopsTheRestAndTheFailureReachesThePoster) {
    bus.RegisterListener(EventID::OnEndGame, Callback(&a, &Listener::Fail));
    bus.RegisterListener(EventID::OnEndGame, Callback(&b, &Listener::OnEvent));
    // Posts directly and not through Post, so that the exception reaches the macro and the journal
    // can be read afterwards.
    EXPECT_THROW(bus.PostEvent(EventID::OnEndGame), std::runtime_error);
    EXPECT_EQ(journal, (Journal{"a.Fail"}));
    // The bus is unharmed: the list is intact for the next post.
    EXPECT_EQ(bus.ListenerCount(EventID::OnEndGame), 2u);
}

TEST_F(EventDispatcherTest, TypedCallbacksReceiveTheirPayloadByValueOrByPointer) {
    // The callback takes a HealthInfor, while the payload below is first the object and then its
    // address. These are two different types inside std::any, and both are accepted.
    bus.RegisterListener(EventID::OnUpdateHealth, Callback(&a, &Listener::OnHealth));
    HealthInfor health{1000, 640, CharacterType::Enemy};
    EXPECT_EQ(Post(EventID::OnUpdateHealth, health), (Journal{"a.health=640"}));
    health.curHealth = 320;
    // The pointer payload shows the value just changed to 320.
    EXPECT_EQ(Post(EventID::OnUpdateHealth, &health), (Journal{"a.health=320"}));
}

TEST_F(EventDispatcherTest, APayloadOfAnotherTypeThrowsToThePoster) {
    bus.RegisterListener(EventID::OnAttackInput, Callback(&a, &Listener::OnCommand));
    // Command::Kick has the value 5, but a std::any holding an int is not one holding a Command,
    // so the type decides and not the number.
    EXPECT_THROW(bus.PostEvent(EventID::OnAttackInput, 5), PayloadTypeError);
    // With no payload given, a callback that expects one fails in the same way.
    EXPECT_THROW(bus.PostEvent(EventID::OnAttackInput), PayloadTypeError);
    // The listener is still registered and working after both failures.
    EXPECT_EQ(Post(EventID::OnAttackInput, Command::Kick), (Journal{"a.command=5"}));
}

TEST_F(EventDispatcherTest, ClearAllListenerRemovesEveryEntry) {
    bus.RegisterListener(EventID::OnEndGame, Callback(&a, &Listener::OnEvent));
    bus.RegisterListener(EventID::OnBuySkin, Callback(&a, &Listener::OnEvent));
    bus.ClearAllListener();
    EXPECT_FALSE(bus.HasEntry(EventID::OnEndGame));
    EXPECT_FALSE(bus.HasEntry(EventID::OnBuySkin));
}

TEST(CallbackTest, EqualWhenTheSameMethodOnTheSameObject) {
    std::vector<std::string> journal;
    Listener a{"a", &journal}, b{"b", &journal};
    // Two callbacks built separately compare equal. Removal depends on this, since callers build a
    // new Callback to remove an old one.
    EXPECT_EQ(Callback(&a, &Listener::OnEvent), Callback(&a, &Listener::OnEvent));
    EXPECT_FALSE(Callback(&a, &Listener::OnEvent) == Callback(&b, &Listener::OnEvent));
    EXPECT_FALSE(Callback(&a, &Listener::OnEvent) == Callback(&a, &Listener::OnOther));
}

// A component that calls the extension helpers.
struct Caller : engine::ComponentOf<Caller> {};

class EventDispatcherInstanceTest : public ::testing::Test {
  protected:
    std::vector<std::string> journal;
    Listener a{"a", &journal};
    engine::Scene scene;
    // Declared after the scene because it refers to it; members are destroyed in reverse order, so
    // the binding ends before the scene does.
    EventDispatcher::SceneBinding binding{scene};
    // Owned by the scene; the fixture only keeps a reference.
    Caller& caller = scene.CreateGameObject("Caller").AddComponent<Caller>();

    // An earlier test may have left a bus behind. Teardown runs before the members are destroyed,
    // so the bus goes while its scene still exists.
    void SetUp() override { EventDispatcher::DestroyInstance(); }
    void TearDown() override { EventDispatcher::DestroyInstance(); }
};

TEST_F(EventDispatcherInstanceTest, InstanceMakesItsSceneObjectOnFirstUseAndHasInstanceNeverDoes) {
    // Asked before the first Instance call, and the scene is searched straight after, to show that
    // the question itself creates nothing.
    EXPECT_FALSE(EventDispatcher::HasInstance());
    EXPECT_EQ(scene.Find("Singleton - EventDispatcher"), nullptr);
    EventDispatcher& first = EventDispatcher::Instance();
    EXPECT_TRUE(EventDispatcher::HasInstance());
    EXPECT_EQ(&first, &EventDispatcher::Instance());
    engine::GameObject* object = scene.Find("Singleton - EventDispatcher");
    ASSERT_NE(object, nullptr);
    EXPECT_EQ(object->GetComponent<EventDispatcher>(), &first);
}

TEST_F(EventDispatcherInstanceTest, ASecondBusPlacedInTheSceneRemovesItsOwnObject) {
    // Registering through the helper creates the first bus, so the one added below is the second.
    EventDispatcherExtension::RegisterListener(caller, EventID::OnEndGame, Callback(&a, &Listener::OnEvent));
    EventDispatcher& first = EventDispatcher::Instance();
    scene.CreateGameObject("Second bus").AddComponent<EventDispatcher>();
    // Destruction is put off until this call, so the object can only be looked up as gone
    // afterwards.
    scene.FlushDestroyed();
    EXPECT_EQ(scene.Find("Second bus"), nullptr);
    EXPECT_EQ(&EventDispatcher::Instance(), &first);
    EventDispatcherExtension::PostEvent(caller, EventID::OnEndGame);
    // The listener was registered before the second bus came and went, so this entry shows that
    // the first bus kept its list.
    EXPECT_EQ(journal, (Journal{"a.OnEvent"}));
}

TEST_F(EventDispatcherInstanceTest, DestroyingTheCurrentBusClearsItAndTheNextPostMakesAFreshOne) {
    EventDispatcherExtension::RegisterListener(caller, EventID::OnEndGame, Callback(&a, &Listener::OnEvent));
    // The lookup can be dereferenced because the registration above has already made the bus
    // object.
    scene.Destroy(*scene.Find("Singleton - EventDispatcher"));
    scene.FlushDestroyed();
    EXPECT_FALSE(EventDispatcher::HasInstance());
    EventDispatcherExtension::PostEvent(caller, EventID::OnEndGame);
    EXPECT_TRUE(EventDispatcher::HasInstance());
    // The new bus starts with no listeners: whoever listened on the old one has to register again,
    // which is why the journal stays empty.
    EXPECT_FALSE(EventDispatcher::Instance().HasEntry(EventID::OnEndGame));
    EXPECT_TRUE(journal.empty());
}

TEST_F(EventDispatcherInstanceTest, TheBusGoesWithItsScene) {
    {
        engine::Scene level;
        EventDispatcher::SceneBinding levelBinding(level);
        // The caller belongs to the outer scene, yet the bus is made in `level`. The innermost
        // binding picks the scene, not the component that calls.
        EventDispatcherExtension::RegisterListener(caller, EventID::OnEndGame,
                                                   Callback(&a, &Listener::OnEvent));
        EXPECT_NE(level.Find("Singleton - EventDispatcher"), nullptr);
    }
    EXPECT_FALSE(EventDispatcher::HasInstance());
    // The outer binding applies again.
    EventDispatcher::Instance();
    EXPECT_NE(scene.Find("Singleton - EventDispatcher"), nullptr);
}

TEST_F(EventDispatcherInstanceTest, ExtensionHelpersForwardToTheCurrentBus) {
    EventDispatcherExtension::RegisterListener(caller, EventID::OnAttackInput,
                                               Callback(&a, &Listener::OnCommand));
    // Only this post is heard, as Attack with the value 4; the Kick sent after the removal leaves
    // no entry.
    EventDispatcherExtension::PostEvent(caller, EventID::OnAttackInput, Command::Attack);
    EventDispatcherExtension::RemoveEvent(caller, EventID::OnAttackInput, Callback(&a, &Listener::OnCommand));
    EventDispatcherExtension::PostEvent(caller, EventID::OnAttackInput, Command::Kick);
    EXPECT_EQ(journal, (Journal{"a.command=4"}));
}

TEST(EventDispatcherPrivateSceneTest, WithoutABoundSceneTheBusStillWorks) {
    // Gives up any bus left by another test, so that the next one is made with no scene bound by
    // this test.
    EventDispatcher::DestroyInstance();
    std::vector<std::string> journal;
    Listener a{"a", &journal};
    EventDispatcher::Instance().RegisterListener(EventID::OnBuySkin, Callback(&a, &Listener::OnEvent));
    EventDispatcher::Instance().PostEvent(EventID::OnBuySkin);
    EventDispatcher::DestroyInstance();
    // This goes to a new bus without listeners, so the journal still holds one entry and not two.
    EventDispatcher::Instance().PostEvent(EventID::OnBuySkin);
    EXPECT_EQ(journal, (Journal{"a.OnEvent"}));
    EventDispatcher::DestroyInstance();
}

}  // namespace
}  // namespace game
