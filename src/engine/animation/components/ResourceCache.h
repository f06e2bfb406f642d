#pragma once

// Shared, read-only content by resource path: the first request loads it, later requests for the
// same path get the same object, so many fighters share one parsed skeleton or state machine.
// Requests may come from several threads at once (start-up reads the files side by side); a load
// runs outside the lock, so the loader itself must only touch thread-safe state.

#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Log.h"

namespace engine {

template <class T>
class ResourceCache {
  public:
    /// Loads a resource path; null (with its own log line, and each fault in `errors` when given)
    /// when the file is missing or broken.
    using Loader = std::shared_ptr<const T> (*)(std::string_view resourcePath,
                                                std::vector<std::string>* errors);

    /// `kind` names the content in log lines ("skeleton data").
    ResourceCache(std::string kind, Loader load) : kind_(std::move(kind)), load_(load) {}

    /// The shared object for `resourcePath`, loaded on first use. A failed load is logged (naming
    /// the path), puts the file's faults in `errors` when given, and returns null; it is not
    /// remembered, so a later request tries the file again.
    std::shared_ptr<const T> Get(std::string_view resourcePath, std::vector<std::string>* errors = nullptr) {
        {
            const std::lock_guard<std::mutex> hold(mutex_);
            if (auto it = entries_.find(resourcePath); it != entries_.end()) return it->second;
        }
        std::shared_ptr<const T> loaded = load_(resourcePath, errors);
        if (loaded == nullptr) {
            Log::Error(kind_ + " '" + std::string(resourcePath) + "' could not be loaded; null returned");
            return nullptr;
        }
        // Two threads may have loaded the same path: both get the first one kept.
        const std::lock_guard<std::mutex> hold(mutex_);
        return entries_.emplace(std::string(resourcePath), loaded).first->second;
    }
    /// Forgets every entry; objects already handed out stay valid for their holders.
    void Clear() {
        const std::lock_guard<std::mutex> hold(mutex_);
        entries_.clear();
    }
    size_t Size() const {
        const std::lock_guard<std::mutex> hold(mutex_);
        return entries_.size();
    }

  private:
    std::string kind_;
    Loader load_;
    mutable std::mutex mutex_;
    std::map<std::string, std::shared_ptr<const T>, std::less<>> entries_;
};

}  // namespace engine
