#pragma once

// Paying real money for an offer of the gem and pack pages goes through this interface. The
// desktop edition has no payment, so its service grants nothing and says so.

#include <string>

#include "game/equipment/ShopOffers.h"

namespace game {

/// What a purchase attempt came to: whether the offer was granted, and what to tell the player.
struct PurchaseOutcome {
    bool granted = false;
    std::string message;
};

class PurchaseService {
  public:
    virtual ~PurchaseService() = default;
    /// Tries to buy `offer`. Whatever it grants is the service's to store; the desktop grants nothing.
    virtual PurchaseOutcome Buy(const ShopOffer& offer) = 0;
};

/// The desktop edition's service: never charges, never grants.
class DesktopPurchaseService final : public PurchaseService {
  public:
    static constexpr const char* kNotAvailable = "Purchases are not available in this edition.";
    PurchaseOutcome Buy(const ShopOffer&) override { return {false, kNotAvailable}; }
};

}  // namespace game
