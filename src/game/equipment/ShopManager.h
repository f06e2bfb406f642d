#pragma once

// The shop screen: a skin tab (every weapon skin on a preview fighter, bought with coins or gems
// or worn when owned) and one tab per equipment slot (the catalogue entries of that slot, with an
// information panel showing the price and the stats at levels 1 and 10). Every purchase asks in a
// yes/no popup and is carried out by `EquipmentTrade`. It also opens the gem and pack pages. A
// scene component reached through `ins`; the screen builder sets the widget references.

#include <array>
#include <cstdint>
#include <functional>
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

class GraphicInventory;

class ShopManager : public engine::ComponentOf<ShopManager> {
  public:
    /// Tabs by `ItemType` value (weapon, ring, armor, helmet, boot), then the skin tab.
    static constexpr size_t kSkinTab = 5;
    static constexpr size_t kTabCount = 6;
    static constexpr const char* kCantBuy = "Can't Buy This Item";
    static constexpr const char* kCurrentEquipment = "Current Equipment";

    static inline ShopManager* ins = nullptr;

    engine::GameObject* skinShop = nullptr;    ///< content of the skin tab
    engine::GameObject* itemShop = nullptr;    ///< content of the equipment tabs
    engine::GameObject* normalShop = nullptr;  ///< the tabbed shop
    engine::GameObject* packShop = nullptr;    ///< the gem and pack pages
    engine::GameObject* buyPopup = nullptr;
    engine::Text* popupText = nullptr;  ///< what the popup asks
    engine::Button* yesBtn = nullptr;
    engine::Button* noBtn = nullptr;
    const WeaponData* skinData = nullptr;  ///< the skins; the progress store's when left null
    const ItemData* itemData = nullptr;    ///< the catalogue; the progress store's when left null
    int32_t curItemIndex = 0;              ///< catalogue position of the entry in the panel
    int32_t curSkinIndex = -1;             ///< position of the chosen skin
    ItemType itemType = ItemType::Weapon;  ///< slot of the entry in the panel
    std::vector<std::string> boxs;         ///< frame sprites by star
    engine::Text* balanceText = nullptr;   ///< the coins and gems the player holds

    std::array<engine::Button*, kTabCount> tabs{};
    TabRow tabRow{-170, -185};
    engine::Image* titleIcon = nullptr;
    std::array<std::string, kTabCount> titleIcons;  ///< title picture per tab

    // The information panel of a catalogue entry.
    engine::GameObject* itemInfor = nullptr;
    engine::Text* itemName = nullptr;
    engine::Text* line1Infor = nullptr;
    engine::Text* line2Infor = nullptr;
    engine::Image* boxItem = nullptr;
    engine::Image* itemIcon = nullptr;
    engine::Text* lockText = nullptr;  ///< the unlock condition, shown instead of the buy button
    PriceButton buyItemCoinBtn;

    // The skin view.
    GraphicInventory* uiPlayer = nullptr;  ///< the preview fighter of the skin tab
    engine::Text* skinNameText = nullptr;
    PriceButton buySkinCoinBtn;
    PriceButton buySkinGemBtn;
    engine::Button* btnEquip = nullptr;
    engine::Text* currentEquip = nullptr;

    void Awake() override { ins = this; }
    /// Wires the buttons (once), then the tabbed shop opens on the skin tab.
    void OnEnable() override;
    void OnDestroy() override;

    /// The skin tab: the shop entries hidden, the skin list shown with the worn skin chosen.
    void ShowSkinShop();
    /// The tab of slot `type`: the panel of the slot's first catalogue entry, and the list
    /// (`OnChangeItemShop`).
    void ShowItemShop(ItemType type);
    /// Fills the panel for catalogue entry `position`; its buy button only when `isCanBuy`.
    void ShowItemInfor(ItemType type, int32_t position, bool isCanBuy);
    /// Chooses skin `position`: the preview fighter tries it on; prices, the equip button or a
    /// label by its state.
    void ShowSkinInfor(int32_t position, bool isCanBuy);
    /// Buy buttons: ask in the popup; nothing when too poor.
    void BuyItemCoin();
    void BuySkinCoin();
    void BuySkinGem();
    /// Wears the chosen owned skin.
    void Equip_Skin();
    /// Opens the popup with `question`; "yes" runs `confirm`, "no" closes it. Earlier listeners
    /// of both buttons are dropped, so one confirmation is pending at most.
    void ShowPopupBuy(const std::string& question, std::function<void()> confirm);
    void HidePopupBuy();
    /// Back from the offer pages to the tabbed shop.
    void ShowNormalShop();
    /// The gem or pack page, opening the shop first when it is not shown.
    void ShowGemShop();
    void ShowPackShop();

  private:
    void BuySkin(MoneyType money);
    void SkinWorn();
    /// The balance line and every price button against the balances now held.
    void RefreshPrices();
    const WeaponData* Skins() const;
    const ItemData* Items() const;
    void ShowOffers(bool gems);

    bool wired_ = false;
    bool itemCanBuy_ = false;
};

}  // namespace game
