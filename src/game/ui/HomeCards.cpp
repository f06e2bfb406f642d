/*
 * Builds a home page card's text from the stored progress each time the card is enabled.
 * `OnEnable` picks one of two static builders by `kind` and copies the returned strings into the
 * scene's text objects by position, so the order of those strings is the card's layout. The
 * builders take the store as a parameter and keep no state of their own.
 */
#include "game/ui/HomeCards.h"

#include <algorithm>
#include <array>
#include <utility>

#include "engine/ui/Text.h"
#include "game/core/GameConfig.h"
#include "game/core/LevelFiles.h"
#include "game/equipment/ItemData.h"
#include "game/progress/GameManager.h"

namespace game {

void HomeCard::OnEnable() {
    if (GameManager::ins == nullptr) return;
    const std::vector<std::string> texts =
        kind == Kind::Progress ? ProgressLines(*GameManager::ins) : CharacterLines(*GameManager::ins);
    // A null entry still uses up its position, so the lines after it keep their own text. Entries
    // past the last string are blanked, which stops old text from lingering.
    for (size_t i = 0; i < lines.size(); ++i)
        if (lines[i] != nullptr) lines[i]->text = i < texts.size() ? texts[i] : std::string();
}

std::vector<std::string> HomeCard::ProgressLines(GameManager& progress) {
    constexpr int32_t kLevelsPerStage = LevelFiles::kCampaignLevelCount / 20;
    // `next` counts from 0 and is printed from 1: a highest passed level of 10 gives 11, shown as
    // 12. The upper bound keeps the card on the last level once that one is passed.
    const int32_t next =
        std::clamp(progress.GetMaxCampaignLevelPass() + 1, 0, LevelFiles::kCampaignLevelCount - 1);
    int32_t beaten = 0;
    for (const BossLevelInfor& boss : progress.BossInfor().data) beaten += boss.lvType == LevelType::Pass;
    const int32_t survival = std::max(progress.GetMaxSurvivalLevelPass() + 1, 0);
    return {"Next campaign level  " + std::to_string(next + 1) + "  (stage " +
                std::to_string(next / kLevelsPerStage + 1) + ")",
            "Best survival run  " + std::to_string(survival) + (survival == 1 ? " rival" : " rivals"),
            "Bosses beaten  " + std::to_string(beaten) + " / " + std::to_string(LevelFiles::kBossCount)};
}

std::vector<std::string> HomeCard::CharacterLines(GameManager& progress) {
    std::vector<std::string> out;
    const int32_t skin = progress.GetSkinIndex();
    const std::vector<Weapon>* skins =
        progress.weaponData != nullptr ? &progress.weaponData->weaponDatas : nullptr;
    if (skins != nullptr && skin >= 0 && static_cast<size_t>(skin) < skins->size()) {
        const Weapon& worn = (*skins)[static_cast<size_t>(skin)];
        out.push_back("Weapon skin  " + worn.name + "  (" + worn.prefix + ")");
    } else {
        out.push_back("Weapon skin  none");
    }
    constexpr std::array<std::pair<ItemType, const char*>, 5> kSlots{{{ItemType::Weapon, "Weapon"},
                                                                      {ItemType::Ring, "Ring"},
                                                                      {ItemType::Armor, "Armor"},
                                                                      {ItemType::Helmet, "Helmet"},
                                                                      {ItemType::Boot, "Boot"}}};
    const std::vector<ItemInfor> owned = progress.GetItemInfor();
    for (const auto& [slot, name] : kSlots) {
        // A slot holds the id of an owned item, not a place in the item table. With id 7, the
        // owned entry whose id is 7 is found first, and its `index` then picks the name.
        const int32_t id = progress.GetSlotIndex(slot);
        const auto worn =
            std::find_if(owned.begin(), owned.end(), [id](const ItemInfor& i) { return i.id == id; });
        std::string piece = "empty";
        // The order of the tests matters: `worn` may be read only once it is known not to be the
        // end. If one fails, the piece stays "empty".
        if (id >= 0 && worn != owned.end() && progress.itemData != nullptr && worn->index >= 0 &&
            static_cast<size_t>(worn->index) < progress.itemData->data.size())
            piece = progress.itemData->data[static_cast<size_t>(worn->index)].itemName + "  level " +
                    std::to_string(worn->upgradeCount);
        out.push_back(std::string(name) + "  " + piece);
    }
    return out;
}

}  // namespace game
