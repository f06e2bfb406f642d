#pragma once

#include <array>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// The named physics layers (at most 32, "Default" is layer 0) and which pairs of layers may
/// touch. Layer L is bit 1 << L of a layer mask; row L of the matrix is the mask of layers L touches.
class PhysicsLayers {
  public:
    static constexpr int kMaxLayers = 32;
    static constexpr std::uint32_t kAllLayers = 0xFFFFFFFFu;

    PhysicsLayers();

    /// Registers `name` and returns its index; a name already registered keeps its index. A new
    /// layer touches every layer. Returns -1 (with a log line) when all 32 are taken or the name is empty.
    int Add(std::string_view name);
    /// Index of a registered layer, or -1 with a log line.
    int Index(std::string_view name) const;
    /// True for an index of a registered layer.
    bool IsValid(int layer) const { return layer >= 0 && layer < Count(); }
    /// Name of a registered layer, empty for any other index.
    std::string_view Name(int layer) const;
    int Count() const { return static_cast<int>(names_.size()); }

    /// Allows or forbids contacts between layers `a` and `b` (both ways). False (with a log line)
    /// when either index is not a registered layer; nothing changes then.
    bool SetCollision(int a, int b, bool collide);
    bool Collides(int a, int b) const;

    /// Mask bit of a layer (0 for an invalid index).
    std::uint32_t Bit(int layer) const { return IsValid(layer) ? 1u << layer : 0u; }
    /// The bits of every layer `layer` touches (0 for an invalid index).
    std::uint32_t Mask(int layer) const {
        return IsValid(layer) ? matrix_[static_cast<std::size_t>(layer)] : 0u;
    }
    /// Bits of the named layers; unknown names add nothing (with a log line each).
    std::uint32_t MaskOf(std::initializer_list<std::string_view> names) const;

  private:
    std::vector<std::string> names_;
    std::array<std::uint32_t, kMaxLayers> matrix_{};
};

}  // namespace engine
