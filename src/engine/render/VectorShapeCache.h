#pragma once

// The process-wide cache of vector shapes read from content files: the start-up content check
// reads every icon and frame, and the screens take their pictures from here afterwards instead
// of reading them again. Safe to call from several threads.

#include <memory>
#include <string>
#include <string_view>

#include "engine/render/VectorShape.h"

namespace engine {

class VectorShapeCache {
  public:
    /// The shape at resource path `path`, read on first use and kept by its file's place (so
    /// another assets folder reads its own files). Null, with the fault naming the file in
    /// `error`, when the file is missing or broken; a fault is not kept, so a later call reads
    /// the file again.
    static std::shared_ptr<const VectorShape> Get(std::string_view path, std::string& error);
    /// Forgets every shape (shapes already handed out stay valid).
    static void Clear();
};

}  // namespace engine
