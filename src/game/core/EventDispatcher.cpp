/*
 * Keeps one current bus in `s_instance` and delivers posts through copy-on-write listener lists.
 * `Instance` creates the bus on demand in the bound scene or the private one, while `Awake`,
 * `OnDestroy` and the destructor keep the pointer in step with the component's lifetime.
 * Registering and removing swap in a new list, and `PostEvent` holds a share of the one it is
 * running.
 */
#include "game/core/EventDispatcher.h"

#include <algorithm>

#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"

namespace game {
namespace {

engine::Scene*& BoundScene() {
    static engine::Scene* scene = nullptr;
    return scene;
}

// Where the bus lives when no scene is bound (tools, tests of single components).
engine::Scene& PrivateScene() {
    static engine::Scene scene;
    return scene;
}

}  // namespace

EventDispatcher* EventDispatcher::s_instance = nullptr;

// Saves the outer binding before replacing it, so nested bindings must end in reverse order. An
// existing bus stays in its scene; the binding matters only when `Instance` creates one.
EventDispatcher::SceneBinding::SceneBinding(engine::Scene& scene) : previous_(BoundScene()) {
    BoundScene() = &scene;
}

EventDispatcher::SceneBinding::~SceneBinding() {
    BoundScene() = previous_;
}

// Covers a bus destroyed without `OnDestroy` having run, which would leave `s_instance` dangling.
EventDispatcher::~EventDispatcher() {
    if (s_instance == this) s_instance = nullptr;
}

EventDispatcher& EventDispatcher::Instance() {
    if (s_instance != nullptr) return *s_instance;
    engine::Scene& scene = BoundScene() != nullptr ? *BoundScene() : PrivateScene();
    EventDispatcher& created = scene.CreateGameObject(kObjectName).AddComponent<EventDispatcher>();
    s_instance = &created;  // also when the scene is not live and Awake did not run
    return created;
}

bool EventDispatcher::HasInstance() {
    return s_instance != nullptr;
}

void EventDispatcher::DestroyInstance() {
    EventDispatcher* current = s_instance;
    if (current == nullptr) return;
    current->ClearAllListener();
    // Cleared before the object is destroyed, so a later `OnDestroy` returns early and cannot
    // reset a newer bus.
    s_instance = nullptr;
    engine::Scene& scene = current->scene();
    scene.Destroy(current->gameObject());
    // The private scene never runs frames, so nothing else would carry out the destruction.
    if (&scene == &PrivateScene()) scene.FlushDestroyed();
}

// A second bus on the current one's own object is left alone, since destroying that object would
// take the current bus with it.
void EventDispatcher::Awake() {
    if (s_instance == nullptr) {
        s_instance = this;
    } else if (s_instance != this && &s_instance->gameObject() != &gameObject()) {
        scene().Destroy(gameObject());
    }
}

void EventDispatcher::OnDestroy() {
    if (s_instance != this) return;
    ClearAllListener();
    s_instance = nullptr;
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
    // Turns the reverse iterator into a forward index: in a list of three, a match on the middle
    // callback is 2 from `rend`, giving index 1.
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
