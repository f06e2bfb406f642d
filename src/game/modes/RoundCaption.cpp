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
    text->text = For(sequencer != nullptr ? sequencer->RoundNumber() : 1);
}

}  // namespace game
