/*
 * Holds the pairs touching now and the pairs last delivered as two lists sorted by key. Begin and
 * End change the first one pair at a time, and SetTouchingTriggers replaces its trigger pairs in
 * bulk. Collect walks both lists side by side, turns their differences into events and makes the
 * current list the delivered one.
 */
#include "engine/physics/ContactTracker.h"

#include <algorithm>
#include <utility>

#include "engine/physics/Collider.h"

namespace engine {

namespace {

// The lower id must come first, or one pair would have two keys. Ids 2 and 5 give 2 * 2^32 + 5, so
// keys sort by lower id, then higher.
std::uint64_t KeyOf(const Collider* a, const Collider* b) {
    return (std::uint64_t{a->Id()} << 32) | b->Id();
}

}  // namespace

// Gives the match or, failing that, the place to insert, so callers must check both the end and
// the key.
std::vector<ContactTracker::Pair>::iterator ContactTracker::Find(std::vector<Pair>& pairs,
                                                                 std::uint64_t key) {
    return std::lower_bound(pairs.begin(), pairs.end(), key,
                            [](const Pair& p, std::uint64_t k) { return p.key < k; });
}

void ContactTracker::Begin(Collider* a, Collider* b) {
    if (b->Id() < a->Id()) std::swap(a, b);
    std::uint64_t key = KeyOf(a, b);
    auto it = Find(live_, key);
    if (it != live_.end() && it->key == key) {
        ++it->touching;
        return;
    }
    live_.insert(it, Began(a, b, a->IsTrigger() || b->IsTrigger()));
}

ContactTracker::Pair ContactTracker::Began(Collider* a, Collider* b, bool trigger) {
    const std::uint64_t key = KeyOf(a, b);
    // A pair that was delivered and begins again carries the next generation.
    auto old = Find(delivered_, key);
    // Counts from the delivered pair: delivered as 0, ended and begun again gives 1, however often
    // that happens before the next Collect.
    std::uint32_t generation = (old != delivered_.end() && old->key == key) ? old->generation + 1 : 0;
    return Pair{key, a, b, trigger, 1, generation};
}

void ContactTracker::SetTouchingTriggers(std::vector<std::pair<Collider*, Collider*>>& touching) {
    for (auto& [a, b] : touching)
        if (b->Id() < a->Id()) std::swap(a, b);
    std::sort(touching.begin(), touching.end(), [](const auto& x, const auto& y) {
        return KeyOf(x.first, x.second) < KeyOf(y.first, y.second);
    });
    // Merges two sorted lists. With live trigger pairs 1-2 and 1-4 and touching pairs 1-3 and 1-4,
    // 1-2 is dropped, 1-3 begins and 1-4 keeps its generation. Pairs without a trigger pass
    // through untouched.
    merged_.clear();
    auto now = touching.begin();
    for (const Pair& pair : live_) {
        for (; now != touching.end() && KeyOf(now->first, now->second) < pair.key; ++now)
            merged_.push_back(Began(now->first, now->second, true));
        const bool stays = now != touching.end() && KeyOf(now->first, now->second) == pair.key;
        if (!pair.trigger || stays) merged_.push_back(pair);
        if (stays) ++now;
    }
    for (; now != touching.end(); ++now) merged_.push_back(Began(now->first, now->second, true));
    live_.swap(merged_);
}

void ContactTracker::EndTriggerPairsOf(const Collider& collider) {
    // The exit comes from the next Collect, which still finds the pair in `delivered_`; the
    // collider must stay allocated until then.
    std::erase_if(live_, [&](const Pair& p) { return p.trigger && (p.a == &collider || p.b == &collider); });
}

void ContactTracker::End(Collider* a, Collider* b) {
    if (b->Id() < a->Id()) std::swap(a, b);
    std::uint64_t key = KeyOf(a, b);
    auto it = Find(live_, key);
    // A pair already removed is ignored.
    if (it == live_.end() || it->key != key) return;
    if (--it->touching == 0) live_.erase(it);
}

const std::vector<ContactTracker::Event>& ContactTracker::Collect() {
    for (auto& group : groups_) group.clear();
    auto emit = [this](Phase phase, const Pair& p) {
        groups_[static_cast<std::size_t>(phase)].push_back({phase, p.a, p.b, p.trigger});
    };
    auto now = live_.begin();
    auto before = delivered_.begin();
    while (now != live_.end() || before != delivered_.end()) {
        if (before == delivered_.end() || (now != live_.end() && now->key < before->key)) {
            emit(Phase::Enter, *now++);
        } else if (now == live_.end() || before->key < now->key) {
            emit(Phase::Exit, *before++);
        } else {
            if (now->generation == before->generation) {
                emit(Phase::Stay, *now);
            } else {
                // Same pair, new generation: it parted and met again since the last delivery.
                emit(Phase::Exit, *before);
                emit(Phase::Enter, *now);
            }
            ++now;
            ++before;
        }
    }
    events_.clear();
    for (const auto& group : groups_) events_.insert(events_.end(), group.begin(), group.end());
    delivered_ = live_;
    return events_;
}

}  // namespace engine
