#pragma once

// The event bus: a component posts an `EventID` with an optional payload and every callback
// registered for it runs at once, synchronously, in registration order. No queue, no priorities,
// nothing caught. Main thread only.
//
// Payloads by event: OnAttackInput `Command`; OnMoveInput `std::vector<Command>` of one element;
// OnUpdateHealth the fighter's `HealthInfor`; OnWeaponSkinChange `int32_t` skin index;
// OnBuyItem, OnChangeItemShop, OnInvenItemChange `ItemType`; OnShowCombo `TempData`;
// OnShowCritical `CharacterType`; every other event none.

#include <any>
#include <cstddef>
#include <map>
#include <memory>
#include <utility>
#include <vector>

#include "engine/scene/Component.h"
#include "game/core/Callback.h"
#include "game/core/Enums.h"

namespace engine {
class Scene;
}

namespace game {

/// The bus is a component on the scene object "Singleton - EventDispatcher"; one is current at a
/// time. A second one that wakes while another is current destroys its own object; destroying the
/// current one clears its registrations, and the next use makes a new, empty bus.
class EventDispatcher : public engine::ComponentOf<EventDispatcher> {
  public:
    /// Name of the scene object that `Instance` creates.
    static constexpr const char* kObjectName = "Singleton - EventDispatcher";

    EventDispatcher() = default;
    /// A copy made from a template starts with no registrations.
    EventDispatcher(const EventDispatcher& other) : ComponentOf(other) {}
    EventDispatcher& operator=(const EventDispatcher&) = delete;
    ~EventDispatcher() override;

    /// The current bus. When there is none, creates the object "Singleton - EventDispatcher" in
    /// the bound scene (see `SceneBinding`; without one, in a private scene of the bus's own), adds
    /// a bus to it and makes that current.
    static EventDispatcher& Instance();
    /// True when a current bus exists; never creates one.
    static bool HasInstance();
    /// Ends the current bus at once: its registrations are cleared, there is no current bus, and
    /// its object is destroyed (at the end of the frame in a live scene). For teardown and tests.
    static void DestroyInstance();

    /// Binds the scene in which `Instance` creates the bus, for the binding's lifetime. Declare it
    /// after the scene it names, so it is released before that scene goes.
    class SceneBinding {
      public:
        explicit SceneBinding(engine::Scene& scene);
        SceneBinding(const SceneBinding&) = delete;
        SceneBinding& operator=(const SceneBinding&) = delete;
        ~SceneBinding();

      private:
        engine::Scene* previous_;
    };

    void Awake() override;
    void OnDestroy() override;

    /// Appends `callback` to the ID's list; the same callback may be registered several times and
    /// then runs once per registration.
    void RegisterListener(EventID eventID, Callback callback);
    /// Runs the ID's callbacks with `param` (empty: no payload), in registration order, over the
    /// list as it stood when the post began. A callback that throws stops the rest; the exception
    /// reaches the caller. An ID whose list was emptied loses its entry here.
    void PostEvent(EventID eventID, const std::any& param = {});
    /// Removes the last occurrence of `callback` from the ID's list, if any. An emptied list keeps
    /// its entry until the next post of that ID.
    void RemoveListener(EventID eventID, const Callback& callback);
    /// Removes every entry.
    void ClearAllListener();

    /// True when the ID has an entry (possibly holding no callback).
    bool HasEntry(EventID eventID) const;
    /// Callbacks registered for the ID (0 when it has no entry).
    std::size_t ListenerCount(EventID eventID) const;

  private:
    static EventDispatcher* s_instance;

    // Each entry is replaced, never changed in place, so a post runs the list it started with
    // whatever its callbacks register or remove meanwhile.
    using List = std::shared_ptr<const std::vector<Callback>>;
    std::map<EventID, List> _listeners;
};

/// The helpers game components call: each forwards to `EventDispatcher::Instance()`, creating
/// the bus on first use. The calling component is passed first and not used.
struct EventDispatcherExtension {
    static void RegisterListener(const engine::Component&, EventID eventID, Callback callback) {
        EventDispatcher::Instance().RegisterListener(eventID, std::move(callback));
    }
    static void PostEvent(const engine::Component&, EventID eventID, const std::any& param) {
        EventDispatcher::Instance().PostEvent(eventID, param);
    }
    static void PostEvent(const engine::Component&, EventID eventID) {
        EventDispatcher::Instance().PostEvent(eventID, {});
    }
    static void RemoveEvent(const engine::Component&, EventID eventID, const Callback& callback) {
        EventDispatcher::Instance().RemoveListener(eventID, callback);
    }
};

}  // namespace game
