#pragma once

#include <functional>
#include <utility>
#include <vector>

namespace engine {

/// A list of callbacks a widget calls when something happens to it (a click, the end of a clip).
/// Listeners are added at run time by code; a copy of a widget (instantiating a template) starts
/// with no listeners, since they capture the objects of the original.
template <class... Args>
class UiEvent {
  public:
    using Listener = std::function<void(Args...)>;

    UiEvent() = default;
    UiEvent(const UiEvent&) {}
    UiEvent& operator=(const UiEvent&) { return *this; }

    /// Adds a listener; they are called in the order added.
    void AddListener(Listener listener) { listeners_.push_back(std::move(listener)); }
    void RemoveAllListeners() { listeners_.clear(); }
    size_t ListenerCount() const { return listeners_.size(); }

    /// Calls every listener. A listener may add or remove listeners: the call goes to the list as
    /// it stood when Invoke began.
    void Invoke(Args... args) const {
        const std::vector<Listener> current = listeners_;
        for (const Listener& listener : current) listener(args...);
    }

  private:
    std::vector<Listener> listeners_;
};

}  // namespace engine
