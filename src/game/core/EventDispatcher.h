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
#include <vector>

#include "game/core/Callback.h"
#include "game/core/Enums.h"

namespace game {

class EventDispatcher {
  public:
    EventDispatcher() = default;
    EventDispatcher(const EventDispatcher&) = delete;
    EventDispatcher& operator=(const EventDispatcher&) = delete;
    ~EventDispatcher();

    /// The current bus, created empty when there is none.
    static EventDispatcher& Instance();
    /// True when a current bus exists; never creates one.
    static bool HasInstance();
    /// Destroys the current bus (its registrations go with it); the next `Instance` makes a new one.
    static void DestroyInstance();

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
    // Each entry is replaced, never changed in place, so a post runs the list it started with
    // whatever its callbacks register or remove meanwhile.
    using List = std::shared_ptr<const std::vector<Callback>>;
    std::map<EventID, List> _listeners;
};

/// The helpers game components call: each forwards to `EventDispatcher::Instance()`, creating
/// the bus on first use. The calling component is passed first and not used.
struct EventDispatcherExtension {
    template <class Caller>
    static void RegisterListener(const Caller&, EventID eventID, Callback callback) {
        EventDispatcher::Instance().RegisterListener(eventID, std::move(callback));
    }
    template <class Caller>
    static void PostEvent(const Caller&, EventID eventID, const std::any& param) {
        EventDispatcher::Instance().PostEvent(eventID, param);
    }
    template <class Caller>
    static void PostEvent(const Caller&, EventID eventID) {
        EventDispatcher::Instance().PostEvent(eventID, {});
    }
    template <class Caller>
    static void RemoveEvent(const Caller&, EventID eventID, const Callback& callback) {
        EventDispatcher::Instance().RemoveListener(eventID, callback);
    }
};

}  // namespace game
