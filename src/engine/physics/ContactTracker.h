#pragma once

#include <array>
#include <cstdint>
#include <utility>
#include <vector>

namespace engine {

class Collider;

/// Keeps which collider pairs touch, as Box2D's begin/end callbacks report them, and turns the
/// difference to the pairs last delivered into enter, stay and exit events in a stable order.
class ContactTracker {
  public:
    enum class Phase { Exit, Enter, Stay };
    struct Event {
        Phase phase;
        /// `a` has the lower collider id.
        Collider* a;
        Collider* b;
        bool trigger;
    };

    void Begin(Collider* a, Collider* b);
    void End(Collider* a, Collider* b);
    /// The trigger pairs touching now (any order, each pair once): the pairs with a trigger that
    /// are not among them end, the new ones begin. The vector is sorted in place.
    void SetTouchingTriggers(std::vector<std::pair<Collider*, Collider*>>& touching);
    /// Ends at once every trigger pair of `collider`.
    void EndTriggerPairsOf(const Collider& collider);

    /// Events since the last call: all exits, then all enters, then all stays, each group by
    /// (lower id, higher id). A pair that ended and began again in between exits and re-enters.
    /// The pairs touching now become the delivered ones. The vector is reused by the next call.
    const std::vector<Event>& Collect();

  private:
    struct Pair {
        std::uint64_t key;
        Collider* a;
        Collider* b;
        bool trigger;
        /// Box2D contacts of the pair now touching (one per fixture pair for our shapes).
        int touching;
        /// Counts begins, so an end and a new begin between two deliveries are told from a stay.
        std::uint32_t generation;
    };

    std::vector<Pair>::iterator Find(std::vector<Pair>& pairs, std::uint64_t key);
    /// A new touching pair, carrying the next generation when it was delivered before.
    Pair Began(Collider* a, Collider* b, bool trigger);

    std::vector<Pair> live_;                    // sorted by key
    std::vector<Pair> delivered_;               // sorted by key
    std::array<std::vector<Event>, 3> groups_;  // by phase, each in key order
    std::vector<Event> events_;
    std::vector<Pair> merged_;  // scratch of SetTouchingTriggers
};

}  // namespace engine
