/*
 * Turns catalogue text into item data together with a list of problems. Read parses the text first
 * and then checks the entry count and each entry, collecting errors instead of stopping at the
 * first, so one run can show several mistakes. An entry's position matters throughout: it fixes
 * the expected `index` and, through its block, the expected slot. Load applies the same checks to
 * the shipped resource.
 */
#include "game/equipment/ItemCatalogue.h"

#include "game/core/ContentFile.h"
#include "game/equipment/ItemRules.h"

namespace game {

namespace {

// A per-level list: at least one entry per level, none negative.
void CheckLevels(const std::vector<int32_t>& list, const std::string& path, ContentReport& report) {
    // Longer lists are accepted. A short one is reported once, and the entries it does have are
    // still checked for negative values.
    if (list.size() < static_cast<size_t>(ItemRules::MAX_LEVEL))
        report.Error(path, "must hold at least " + std::to_string(ItemRules::MAX_LEVEL) + " entries, has " +
                               std::to_string(list.size()));
    for (size_t n = 0; n < list.size(); ++n)
        if (list[n] < 0) report.Error(ElementPath(path, n), "must not be negative");
}

void CheckEntry(const Item& item, size_t position, ContentReport& report) {
    const std::string path = ElementPath("data", position);
    if (item.index != static_cast<int32_t>(position))
        report.Error(FieldPath(path, "index"), "must equal the entry's position " + std::to_string(position));
    // Integer division gives the block: position 30 / 25 is 1, so the entry must be a ring.
    // Positions from 125 on give block 5 or higher, which has no expected type, so the bound test
    // skips the comparison; Read reports the wrong count separately.
    const size_t block = position / ItemData::BLOCK_SIZE;
    if (block < ItemData::BLOCK_ORDER.size() && item.type != ItemData::BLOCK_ORDER[block])
        report.Error(FieldPath(path, "type"),
                     "must be " + std::to_string(static_cast<int32_t>(ItemData::BLOCK_ORDER[block])) +
                         " in this block of the catalogue");
    if (item.itemName.empty()) report.Error(FieldPath(path, "itemName"), "must not be empty");
    if (item.star < 1 || item.star > ItemCatalogue::MAX_STAR)
        report.Error(FieldPath(path, "star"), "must be 1 to " + std::to_string(ItemCatalogue::MAX_STAR));
    if (item.conditionUnlock < 0 || item.conditionUnlock > ItemCatalogue::MAX_CONDITION)
        report.Error(FieldPath(path, "conditionUnlock"),
                     "must be 0 to " + std::to_string(ItemCatalogue::MAX_CONDITION));
    CheckLevels(item.upgradeCost, FieldPath(path, "upgradeCost"), report);
    // Only the stat lists that belong to the entry's own slot are required. A weapon may leave its
    // health and critical lists empty, and whatever they hold is not checked here.
    switch (item.type) {
        case ItemType::Weapon:
            CheckLevels(item.upgradeAttack, FieldPath(path, "upgradeAttack"), report);
            break;
        case ItemType::Ring:
            CheckLevels(item.upgradeCritRate, FieldPath(path, "upgradeCritRate"), report);
            CheckLevels(item.upgradeCritDamage, FieldPath(path, "upgradeCritDamage"), report);
            break;
        case ItemType::Armor:
        case ItemType::Helmet:
        case ItemType::Boot:
            CheckLevels(item.upgradeHealth, FieldPath(path, "upgradeHealth"), report);
            break;
        case ItemType::None:
            report.Error(FieldPath(path, "type"), "must name an equipment slot");
            break;
    }
}

}  // namespace

ItemCatalogue::Result ItemCatalogue::Read(std::string_view file, std::string_view text) {
    Result result;
    ContentReport report{std::string(file), result.errors};
    // Text that cannot be read ends the check here, because position and level errors on partly
    // filled data would only hide the real cause.
    if (!ReadStrictContent(text, result.data, report)) return result;
    if (result.data.data.size() != static_cast<size_t>(ItemData::ENTRY_COUNT))
        report.Error("data", "must hold " + std::to_string(ItemData::ENTRY_COUNT) + " entries, has " +
                                 std::to_string(result.data.data.size()));
    // Runs even when the count is wrong, over the entries actually present, so their own errors
    // appear in the same result.
    for (size_t position = 0; position < result.data.data.size(); ++position)
        CheckEntry(result.data.data[position], position, report);
    return result;
}

ItemCatalogue::Result ItemCatalogue::Load() {
    // The lambda hands the file name and text on to Read, so loaded content and text passed in
    // directly follow the same rules.
    return LoadContentFile<Result>(
        RESOURCE, [](std::string_view file, std::string_view text) { return Read(file, text); });
}

}  // namespace game
