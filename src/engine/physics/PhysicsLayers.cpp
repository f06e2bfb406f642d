/*
 * Keeps layer names in registration order, a name's position being its index, beside a symmetric
 * bit matrix of which layers touch. Names are only appended, so an index or mask bit once handed
 * out keeps its meaning.
 */
#include "engine/physics/PhysicsLayers.h"

#include <algorithm>

#include "engine/core/Log.h"

namespace engine {

PhysicsLayers::PhysicsLayers() {
    // Rows of unregistered layers are filled too, so Add need not touch the matrix.
    matrix_.fill(kAllLayers);
    names_.emplace_back("Default");
}

int PhysicsLayers::Add(std::string_view name) {
    auto it = std::find(names_.begin(), names_.end(), name);
    if (it != names_.end()) return static_cast<int>(it - names_.begin());
    if (name.empty()) {
        Log::Error("PhysicsLayers.Add: empty layer name refused");
        return -1;
    }
    // Tested after the name search, so a known name still gets its index when the table is full.
    if (Count() == kMaxLayers) {
        Log::Error("PhysicsLayers.Add: layer \"" + std::string(name) + "\" refused, all 32 layers are taken");
        return -1;
    }
    names_.emplace_back(name);
    return Count() - 1;
}

int PhysicsLayers::Index(std::string_view name) const {
    auto it = std::find(names_.begin(), names_.end(), name);
    if (it != names_.end()) return static_cast<int>(it - names_.begin());
    Log::Warning("PhysicsLayers.Index: unknown layer \"" + std::string(name) + "\"");
    return -1;
}

std::string_view PhysicsLayers::Name(int layer) const {
    return IsValid(layer) ? std::string_view(names_[static_cast<std::size_t>(layer)]) : std::string_view();
}

bool PhysicsLayers::SetCollision(int a, int b, bool collide) {
    if (!IsValid(a) || !IsValid(b)) {
        Log::Error("PhysicsLayers.SetCollision: layer index " + std::to_string(IsValid(a) ? b : a) +
                   " is not a registered layer");
        return false;
    }
    // Both rows change together, so Collides can read one: forbidding 1 and 3 clears bit 3 of row
    // 1 and bit 1 of row 3.
    auto set = [collide](std::uint32_t& row, std::uint32_t bit) {
        row = collide ? (row | bit) : (row & ~bit);
    };
    set(matrix_[static_cast<std::size_t>(a)], Bit(b));
    set(matrix_[static_cast<std::size_t>(b)], Bit(a));
    return true;
}

bool PhysicsLayers::Collides(int a, int b) const {
    return IsValid(a) && (Mask(a) & Bit(b)) != 0;
}

std::uint32_t PhysicsLayers::MaskOf(std::initializer_list<std::string_view> names) const {
    std::uint32_t mask = 0;
    // An unknown name gives index -1, whose bit is 0.
    for (std::string_view name : names) mask |= Bit(Index(name));
    return mask;
}

}  // namespace engine
