#include "game/modes/RoundCaption.h"

#include "engine/ui/Text.h"
#include "game/modes/GameController.h"
#include "game/modes/ModeSequencer.h"

namespace game {

std::string RoundCaption::For(int round) {
    return "ROUND " + std::to_string(round);
}

void RoundCaption::OnEnable() {
    if (text == nullptr) return;
    const ModeSequencer* sequencer =
        GameController::ins != nullptr ? GameController::ins->CurrentSequencer() : nullptr;
    const int number = sequencer != nullptr ? sequencer->RoundNumber() : 1;
    // A survival run has no rounds: it counts the rivals, as the bar's label does.
    const bool rivals = GameController::ins != nullptr && GameController::ins->mode == GameMode::Survival;
    text->text = rivals ? "RIVAL " + std::to_string(number) : For(number);
}

}  // namespace game
