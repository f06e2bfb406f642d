#include "game/core/EventDispatcher.h"

#include <algorithm>

namespace game {
namespace {

std::unique_ptr<EventDispatcher>& Current() {
    static std::unique_ptr<EventDispatcher> instance;
    return instance;
}

}  // namespace

EventDispatcher::~EventDispatcher() {
    ClearAllListener();
}

EventDispatcher& EventDispatcher::Instance() {
    if (!Current()) Current() = std::make_unique<EventDispatcher>();
    return *Current();
}

bool EventDispatcher::HasInstance() {
    return Current() != nullptr;
}

void EventDispatcher::DestroyInstance() {
    Current().reset();
}

void EventDispatcher::RegisterListener(EventID eventID, Callback callback) {
    List& entry = _listeners[eventID];
    auto list =
        entry ? std::make_shared<std::vector<Callback>>(*entry) : std::make_shared<std::vector<Callback>>();
    list->push_back(std::move(callback));
    entry = std::move(list);
}

void EventDispatcher::PostEvent(EventID eventID, const std::any& param) {
    auto it = _listeners.find(eventID);
    if (it == _listeners.end()) return;
    if (!it->second || it->second->empty()) {
        _listeners.erase(it);
        return;
    }
    // The snapshot keeps the list alive even if a callback clears or destroys this bus.
    const List running = it->second;
    for (const Callback& callback : *running) callback(param);
}

void EventDispatcher::RemoveListener(EventID eventID, const Callback& callback) {
    auto it = _listeners.find(eventID);
    if (it == _listeners.end() || !it->second) return;
    const auto& current = *it->second;
    auto last = std::find(current.rbegin(), current.rend(), callback);
    if (last == current.rend()) return;
    auto list = std::make_shared<std::vector<Callback>>(current);
    list->erase(list->begin() + (std::distance(last, current.rend()) - 1));
    it->second = std::move(list);
}

void EventDispatcher::ClearAllListener() {
    _listeners.clear();
}

bool EventDispatcher::HasEntry(EventID eventID) const {
    return _listeners.count(eventID) != 0;
}

std::size_t EventDispatcher::ListenerCount(EventID eventID) const {
    auto it = _listeners.find(eventID);
    return it == _listeners.end() || !it->second ? 0 : it->second->size();
}

}  // namespace game
