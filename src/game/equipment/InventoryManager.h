#pragma once

// The inventory screen: five equipment slots and the skin slot showing what the fighter wears,
// five tabs choosing which slot's owned pieces the list shows, and the information panel of one
// owned piece with its level, stats, upgrade prices and sell value. It carries out equip,
// unequip, upgrade (coins or gems) and sell through `EquipmentTrade`. A scene component reached
// through `ins`; the screen builder sets the widget references.

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "game/core/Enums.h"
#include "game/core/WeaponData.h"
#include "game/equipment/ItemData.h"
#include "game/equipment/PriceButton.h"
#include "game/equipment/TabRow.h"

namespace engine {
class Button;
class GameObject;
class Image;
class Text;
}  // namespace engine

namespace game {

/// One equipment slot of the inventory: the worn piece's icon, its frame (pressable) and level.
struct EquipSlotView {
    engine::Image* icon = nullptr;
    engine::Image* box = nullptr;
    engine::Button* button = nullptr;
    engine::Text* upgradeCount = nullptr;
};

class InventoryManager : public engine::ComponentOf<InventoryManager> {
  public:
    /// Seconds within which a second press on a slot or list entry counts as a double press.
    static constexpr float kDoublePressSeconds = 0.4f;
    static constexpr size_t kSlotCount = 5;

    static inline InventoryManager* ins = nullptr;

    engine::GameObject* itemIven = nullptr;  ///< the panel of the owned-pieces list
    engine::GameObject* skinIven = nullptr;  ///< the panel of the owned-skins list
    std::vector<std::string> boxs;           ///< frame sprites by star; entry 0 frames an empty slot
    const WeaponData* skinData = nullptr;    ///< source of the skin slot's icon
    const ItemData* itemData = nullptr;      ///< the catalogue
    int32_t curIndex = -1;                   ///< id of the piece in the information panel
    ItemType itemType = ItemType::Weapon;    ///< slot of the piece in the information panel

    /// The five slots, by `ItemType` value (weapon, ring, armor, helmet, boot).
    std::array<EquipSlotView, kSlotCount> slots{};
    /// The tabs of the five slots in the same order, then the tab of the owned skins.
    std::array<engine::Button*, kSlotCount + 1> tabs{};
    TabRow tabRow{185, 200};
    engine::Image* skin = nullptr;        ///< icon of the worn skin
    engine::Image* box_skin = nullptr;    ///< frame of the skin slot
    int32_t clickCount = 0;               ///< presses counted by the slot double-press window
    engine::Text* balanceText = nullptr;  ///< the coins and gems the player holds

    // The information panel.
    engine::GameObject* informationShow = nullptr;
    engine::Text* itemName = nullptr;
    engine::Text* upgradeCountText = nullptr;
    engine::Image* box = nullptr;
    engine::Image* icon = nullptr;
    engine::Text* line1Txt = nullptr;
    engine::Text* line2Txt = nullptr;
    engine::GameObject* canUpgradeGroup = nullptr;  ///< shown below level 10
    PriceButton upgradeCoinBtn;
    PriceButton upgradeGemBtn;
    engine::Button* sellBtn = nullptr;
    engine::Text* sellText = nullptr;
    engine::GameObject* maxLevelGroup = nullptr;  ///< shown at level 10
    engine::Button* sellCanUpBtn = nullptr;
    engine::Text* sellTextCantUp = nullptr;
    engine::Button* closeBtn = nullptr;
    int32_t sellCost = 0;  ///< sell value of the piece in the panel

    /// Sets `ins`, registers the bus listeners and wires the buttons (the first time it is shown).
    void Awake() override;
    /// Every opening draws the slots and lists weapons with the panel closed.
    void OnEnable() override;
    void OnDestroy() override;

    /// Closes the panel, raises the tab of `type` and lists its owned pieces (`OnInvenItemChange`).
    void ShowInven(ItemType type);
    /// Closes the panel, hides the owned-pieces list and shows the owned skins.
    void ShowSkinInven();
    /// A press on the frame of slot `type`: nothing when it is empty; else a second press within
    /// 0.4 s takes the piece off, a single one opens its panel after 0.4 s.
    void UnEquip(ItemType type);
    /// Takes piece `id` off its slot `type`.
    void UnEquipment(ItemType type, int32_t id);
    /// Fills and shows the panel of owned piece `id`.
    void ShowInformation(ItemType type, int32_t id);
    /// Wears owned piece `id` in slot `type` (the piece worn there goes back to the list).
    void Equip_Item(ItemType type, int32_t id);
    /// Upgrades the panel's piece with coins; nothing when too poor or at level 10.
    void Upgrade_Item();
    /// Upgrades the panel's piece with gems; nothing when too poor or at level 10.
    void Upgrade_Gem_Item();
    /// Sells the panel's piece and closes the panel.
    void Sell_Item();
    void CloseInfor();
    /// Redraws the five equipment slots (bus: `OnBuyItem`).
    void onBuyItem();
    /// Redraws the skin slot (bus: `OnBuySkin`).
    void OnBuySkin();

    /// The level label of a piece: "+3".
    static std::string LevelLabel(int32_t upgradeCount);

  private:
    engine::Routine CountDown(ItemType type, int32_t id);
    void Upgrade(MoneyType money);
    /// After a change of the owned list or a slot: the balance line, then `OnBuyItem`.
    void Changed(ItemType type);
    const std::string& Frame(int32_t star) const;

    engine::ScheduleId countDown_ = 0;
    bool started_ = false;  // registered on the bus
};

}  // namespace game
