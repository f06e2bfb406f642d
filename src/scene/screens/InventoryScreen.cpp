/*
 * Builds the inventory page from a character panel and a bag panel, then connects both to one
 * `InventoryManager`. The character side holds the preview fighter, its move picker and the worn
 * slots; the bag holds two scroll lists in one place, the tabs and the information panel drawn
 * over them. Widgets are created first and their pointers stored in the manager or the list
 * controllers, which share the same item and skin data. Last, the entry templates are registered
 * with the item pooler and given their components. The order of creation matters for both waking
 * and drawing.
 */
#include "scene/screens/InventoryScreen.h"

#include <algorithm>
#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "game/core/TuningDatabase.h"
#include "game/equipment/FrameSprite.h"
#include "game/equipment/GraphicAnimationShow.h"
#include "game/equipment/GraphicItemShow.h"
#include "game/equipment/InventoryManager.h"
#include "game/equipment/ItemInventoryController.h"
#include "game/equipment/ItemPooler.h"
#include "game/equipment/MoveNames.h"
#include "game/equipment/SkinIventoryController.h"
#include "game/input/PlayerController.h"
#include "game/ui/UIManager.h"
#include "scene/fight/FightWidgets.h"
#include "scene/screens/EquipmentWidgets.h"

namespace game {

namespace {

using Colours = ScreenPalette;
using engine::Vector2;

// Canvas pixels. The slot boxes, their icons and the name offset derive from this, while the entry
// size below sets both the pooled entries and the pitch of the two lists.
constexpr float kSlotSize = 150;
constexpr float kEntrySize = 170;

// Where one worn piece stands. `type` selects the manager's slot, `name` is both object name and
// visible caption, and `anchor` is a fraction of the character panel.
struct SlotPlace {
    ItemType type;
    const char* name;
    Vector2 anchor;
};
// Around the preview fighter: the worn armour on the left, the weapon and the ring on the right.
constexpr std::array<SlotPlace, 5> kSlotPlaces = {{{ItemType::Helmet, "Helmet", {0.16f, 0.17f}},
                                                   {ItemType::Armor, "Armor", {0.16f, 0.4f}},
                                                   {ItemType::Boot, "Boot", {0.16f, 0.63f}},
                                                   {ItemType::Weapon, "Weapon", {0.84f, 0.17f}},
                                                   {ItemType::Ring, "Ring", {0.84f, 0.4f}}}};
// Position t here becomes `m.tabs[t]`, so changing the order changes which manager tab a caption
// belongs to. The caption also names the tab's object.
constexpr std::array<const char*, 6> kTabCaptions = {"Weapon", "Ring", "Armor", "Helmet", "Boot", "Skins"};

// A slot's name under its box, on the panel the slots stand on (the box itself is all icon).
void SlotName(engine::Scene& s, engine::GameObject& panel, Vector2 anchor, const char* name) {
    // Turns a pixel offset into an anchor fraction, which needs a panel with a fixed, nonzero
    // height in `sizeDelta`. On the 830-pixel character panel the offset is (75 + 18) / 830 =
    // 0.112, so the helmet's name centres at 0.282, just below its box.
    const Vector2 panelSize = panel.GetComponent<engine::RectTransform>()->sizeDelta;
    const Vector2 under{anchor.x, anchor.y + (kSlotSize / 2 + 18) / panelSize.y};
    Label(s, panel, (std::string(name) + "Name").c_str(), under, {kSlotSize + 40, 30}, name, 24,
          Colours::kMuted);
}

// Returns a small bundle of pointers to widgets that the scene holds. The level text starts blank
// and the button gets no listener here; the caller stores the bundle in the manager. The icon
// frame is 140 pixels in a 150-pixel box, leaving 5 on each side.
EquipSlotView BuildSlot(engine::Scene& s, engine::GameObject& panel, const SlotPlace& place) {
    engine::GameObject& o =
        Box(s, panel, place.name, place.anchor, {kSlotSize, kSlotSize}, Colours::kPanelLight);
    EquipSlotView slot;
    const FramedIcon framed = AddFramedIcon(s, o, {0.5f, 0.5f}, kSlotSize - 10);
    slot.box = framed.box;
    slot.icon = framed.icon;
    slot.upgradeCount = &Label(s, o, "Level", {0.78f, 0.14f}, {70, 34}, "", 28, Colours::kText);
    SlotName(s, panel, place.anchor, place.name);
    slot.button = &o.AddComponent<engine::Button>();
    return slot;
}

// The move list under the preview fighter: the moves of the player's command table, each once by
// the name a player knows it by, strikes first, a marker at its centre picking the entry, buttons to step
// through it and to play the picked move. An entry object is named by its place in the table, which the
// marker reads.
void BuildMoveList(const ScreenContext& context, engine::GameObject& panel, PreviewFighter& preview) {
    engine::Scene& s = *context.scene;
    const ComboData& combos = context.tuning->playerCombos;
    constexpr float kEntryWidth = 260, kRow = 0.84f;
    ScrollList list = AddScrollList(s, panel, "Moves", {0.5f, kRow}, {kEntryWidth, 70}, true);
    std::vector<std::string_view> shown;
    // Optional because 0 is itself a valid table index. It keeps the first entry in the order of
    // `NamedMoves`, which need not be the lowest index in the table.
    std::optional<int32_t> first;
    for (const NamedMove& move : NamedMoves()) {
        const auto entryOf = [&move](const Combo& c) { return c.coms == move.coms; };
        const auto found = std::find_if(combos.comboDatas.begin(), combos.comboDatas.end(), entryOf);
        // Skips a named move whose commands are not in the player's table, and a second command
        // sequence that leads to a name already listed. Only the first sequence found for a name
        // gets an entry.
        if (found == combos.comboDatas.end() ||
            std::find(shown.begin(), shown.end(), move.name) != shown.end())
            continue;
        // The index into `comboDatas`, not the entry's position in the list. The two differ as
        // soon as a move is skipped or the orders disagree, so the object name must use this one.
        const auto i = static_cast<int32_t>(found - combos.comboDatas.begin());
        if (!first) first = i;
        engine::GameObject& entry =
            Widget(s, *list.content, std::to_string(i).c_str(), {0, 0}, {kEntryWidth, 70});
        auto* rect = entry.GetComponent<engine::RectTransform>();
        rect->pivot = {0, 0};
        // `shown` does not yet contain this move, so its size is the number of entries to the
        // left: the fourth entry starts at 3 * 260 = 780 pixels.
        rect->anchoredPosition = {kEntryWidth * static_cast<float>(shown.size()), 0};
        Panel(entry, engine::Image::kRoundedRectangle, Colours::kPanel, true);
        // The name is a string view, which need not end in a null character, so it is copied into
        // a string before being passed as a C string.
        Label(s, entry, "Caption", {0.5f, 0.5f}, {kEntryWidth - 10, 60}, std::string(move.name).c_str(), 26,
              Colours::kText);
        shown.push_back(move.name);
    }
    const size_t count = shown.size();
    list.content->GetComponent<engine::RectTransform>()->sizeDelta = {kEntryWidth * static_cast<float>(count),
                                                                      70};
    // A child of the viewport, not of the content, so it stays at the centre while the entries
    // scroll beneath it.
    engine::GameObject& pointer = Widget(s, *list.viewport, "Pointer", {0.5f, 0.5f}, {8, 8});
    GetCurrentItem& picker = panel.AddComponent<GetCurrentItem>();
    picker.pointer = &pointer;
    picker.data = &combos;
    // Gives the picker a starting choice before any scrolling; an empty list falls back to index
    // 0.
    picker.index = first.value_or(0);
    picker.controller = preview.fighter->GetComponent<PlayerController>();
    engine::ScrollRect* scroll = list.scroll;
    // `picker` is a reference to the component on the panel, so capturing it by reference stays
    // valid after this function returns, for as long as that component lives. The scroll pointer
    // and the count are copied.
    const auto step = [scroll, &picker, count](int by) {
        // The viewport is one entry wide, so the scroll range is count - 1 entries. With 11 moves
        // a step is 1 / 10, which is 260 of 2600 pixels. The guard avoids dividing by zero for one
        // move and unsigned wrap-around for none.
        const float span = count > 1 ? 1.0f / static_cast<float>(count - 1) : 1.0f;
        // Stops leftover drag motion first, so it cannot carry the list away from the new
        // position. The picker is told last, once the content has moved under the marker.
        scroll->StopMovement();
        scroll->SetHorizontalNormalizedPosition(scroll->horizontalNormalizedPosition() + span * by);
        picker.ChangeValue();
    };
    SizedButton(s, panel, "PreviousMove", {0.2f, kRow}, {80, 70}, "<", Colours::kNeutral,
                [step] { step(-1); });
    SizedButton(s, panel, "NextMove", {0.8f, kRow}, {80, 70}, ">", Colours::kNeutral, [step] { step(1); });
    picker.btnShow = &SizedButton(s, panel, "PlayMove", {0.5f, 0.925f}, {260, 56}, "Play move",
                                  Colours::kPrimary, [&picker] { picker.ChangeValue(); });
    scroll->onEndDrag.AddListener([&picker] { picker.ChangeValue(); });
}

// Creates the panel's widgets and stores them in the manager, with texts blank and the buttons
// left without an action here. The panel starts hidden.
void BuildInformation(engine::Scene& s, engine::GameObject& parent, InventoryManager& m) {
    engine::GameObject& panel = Box(s, parent, "Information", {0.5f, 0.56f}, {1040, 640}, Colours::kPanel);
    m.informationShow = &panel;
    const FramedIcon framed = AddFramedIcon(s, panel, {0.16f, 0.32f}, 230);
    m.box = framed.box;
    m.icon = framed.icon;
    m.itemName = &Label(s, panel, "Name", {0.62f, 0.1f}, {700, 60}, "", 48, Colours::kGold);
    m.upgradeCountText = &Label(s, panel, "Level", {0.62f, 0.21f}, {700, 50}, "", 40, Colours::kText);
    m.line1Txt = &Label(s, panel, "Line1", {0.62f, 0.33f}, {700, 50}, "", 36, Colours::kText);
    m.line2Txt = &Label(s, panel, "Line2", {0.62f, 0.43f}, {700, 50}, "", 36, Colours::kText);

    // This group and `MaxLevel` below fill the same rectangle, so showing both would overlap them.
    // Each has its own sell button and price text, which is why the manager holds two of each.
    engine::GameObject& upgrade = Widget(s, panel, "CanUpgrade", {0.5f, 0.78f}, {1000, 200});
    m.canUpgradeGroup = &upgrade;
    m.upgradeCoinBtn =
        PricedButton(s, upgrade, "UpgradeCoins", {0.2f, 0.5f}, {300, 130}, "Upgrade", Colours::kGo);
    m.upgradeGemBtn =
        PricedButton(s, upgrade, "UpgradeGems", {0.52f, 0.5f}, {300, 130}, "Upgrade", Colours::kPrimary);
    m.upgradeGemBtn.label->SetColour(Colours::kGem);
    m.sellBtn = &SizedButton(s, upgrade, "Sell", {0.84f, 0.5f}, {260, 130}, "Sell", Colours::kDanger, {});
    m.sellText =
        &Label(s, m.sellBtn->gameObject(), "Price", {0.5f, 0.78f}, {240, 40}, "", 26, Colours::kGold);

    engine::GameObject& maxed = Widget(s, panel, "MaxLevel", {0.5f, 0.78f}, {1000, 200});
    m.maxLevelGroup = &maxed;
    Label(s, maxed, "Note", {0.35f, 0.5f}, {520, 60}, "Highest level reached", 36, Colours::kMuted);
    m.sellCanUpBtn = &SizedButton(s, maxed, "Sell", {0.8f, 0.5f}, {300, 130}, "Sell", Colours::kDanger, {});
    m.sellTextCantUp =
        &Label(s, m.sellCanUpBtn->gameObject(), "Price", {0.5f, 0.78f}, {280, 40}, "", 26, Colours::kGold);
    m.closeBtn = &SizedButton(s, panel, "Close", {0.94f, 0.08f}, {80, 80}, "X", Colours::kNeutral, {});
    panel.SetActive(false);
}

}  // namespace

void BuildInventoryScreen(ScreenContext& context) {
    engine::Scene& s = *context.scene;
    engine::GameObject& root = *context.ui->inventoryUI;
    EquipmentPage(s, root, "INVENTORY");

    engine::GameObject& character = Box(s, root, "Character", {0.19f, 0.53f}, {640, 830}, Colours::kPanel);
    engine::GameObject& stage = Widget(s, character, "Stage", {0.5f, 0.42f}, {300, 470});
    PreviewFighter preview = BuildPreviewFighter(context, root, stage, kInventoryPreviewX);
    preview.moves->isCenterMap = true;
    BuildMoveList(context, character, preview);

    // The logic goes on the last child, so the lists below have woken and registered before it
    // lists the first tab on opening.
    engine::GameObject& bag = Box(s, root, "Bag", {0.67f, 0.53f}, {1180, 830}, Colours::kPanel);
    // The controller sits on the viewport, so switching the viewport off hides the list and its
    // logic together. The skin list follows the same pattern in the same rectangle.
    ScrollList pieces = AddScrollList(s, bag, "Pieces", {0.5f, 0.57f}, {1120, 700}, false);
    auto& list = pieces.viewport->AddComponent<ItemInventoryController>();
    list.itemData = context.items;
    list.content = pieces.content;
    list.scroll = pieces.scroll;
    // The cell pitch is 170 + 16 = 186 pixels; six cells take 1116 of the viewport's 1120. A
    // larger entry or gap would no longer fit six across.
    list.layout = {6, {kEntrySize + 16, kEntrySize + 16}, false};
    list.emptyText = &Label(s, *pieces.viewport, "Empty", {0.5f, 0.5f}, {1000, 60},
                            "Nothing more for this slot yet: the shop has plenty", 34, Colours::kMuted);

    ScrollList skins = AddScrollList(s, bag, "Skins", {0.5f, 0.57f}, {1120, 700}, false);
    auto& skinList = skins.viewport->AddComponent<SkinIventoryController>();
    skinList.data = &context.tuning->gameConfig.skinData;
    skinList.content = skins.content;
    skinList.layout = {6, {kEntrySize + 16, kEntrySize + 16}, false};
    // Hidden only after its controller is attached and filled in, so the pieces are what shows at
    // first.
    skins.viewport->SetActive(false);

    InventoryManager& m = Widget(s, root, "InventoryLogic", {0, 0}, {0, 0}).AddComponent<InventoryManager>();
    m.itemIven = pieces.viewport;
    m.balanceText = &Label(s, root, "Balance", {0.27f, 0.05f}, {460, 44}, "", 32, Colours::kGold);
    m.skinIven = skins.viewport;
    m.boxs = StarFrames();
    m.itemData = context.items;
    m.skinData = &context.tuning->gameConfig.skinData;
    // Slots are stored by the numeric value of their item type, not by their place in
    // `kSlotPlaces`, so that table can be reordered freely. Each type's value must stay within the
    // `slots` array.
    for (const SlotPlace& place : kSlotPlaces)
        m.slots[static_cast<size_t>(place.type)] = BuildSlot(s, character, place);
    constexpr Vector2 kSkinPlace{0.84f, 0.63f};
    engine::GameObject& skinSlot =
        Box(s, character, "Skin", kSkinPlace, {kSlotSize, kSlotSize}, Colours::kPanelLight);
    const FramedIcon skinIcon = AddFramedIcon(s, skinSlot, {0.5f, 0.5f}, kSlotSize - 10);
    m.box_skin = skinIcon.box;
    m.skin = skinIcon.icon;
    SlotName(s, character, kSkinPlace, "Skin");
    // The skin has no `EquipSlotView`: its box and icon go to the manager separately, and its
    // press leads to the shop. The manager instance is looked up at the press, so a missing one
    // makes the press do nothing.
    skinSlot.AddComponent<engine::Button>().AddListener([] {
        if (UIManager::ins != nullptr) UIManager::ins->ShowShop();
    });
    // The fighter's limbs and blade reach past its stage into the slots around it: drawn after
    // them, it stands in front of the boxes.
    BringToFront(stage);
    for (size_t t = 0; t < kTabCaptions.size(); ++t) {
        // Tab centres are 0.164 * 1180 = 193.5 pixels apart, leaving about 13 between tabs 180
        // wide. The last centre is at 0.91.
        engine::Button& tab =
            SizedButton(s, bag, kTabCaptions[t], {0.09f + 0.164f * static_cast<float>(t), 0}, {180, 80},
                        kTabCaptions[t], Colours::kPrimary, {});
        // Hangs the tab from the bag's top edge instead of centring it there. The lists begin at
        // 0.57 * 830 - 350 = 123 pixels, which leaves room for the 80-pixel tabs.
        tab.gameObject().GetComponent<engine::RectTransform>()->pivot = {0.5f, 0};
        m.tabs[t] = &tab;
    }
    m.tabRow = {24, 12};
    // Comes after the lists and tabs because children draw in order, and the panel has to cover
    // them when shown.
    BuildInformation(s, bag, m);
    // The pool entry keeps the template's address, so the components added below still reach the
    // object it refers to. They should be in place before the pool makes its first copy.
    ItemPoolerOf(context).pools.push_back(
        {&EntryTemplate(*context.templates, "InvenItem", kEntrySize, {.level = true}), PoolType::InvenItem});
    ItemPoolerOf(context).pools.push_back(
        {&EntryTemplate(*context.templates, "InvenSkin", kEntrySize, {.background = true}),
         PoolType::InvenSkin});
    // Finds the templates by the names given just above, and uses the result without a null check:
    // the names must match and the templates must already exist.
    context.templates->Find("InvenItem")->AddComponent<ItemInven>();
    context.templates->Find("InvenSkin")->AddComponent<SkinItemInven>();
}

}  // namespace game
