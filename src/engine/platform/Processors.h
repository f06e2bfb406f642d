#pragma once

#include <cstddef>

namespace engine {

/// How many processors this process may run on: those its affinity allows (a container or
/// `taskset` may leave fewer than the machine has), at least 1.
size_t UsableProcessors();

}  // namespace engine
