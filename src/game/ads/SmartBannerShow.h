#pragma once

// Asks for the banner whenever its object becomes active (the home page), unless one shows.

#include "engine/scene/Component.h"

namespace game {

class SmartBannerShow : public engine::ComponentOf<SmartBannerShow> {
  public:
    void OnEnable() override;
};

}  // namespace game
