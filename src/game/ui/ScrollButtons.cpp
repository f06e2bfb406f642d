/*
 * Sets the opacity of whichever button images are present; a null one is skipped.
 */
#include "game/ui/ScrollButtons.h"

#include "engine/ui/Image.h"

namespace game {

void ScrollButtons::Set(float next, float prev) const {
    if (nextBtnIm != nullptr) nextBtnIm->SetAlpha(next);
    if (prevBtnIm != nullptr) prevBtnIm->SetAlpha(prev);
}

}  // namespace game
