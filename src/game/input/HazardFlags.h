#pragma once

// The two arena-hazard flags the player's command input obeys: while a hazard forbids blocking or
// jumping, a buffer that starts with such a command is dropped. The hazard director installs
// itself in `HazardFlags::ins`; with none installed both flags read false.

namespace game {

class HazardFlags {
  public:
    virtual ~HazardFlags() = default;
    virtual bool isCantBlock() const = 0;
    virtual bool isCantJump() const = 0;

    /// The director in use, or null (not owned).
    static inline const HazardFlags* ins = nullptr;
    static bool CantBlock() { return ins != nullptr && ins->isCantBlock(); }
    static bool CantJump() { return ins != nullptr && ins->isCantJump(); }
};

}  // namespace game
