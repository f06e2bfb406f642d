#pragma once

// Finds an item of a data list by its `name` member: bones, slots, skins and animations of a
// skeleton, states and parameters of a state machine.

#include <cstddef>
#include <string_view>
#include <vector>

namespace engine {

/// The index of the first of `items` named `name`, or -1 when none is.
template <class T>
int IndexByName(const std::vector<T>& items, std::string_view name) {
    for (std::size_t i = 0; i < items.size(); ++i) {
        if (items[i].name == name) return static_cast<int>(i);
    }
    return -1;
}

}  // namespace engine
