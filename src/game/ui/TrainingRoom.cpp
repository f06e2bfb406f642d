/*
 * Two components for training: a page that holds a behaviour and a level and redraws its labels
 * after each change, and a set of fight panels that follow the training controller frame by frame.
 * The page passes its two values on when the fight begins, and reads them back from the controller
 * when it is enabled again. The panels poll `isTraining`; the frame it turns true they bind the
 * input display and write out the player's move list, which then stays as it is for that fight.
 */
#include "game/ui/TrainingRoom.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>
#include <string>

#include "engine/animation/components/Animator.h"
#include "engine/animation/components/SkeletonAnimation.h"
#include "engine/input/Input.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Text.h"
#include "game/combat/AnimationDelegate.h"
#include "game/combat/Player.h"
#include "game/core/LevelFiles.h"
#include "game/input/GetCommandInput.h"
#include "game/input/PlayerController.h"
#include "game/modes/ModeServices.h"
#include "game/modes/OnPlayManager.h"
#include "game/modes/TrainingController.h"
#include "game/ui/InputDisplay.h"
#include "game/ui/MoveList.h"

namespace game {
namespace {

std::string Upper(std::string text) {
    // The lambda takes `unsigned char` because `std::toupper` is undefined for negative values,
    // which a plain `char` can hold.
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::toupper(c); });
    return text;
}

// `std::lround` rounds halves away from zero, so 12.5 gives "13" and 12.4 gives "12".
std::string Whole(float value) {
    return std::to_string(static_cast<long>(std::lround(value)));
}

void Put(engine::Text* text, std::string value) {
    if (text != nullptr) text->text = std::move(value);
}

}  // namespace

std::string_view TrainingRoom::Description(DummyBehaviour behaviour) {
    // Indexed by the enum's value, so the texts must stay in the order of `DummyBehaviour`; a
    // value past the end gives an empty text.
    static constexpr std::array<std::string_view, kDummyBehaviours> kDescriptions{
        "Stands still and takes every strike.", "Blocks low all the time.",
        "Takes a strike, then blocks the ones that follow.", "Fights as the opponent of the level does.",
        "Plays a random move of its own every second."};
    const auto i = static_cast<size_t>(behaviour);
    return i < kDescriptions.size() ? kDescriptions[i] : "";
}

void TrainingRoom::OnEnable() {
    // The room opens on the last fight's choice, also when that fight had a scene of its own.
    if (training != nullptr && training->hasTrained) {
        behaviour = training->behaviour;
        level = training->level;
    }
    Show();
}

void TrainingRoom::Choose(DummyBehaviour chosen) {
    behaviour = chosen;
    Show();
}

void TrainingRoom::StepLevel(int32_t delta) {
    // Stepping stops at both ends instead of wrapping: -1 from level 0 stays at 0.
    level = std::clamp(level + delta, 0, LevelFiles::kCampaignLevelCount - 1);
    Show();
}

void TrainingRoom::Begin() {
    // The page closes first, so it is gone whichever of the two ways below starts the fight. A
    // request taken by `FightStartedElsewhere` must not reach `StartTraining` as well.
    gameObject().SetActive(false);
    if (ModeServices::FightStartedElsewhere(FightRequest::Training(level, behaviour))) return;
    if (training != nullptr) training->StartTraining(level, behaviour);
}

void TrainingRoom::Show() {
    Put(behaviourText, std::string(DummyBehaviourTitle(behaviour)));
    Put(descriptionText, std::string(Description(behaviour)));
    Put(levelText, "LEVEL " + std::to_string(level + 1));
}

void TrainingHud::Update() {
    const bool on = training != nullptr && training->isTraining;
    // Only a change of state gets past this test, so `Opened` builds the move list once per start
    // and not every frame.
    if (on != shown_) {
        shown_ = on;
        if (on) Opened();
    }
    // The pause panel stands alone: the panels beside it and the buttons under it would be read
    // and pressed through it, and Enter there belongs to its buttons.
    const OnPlayManager* screen = OnPlayManager::ins;
    const bool paused = screen != nullptr && screen->pauseUI != nullptr && screen->pauseUI->activeSelf();
    // The wanted state is compared with the current one, so `SetActive` is called only when the
    // panels really change. Pausing hides them without touching `shown_`, and so resuming does not
    // build the list again.
    if (hud != nullptr && hud->activeSelf() != (on && !paused)) hud->SetActive(on && !paused);
    if (!on || paused) return;
    if (engine::Input::GetKeyDown(engine::Key::Enter)) training->AskRefill();
    if (training->dummy != nullptr)
        Put(dummyText, "DUMMY: " + std::string(DummyBehaviourTitle(training->dummy->behaviour())) +
                           "   OPPONENT OF LEVEL " + std::to_string(training->level + 1));
}

// Runs after `shown_` is set, so whatever an early return leaves out waits for the next time
// training turns on. The move list needs the fighter's animation driver, its animator and
// skeleton, and the controller with the combo table.
void TrainingHud::Opened() {
    engine::GameObject* player = training->playerCache;
    if (player == nullptr) return;
    if (display != nullptr) {
        display->input = player->GetComponent<GetCommandInput>();
        display->Clear();
    }
    const auto* fighter = player->GetComponent<Player>();
    const AnimationDelegate* driver = fighter != nullptr ? fighter->anim : nullptr;
    const auto* executor = player->GetComponent<PlayerController>();
    if (driver == nullptr || executor == nullptr || driver->animator == nullptr ||
        driver->skeleAnim == nullptr)
        return;
    MoveListSource source;
    source.table = executor->comboData;
    source.machine = driver->animator->runtimeAnimatorController().get();
    source.skeleton = driver->skeleAnim->skeletonData().get();
    source.damage = &driver->damageData;
    source.attacker = fighter;
    source.speed = driver->animator->speedMultiplier();
    const std::vector<MoveListEntry> moves = BuildMoveList(source);
    Put(movesHeading, Upper(driver->prefix) + " MOVES");
    // Walks the rows of the screen, not the moves: rows past the last move are blanked, which
    // clears what a longer list left there, and moves past the last row are not shown.
    for (size_t i = 0; i < moveNames.size(); ++i) {
        const bool shown = i < moves.size();
        Put(moveNames[i], shown ? moves[i].keys + "  " + moves[i].name : "");
        std::string damage;
        std::string frames;
        // A move without frame data keeps its keys and name, but its damage and frames texts are
        // emptied.
        if (shown && moves[i].frames) {
            for (float amount : moves[i].damage) damage += (damage.empty() ? "" : "  ") + Whole(amount);
            // Start-up, active and recovery in that order: 5, 3 and 10 read "5 / 3 / 10", and "5 /
            // air / 10" when the move has no active count.
            const MoveFrames& f = *moves[i].frames;
            frames = std::to_string(f.startUp) + " / " + (f.active ? std::to_string(*f.active) : "air") +
                     " / " + std::to_string(f.recovery);
        }
        if (i < moveDamage.size()) Put(moveDamage[i], damage);
        if (i < moveFrames.size()) Put(moveFrames[i], frames);
    }
}

}  // namespace game
