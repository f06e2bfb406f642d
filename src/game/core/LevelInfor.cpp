#include "game/core/LevelInfor.h"

#include <array>

namespace game {
namespace {

// Indexed by the GameMode value.
constexpr std::array<std::string_view, 3> kLevelFolders = {"CampaignLevel", "SurvivalLevel", "BossLevel"};

}  // namespace

std::optional<std::string_view> LevelFolder(GameMode mode) {
    const auto slot = static_cast<int32_t>(mode);
    if (slot < 0 || slot >= static_cast<int32_t>(kLevelFolders.size())) return std::nullopt;
    return kLevelFolders[static_cast<size_t>(slot)];
}

std::optional<std::string> LevelResourcePath(GameMode mode, int32_t index) {
    const auto folder = LevelFolder(mode);
    if (!folder || index < 0) return std::nullopt;
    // Files are numbered from 1; widen so the last int32 index does not overflow.
    return std::string(*folder) + "/Level" + std::to_string(static_cast<int64_t>(index) + 1);
}

}  // namespace game
