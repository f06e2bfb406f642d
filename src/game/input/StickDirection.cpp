/*
 * Converts a stick position to a direction command by its angle, and mirrors commands for a
 * fighter facing left.
 */
#include "game/input/StickDirection.h"

#include <array>
#include <cmath>
#include <numbers>

namespace game {
namespace {

// Sectors in degrees, lower bound included; the BackWard sector wraps around 180.
struct Sector {
    float from;
    float to;
    Command command;
};
// The sectors must cover -180 to 157.5 without gaps, as any angle they miss becomes BackWard.
constexpr std::array<Sector, 6> kSectors{{
    {-180.0f, -112.5f, Command::BackWard},
    {-112.5f, -67.5f, Command::Block},
    {-67.5f, 22.5f, Command::Forward},
    {22.5f, 55.5f, Command::UpForward},
    {55.5f, 125.0f, Command::Up},
    {125.0f, 157.5f, Command::UpBackward},
}};

}  // namespace

std::optional<Command> StickCommand(float horizontal, float vertical) {
    // The centre has no direction, yet atan2(0, 0) would give 0 degrees and so Forward.
    if (horizontal == 0 && vertical == 0) return std::nullopt;
    // The range is -180 to 180, with up positive: (0.5, 0.5) gives 45, UpForward, and (0, -1)
    // gives -90, Block.
    const float degrees = std::atan2(vertical, horizontal) * 180.0f / std::numbers::pi_v<float>;
    for (const Sector& s : kSectors)
        if (degrees >= s.from && degrees < s.to) return s.command;
    return Command::BackWard;  // [157.5, 180]
}

std::optional<Command> MirrorCommand(Command command) {
    switch (command) {
        case Command::Up:
            return Command::Up;
        case Command::Block:
            return Command::Block;
        case Command::Forward:
            return Command::BackWard;
        case Command::BackWard:
            return Command::Forward;
        case Command::UpForward:
            return Command::UpBackward;
        case Command::UpBackward:
            return Command::UpForward;
        default:
            return std::nullopt;
    }
}

// Facing right passes any command through, attacks included; facing left gives nothing for those
// without a mirror.
std::optional<Command> ForFacing(Command command, bool facingRight) {
    return facingRight ? std::optional<Command>(command) : MirrorCommand(command);
}

}  // namespace game
