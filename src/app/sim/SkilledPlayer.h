#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "app/sim/SimulatedPlayer.h"
#include "engine/platform/Random.h"
#include "game/core/Enums.h"

namespace app {

/// How well a simulated player plays: how fast it reacts and how often it uses what it knows.
struct Skill {
    float reactMin = 0.25f;      ///< shortest reaction, seconds
    float reactMax = 0.6f;       ///< longest reaction, seconds
    float blockChance = 0;       ///< blocks a strike it sees starting in reach
    float anticipateChance = 0;  ///< blocks ahead of a strike the opponent's rhythm announces
    float explore = 0.3f;        ///< tries a strike other than the one that has paid best so far
    float dashChance = 0;        ///< closes a long distance with a dash rather than walking
    float punishChance = 0;      ///< strikes back into the opponent's recovery
    float reach = 1.6f;          ///< distance it strikes from, world units

    static Skill Good();
    static Skill Expert();
};

/// A player who knows the game: keeps its distance, dashes in, strikes with the worn weapon's
/// combos (read from the fighter's own command table) and learns which of them pay against this
/// opponent, blocks what it sees coming and what the opponent's rhythm announces, and punishes a
/// missed strike. Every decision waits a human reaction time; it plays through the same keys and
/// stick a person uses.
class SkilledPlayer : public SimulatedPlayer {
  public:
    SkilledPlayer(const Skill& skill, uint64_t seed) : skill_(skill), random_(seed) {}
    void Act(const FightersInSight& view, game::ScriptedInput& input) override;

  private:
    enum class Reaction { None, Block, Punish };
    /// A strike it can choose: one button or a combo of the table, and what it has paid so far.
    struct StrikeChoice {
        std::vector<game::Command> commands;
        float value = 0.03f;  // mean of (damage dealt - damage taken) / maximum health; hopeful at first
        int tries = 0;
    };
    struct Press {
        long frame;
        const char* key;
    };

    void Observe(const engine::GameObject& opponent, float distance);
    bool RhythmSaysStrikeIsComing() const;
    void Strike(const engine::GameObject& player, const char* toward, const char* away,
                const engine::GameObject& opponent);
    void LearnChoices(const engine::GameObject& player);
    /// Judges the strike being scored once its time is up, or at once when `now`.
    void Score(const engine::GameObject& player, const engine::GameObject& opponent, bool now);
    void Hold(game::ScriptedInput& input, float horizontal, float vertical, float seconds);
    void Block(game::ScriptedInput& input);
    float ReactionSeconds();

    Skill skill_;
    engine::Random random_;
    long frame_ = 0;
    long thinkUntil_ = 0;
    long holdUntil_ = 0;
    float holdH_ = 0, holdV_ = 0;
    Reaction reaction_ = Reaction::None;
    long reactAt_ = 0;
    bool opponentWasStriking_ = false;
    bool blocking_ = false;
    std::array<long, 4> strikeStarts_{};  // frames the opponent's last strikes began, newest last
    int strikesSeen_ = 0;
    std::vector<Press> presses_;
    std::vector<StrikeChoice> choices_;
    int pending_ = -1;  // the choice being scored, and the health of both sides when it began
    long pendingSince_ = 0;
    float ownHealthThen_ = 0, opponentHealthThen_ = 0;
};

}  // namespace app
