/*
 * Sets sprite and colour together, so neither lingers from an earlier picture.
 */
#include "game/quests/MoneyIcon.h"

#include "engine/ui/Image.h"

namespace game {

void MoneyIcon::ApplyTo(engine::Image* image) const {
    if (image == nullptr) return;
    image->sprite = sprite;
    image->SetColour(colour);
}

}  // namespace game
