#pragma once

// Brings a hazard's strikes round again and again: its children start switched off, and every
// `interval` seconds of game time (the first after `firstDelay`) the next child in turn is
// switched on, at a random x within `spreadX` of the parent when `spreadX` > 0. Each strike
// switches itself off (`SelfDestruct`). The lightning and the ice spikes run on it; a pause
// holds it, and it stops with its object.

#include "engine/scene/Component.h"

namespace game {

class HazardCycle : public engine::ComponentOf<HazardCycle> {
  public:
    float firstDelay = 1.5f;  ///< seconds of game time before the first strike
    float interval = 3;       ///< seconds of game time between strikes (at least 0.1)
    float spreadX = 0;        ///< strikes land at a random local x in [-spreadX, spreadX]; 0 keeps theirs

    void OnEnable() override;

  private:
    engine::Routine Run();
    size_t next_ = 0;
};

}  // namespace game
