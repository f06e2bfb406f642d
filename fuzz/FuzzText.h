#pragma once

// What every fuzz target shares: the input as text, and a quiet log (lines are still recorded,
// so every formatting path runs, but none is printed and the record does not grow).

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "engine/core/Log.h"

namespace fuzz {

inline std::string_view Text(const uint8_t* data, size_t size) {
    engine::Log::SetEcho(false);
    engine::Log::Clear();
    return {reinterpret_cast<const char*>(data), size};
}

}  // namespace fuzz
