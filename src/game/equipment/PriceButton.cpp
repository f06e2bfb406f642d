/*
 * Turns a price and a balance into a button's label text and opacity.
 */
#include "game/equipment/PriceButton.h"

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace game {

std::string PriceLabel(int32_t price, int32_t balance, const std::string& unit) {
    std::string label = std::to_string(price);
    // Widened to 64 bits because a large price minus a negative balance can exceed `int32_t`.
    if (balance < price) label += " (" + std::to_string(int64_t{price} - balance) + " " + unit + " short)";
    return label;
}

void PriceButton::Show(int32_t price, int32_t balance, const std::string& unit) const {
    affordable_ = balance >= price;
    if (label != nullptr) label->text = PriceLabel(price, balance, unit);
    // Only the look changes; the button still takes presses, so its listener has to check the
    // balance itself.
    if (image != nullptr) image->SetAlpha(affordable_ ? 1.0f : kDimmedAlpha);
}

}  // namespace game
