/*
 * Keeps one shared, read-only shape per resolved file behind a mutex, which is held for map access
 * but not for reading or parsing.
 */
#include "engine/render/VectorShapeCache.h"

#include <map>
#include <mutex>
#include <optional>

#include "engine/platform/Resources.h"
#include "engine/render/VectorShapeJson.h"

namespace engine {
namespace {

struct Shapes {
    std::mutex mutex;
    std::map<std::string, std::shared_ptr<const VectorShape>, std::less<>> byFile;
};

// Built on the first call, which the language makes safe between threads.
Shapes& Cache() {
    static Shapes shapes;
    return shapes;
}

}  // namespace

std::shared_ptr<const VectorShape> VectorShapeCache::Get(std::string_view path, std::string& error) {
    const std::string file = Resources::PathOf(path);
    Shapes& cache = Cache();
    {
        const std::lock_guard<std::mutex> hold(cache.mutex);
        if (auto it = cache.byFile.find(file); it != cache.byFile.end()) return it->second;
    }
    // Read outside the lock: two threads reading one file keep the first shape made.
    const std::optional<std::string> text = Resources::LoadText(path);
    if (!text) {
        error = file + ": cannot be read";
        return nullptr;
    }
    std::string fault;
    std::optional<VectorShape> shape = VectorShapeFromJson(std::string(path), *text, fault);
    if (!shape) {
        error = file + ": " + fault;
        return nullptr;
    }
    const std::lock_guard<std::mutex> hold(cache.mutex);
    // `emplace` leaves an existing entry alone, so a thread that finishes second returns the first
    // thread's shape and drops its own.
    return cache.byFile.emplace(file, std::make_shared<const VectorShape>(std::move(*shape))).first->second;
}

// A Get that is still reading while this runs stores its shape afterwards, so the map may not stay
// empty.
void VectorShapeCache::Clear() {
    const std::lock_guard<std::mutex> hold(Cache().mutex);
    Cache().byFile.clear();
}

}  // namespace engine
