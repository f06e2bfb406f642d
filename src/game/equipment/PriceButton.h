#pragma once

// A buy or upgrade button with its price label. A press with too little money does nothing, so
// the button says so before the press: it is dimmed and its label names the missing amount.

#include <cstdint>
#include <string>

namespace engine {
class Button;
class Image;
class Text;
}  // namespace engine

namespace game {

struct PriceButton {
    /// Opacity of a button the player cannot afford.
    static constexpr float kDimmedAlpha = 0.45f;

    engine::Button* button = nullptr;
    engine::Image* image = nullptr;  ///< the button's face, dimmed when unaffordable
    engine::Text* label = nullptr;   ///< the price, and the missing amount when unaffordable

    /// Shows `price` against `balance`; `unit` follows the missing amount ("coins", "gems").
    void Show(int32_t price, int32_t balance, const std::string& unit) const;
    /// Whether the last `Show` found the price affordable.
    bool affordable() const { return affordable_; }

  private:
    mutable bool affordable_ = true;
};

/// The label of a price: "250", or "250 (40 coins short)" when `balance` is below it.
std::string PriceLabel(int32_t price, int32_t balance, const std::string& unit);

}  // namespace game
