/*
 * Builds the shop under its root: a normal shop with item and skin tabs, a page of gem and pack
 * offers, and a purchase question over them. The builders create widgets and store their pointers
 * in one shared `ShopManager`, which has to exist before they run and which several buttons call
 * back. The scrolling lists and the `IAPManager` are given their data, content and scroll in the
 * same way. Entry templates go into the templates scene, not the live one.
 */
#include "scene/screens/ShopScreen.h"

#include <array>
#include <span>
#include <string>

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
#include "game/equipment/GraphicInventory.h"
#include "game/equipment/GraphicItemShow.h"
#include "game/equipment/IAPManager.h"
#include "game/equipment/ItemPooler.h"
#include "game/equipment/ItemShopController.h"
#include "game/equipment/MoveNames.h"
#include "game/equipment/ShopManager.h"
#include "game/equipment/ShopOffers.h"
#include "game/equipment/SkinShopController.h"
#include "game/ui/FocusNavigator.h"
#include "game/ui/ScrollViewController.h"
#include "game/ui/UIManager.h"
#include "scene/fight/FightWidgets.h"
#include "scene/screens/EquipmentWidgets.h"

namespace game {

namespace {

using Colours = ScreenPalette;
using engine::Vector2;

constexpr float kEntrySize = 170;
constexpr float kSkinEntrySize = 150;

// By the shop's tab order (the slots by `ItemType` value, then the skins).
constexpr std::array<const char*, ShopManager::kTabCount> kTabCaptions = {"Weapon", "Ring", "Armor",
                                                                          "Helmet", "Boot", "Skins"};

// The skin page's buttons play the first named moves (the plain strikes) on the preview fighter.
constexpr size_t kDemoMoveCount = 5;

// Fills the skin half of `m`: a view with the preview fighter, the name and the buy or wear
// buttons, and below it a paged strip of skins. The strip's content is shared by the paging
// component and the list controller.
void BuildSkinTab(const ScreenContext& context, engine::GameObject& normal, ShopManager& m) {
    engine::Scene& s = *context.scene;
    engine::GameObject& tab = Widget(s, normal, "SkinShop", {0.5f, 0.5f}, {0, 0});
    tab.GetComponent<engine::RectTransform>()->Stretch();
    m.skinShop = &tab;
    engine::GameObject& view = Box(s, tab, "SkinView", {0.5f, 0.5f}, {1800, 520}, Colours::kPanel);
    engine::GameObject& stage = Widget(s, view, "Stage", {0.2f, 0.5f}, {300, 480});
    // The preview gives two handles: `skin` goes to the manager, and `moves` to the demo buttons
    // below, so they all act on the same fighter.
    PreviewFighter preview = BuildPreviewFighter(context, *context.ui->shopUI, stage, kShopPreviewX);
    m.uiPlayer = preview.skin;
    m.skinNameText = &Label(s, view, "SkinName", {0.58f, 0.12f}, {900, 70}, "", 54, Colours::kGold);
    m.buySkinCoinBtn = PricedButton(s, view, "BuySkinCoins", {0.48f, 0.4f}, {340, 130}, "Buy", Colours::kGo);
    m.buySkinGemBtn =
        PricedButton(s, view, "BuySkinGems", {0.7f, 0.4f}, {340, 130}, "Buy", Colours::kPrimary);
    m.buySkinGemBtn.label->SetColour(Colours::kGem);
    // Centred between the two buy buttons and overlapping both, with the "Current" label on the
    // same spot. The wear button, the label and the buy pair are alternatives and must not show
    // together.
    m.btnEquip = &SizedButton(s, view, "Equip", {0.59f, 0.4f}, {340, 130}, "Wear", Colours::kGo, {});
    m.currentEquip = &Label(s, view, "Current", {0.59f, 0.4f}, {900, 70}, "", 40, Colours::kText);
    // `first` requires the table to hold at least this many moves; a shorter one is undefined
    // behaviour, so keep `kDemoMoveCount` within its length.
    const std::span<const NamedMove> moves = NamedMoves().first(kDemoMoveCount);
    for (size_t i = 0; i < moves.size(); ++i) {
        const std::string caption(moves[i].name);
        engine::Button& button =
            SizedButton(s, view, caption.c_str(), {0.38f + 0.105f * static_cast<float>(i), 0.78f}, {180, 80},
                        caption, Colours::kNeutral, {}, 24);
        GraphicItemShow& show = button.gameObject().AddComponent<GraphicItemShow>();
        show.anim = preview.moves;
        show.coms = moves[i].coms;
    }

    constexpr float kStripWidth = 1620, kCell = kSkinEntrySize + 12;
    // Its foot clear of the goal banner.
    constexpr float kStripY = 0.835f;
    // On a canvas 1080 high the strip is centred at 901.8 and is 180 high, so its foot is at
    // 991.8, just inside the limit of 992. A taller entry needs a smaller `kStripY`.
    ScrollList strip =
        AddScrollList(s, tab, "Skins", {0.5f, kStripY}, {kStripWidth, kSkinEntrySize + 30}, true);
    auto& paging = strip.viewport->AddComponent<ScrollViewController>();
    paging.content = strip.content;
    paging.scroll = strip.scroll;
    paging.itemWidth = kCell;
    // A cell is 150 + 12 = 162 wide, so 1620 / 162 gives exactly 10 skins to a page. Other sizes
    // round down, leaving a part of a cell uncounted.
    paging.itemShowCount = static_cast<int32_t>(kStripWidth / kCell);
    // The lambda's reference is bound to the component, not to a local object, so it stays valid
    // after this function returns, for as long as the component lives.
    engine::Button& prev = SizedButton(
        s, tab, "PreviousSkins", {0.035f, kStripY}, {70, 150}, "<", Colours::kNeutral,
        [&paging] { paging.Prev(); }, 48);
    engine::Button& next = SizedButton(
        s, tab, "NextSkins", {0.965f, kStripY}, {70, 150}, ">", Colours::kNeutral,
        [&paging] { paging.Next(); }, 48);
    // Index 0 is the next button and index 1 the previous one, the reverse of the order in which
    // they are built.
    paging.buttons = {next.gameObject().GetComponent<engine::Image>(),
                      prev.gameObject().GetComponent<engine::Image>()};
    auto& list = strip.viewport->AddComponent<SkinShopController>();
    list.weaponData = &context.tuning->gameConfig.skinData;
    list.content = strip.content;
    list.scroll = strip.scroll;
    list.scrollController = &paging;
    // The cell width has to equal `paging.itemWidth`, or the pages drift away from the entries;
    // both use `kCell`. The final flag matches the horizontal strip made above.
    list.layout = {1, {kCell, kSkinEntrySize + 30}, true};
    // The template is made in the templates scene, so it never appears in the shop itself. The
    // `SkinItem` is added to it before the list receives it.
    engine::GameObject& entry = EntryTemplate(*context.templates, "ShopSkin", kSkinEntrySize, {.lock = true});
    entry.AddComponent<SkinItem>();
    list.skinItem = &entry;
}

// Fills the item half of `m`: the scrolling grid on the left and the information panel of the
// chosen item on the right. Texts start empty and are reached later through the stored pointers.
void BuildItemTab(const ScreenContext& context, engine::GameObject& normal, ShopManager& m) {
    engine::Scene& s = *context.scene;
    engine::GameObject& tab = Widget(s, normal, "ItemShop", {0.5f, 0.5f}, {0, 0});
    tab.GetComponent<engine::RectTransform>()->Stretch();
    m.itemShop = &tab;
    ScrollList entries = AddScrollList(s, tab, "Entries", {0.33f, 0.6f}, {1150, 740}, false);
    auto& list = entries.viewport->AddComponent<ItemShopController>();
    list.itemData = context.items;
    list.content = entries.content;
    list.scrollRect = entries.scroll;
    // Six cells of 170 + 16 = 186 take 1116 of the list's 1150 pixels. A seventh column would not
    // fit at this entry size.
    list.layout = {6, {kEntrySize + 16, kEntrySize + 16}, false};

    engine::GameObject& panel = Box(s, tab, "Information", {0.82f, 0.6f}, {600, 740}, Colours::kPanel);
    m.itemInfor = &panel;
    const FramedIcon framed = AddFramedIcon(s, panel, {0.5f, 0.22f}, 230);
    m.boxItem = framed.box;
    m.itemIcon = framed.icon;
    m.itemName = &Label(s, panel, "Name", {0.5f, 0.44f}, {560, 60}, "", 44, Colours::kGold);
    m.line1Infor = &Label(s, panel, "Line1", {0.5f, 0.54f}, {560, 50}, "", 32, Colours::kText);
    m.line2Infor = &Label(s, panel, "Line2", {0.5f, 0.62f}, {560, 50}, "", 32, Colours::kText);
    m.buyItemCoinBtn = PricedButton(s, panel, "Buy", {0.5f, 0.84f}, {360, 140}, "Buy", Colours::kGo);
    // Shares its anchor with the buy button, so the lock text and the button are alternatives that
    // must not show at once.
    m.lockText = &Label(s, panel, "Locked", {0.5f, 0.84f}, {560, 100}, "", 36, Colours::kMuted);
}

// Builds the question as a shade over the whole shop that catches the pointer, so nothing behind
// it can be pressed while it is open. It holds no listeners of its own; the manager receives both
// answer buttons.
void BuildPopup(engine::Scene& s, engine::GameObject& root, ShopManager& m, FocusNavigator* navigator) {
    engine::GameObject& shade = Widget(s, root, "BuyPopup", {0.5f, 0.5f}, {0, 0});
    shade.GetComponent<engine::RectTransform>()->Stretch();
    Panel(shade, engine::Image::kRectangle, {0, 0, 0, 0.55f}, true);
    engine::GameObject& box = Box(s, shade, "Box", {0.5f, 0.5f}, {960, 400}, Colours::kPanel);
    m.popupText = &Label(s, box, "Question", {0.5f, 0.3f}, {900, 80}, "", 42, Colours::kText);
    m.yesBtn = &SizedButton(s, box, "Yes", {0.3f, 0.74f}, {280, 110}, "Yes", Colours::kGo, {});
    m.noBtn = &SizedButton(s, box, "No", {0.7f, 0.74f}, {280, 110}, "No", Colours::kDanger, {});
    m.buyPopup = &shade;
    // Switched off before the navigator test, so the popup starts hidden with or without a
    // navigator.
    shade.SetActive(false);
    // The question covers the shop: the keys stay on its two answers, Esc answers no.
    if (navigator == nullptr) return;
    engine::Button* no = m.noBtn;
    // Going back clicks the button itself, so it runs the same listeners as a press on No,
    // including those added later. The pointer is copied, so nothing local is kept.
    navigator->AddScreen(shade, [no] { no->Click(); });
    navigator->PreferFocus(*m.yesBtn);
}

// One offer: its name, what it holds, its price and a buy button through the purchase service.
engine::GameObject& OfferPanel(engine::Scene& s, engine::GameObject& content, const ShopOffer& offer, float x,
                               IAPManager& iap, bool gems, size_t index) {
    engine::GameObject& panel = Box(s, content, offer.name.c_str(), {0, 0.5f}, {560, 520}, Colours::kPanel);
    // The anchor is the left edge of the content, so `x` is the distance in pixels from there to
    // the panel's centre.
    panel.GetComponent<engine::RectTransform>()->anchoredPosition = {x, 0};
    Label(s, panel, "Name", {0.5f, 0.14f}, {520, 60}, offer.name.c_str(), 42, Colours::kGold);
    std::string holds;
    if (offer.gems > 0) holds = std::to_string(offer.gems) + " gems";
    // The separator appears only after gems: 50 gems and 200 coins read "50 gems + 200 coins",
    // coins alone read "200 coins", and an offer with neither leaves the line empty.
    if (offer.coins > 0) holds += (holds.empty() ? "" : " + ") + std::to_string(offer.coins) + " coins";
    Label(s, panel, "Holds", {0.5f, 0.42f}, {520, 60}, holds.c_str(), 38, Colours::kGem);
    // `gems` and `index` are copied into the handler. The index counts within its own list, so the
    // flag is needed to tell the first gem offer from the first pack.
    SizedButton(s, panel, "Buy", {0.5f, 0.78f}, {340, 120}, offer.price, Colours::kGo,
                [&iap, gems, index] { iap.Buy(gems, index); });
    return panel;
}

// One page serves both gem and pack offers: both sets of panels lie on the same content, in the
// same space, so only one set can show at a time. `purchases` is borrowed and must outlive the
// page.
void BuildOfferPages(const ScreenContext& context, engine::GameObject& root, ShopManager& m,
                     const ShopOffers& offers, PurchaseService& purchases) {
    engine::Scene& s = *context.scene;
    engine::GameObject& page = Widget(s, root, "PackShop", {0.5f, 0.5f}, {0, 0});
    page.GetComponent<engine::RectTransform>()->Stretch();
    m.packShop = &page;
    constexpr float kScreen = 1600;
    ScrollList view = AddScrollList(s, page, "Offers", {0.5f, 0.52f}, {kScreen, 620}, true);
    // The content is two views wide, 3200 pixels, whatever the number of offers; the lists are
    // spread over that width.
    view.content->GetComponent<engine::RectTransform>()->sizeDelta = {2 * kScreen, 620};
    IAPManager& iap = page.AddComponent<IAPManager>();
    iap.scroll = view.scroll;
    iap.purchases = &purchases;
    // The panels are laid out from the component's own lists, so the index a buy button passes
    // matches the list `iap` holds.
    iap.gemOffers = offers.gemOffers;
    iap.packOffers = offers.packOffers;
    const auto lay = [&](const std::vector<ShopOffer>& list, bool gems,
                         std::vector<engine::GameObject*>& panels) {
        // Four offers give a step of 800 and centres at 400, 1200, 2000 and 2800, two to a view.
        // Panels are 560 wide, so up to five offers fit (step 640), while six (step 533) overlap.
        // The minimum of 1 keeps an empty list from dividing by zero.
        const float step = 2 * kScreen / static_cast<float>(std::max<size_t>(list.size(), 1));
        for (size_t i = 0; i < list.size(); ++i)
            panels.push_back(
                &OfferPanel(s, *view.content, list[i], step * (static_cast<float>(i) + 0.5f), iap, gems, i));
    };
    lay(iap.gemOffers, true, iap.gemShops);
    lay(iap.packOffers, false, iap.packShops);
    iap.prevBtn =
        &SizedButton(s, page, "Previous", {0.03f, 0.52f}, {90, 200}, "<", Colours::kNeutral, {}, 60);
    iap.nextBtn = &SizedButton(s, page, "Next", {0.97f, 0.52f}, {90, 200}, ">", Colours::kNeutral, {}, 60);
    iap.notice = &Label(s, page, "Notice", {0.5f, 0.9f}, {1600, 60}, "", 40, Colours::kText);
    SizedButton(s, page, "ToShop", {0.5f, 0.16f}, {420, 90}, "Back to the shop", Colours::kPrimary,
                [&m] { m.ShowNormalShop(); });
    // The offers page starts hidden and the normal shop is left on, so the shop opens on its tabs.
    page.SetActive(false);
}

}  // namespace

void BuildShopScreen(ScreenContext& context, const ShopOffers& offers, PurchaseService& purchases) {
    engine::Scene& s = *context.scene;
    engine::GameObject& root = *context.ui->shopUI;
    EquipmentPage(s, root, "SHOP");
    // Sits on the shop's root, so it lives as long as the widgets whose handlers capture it by
    // reference.
    ShopManager& m = root.AddComponent<ShopManager>();
    m.boxs = StarFrames();
    m.balanceText = &Label(s, root, "Balance", {0.27f, 0.05f}, {460, 44}, "", 32, Colours::kGold);
    m.itemData = context.items;
    m.skinData = &context.tuning->gameConfig.skinData;
    SizedButton(s, root, "Gems", {0.8f, 0.05f}, {220, 80}, "Gems", Colours::kPrimary,
                [&m] { m.ShowGemShop(); });
    SizedButton(s, root, "Packs", {0.93f, 0.05f}, {220, 80}, "Packs", Colours::kPrimary,
                [&m] { m.ShowPackShop(); });

    engine::GameObject& normal = Widget(s, root, "NormalShop", {0.5f, 0.5f}, {0, 0});
    normal.GetComponent<engine::RectTransform>()->Stretch();
    m.normalShop = &normal;
    // One index ties a tab's caption, button and title icon together, so a change of tab order has
    // to reach all three. On a canvas 1920 wide the step is 192 pixels, which leaves 12 between
    // tabs.
    for (size_t t = 0; t < ShopManager::kTabCount; ++t) {
        engine::Button& tab =
            SizedButton(s, normal, kTabCaptions[t], {0.25f + 0.1f * static_cast<float>(t), 0.15f}, {180, 80},
                        kTabCaptions[t], Colours::kPrimary, {});
        m.tabs[t] = &tab;
    }
    m.tabRow = {10, 0};
    m.titleIcon = &Panel(Widget(s, normal, "TitleIcon", {0.12f, 0.15f}, {110, 110}),
                         engine::Image::kRectangle, engine::UiColour::White(), false);
    const ItemData& items = *context.items;
    // The icon of an item tab is that of the last item in its type's block, at block start +
    // `BLOCK_SIZE` - 1. Where the catalogue has no such item, the icon keeps its default.
    for (size_t t = 0; t < ShopManager::kSkinTab; ++t)
        if (const Item* top =
                items.At(ItemData::BlockStart(static_cast<ItemType>(t)) + ItemData::BLOCK_SIZE - 1))
            m.titleIcons[t] = top->icon;
    const WeaponData& skins = context.tuning->gameConfig.skinData;
    // `back` on an empty list is undefined, so the skins tab keeps its default icon when there are
    // no skins.
    if (!skins.weaponDatas.empty()) m.titleIcons[ShopManager::kSkinTab] = skins.weaponDatas.back().icon;
    BuildSkinTab(context, normal, m);
    BuildItemTab(context, normal, m);
    BuildOfferPages(context, root, m, offers, purchases);
    // Built after the other pages under the same root, so the question is the last sibling and
    // draws over them. A page added later would cover it.
    BuildPopup(s, root, m, context.navigator);
    // Registers the item entry's template with the shared pooler under `PoolType::ShopItem`,
    // instead of giving it to the list as the skin tab does.
    ItemPoolerOf(context).pools.push_back(
        {&EntryTemplate(*context.templates, "ShopItem", kEntrySize, {.lock = true}), PoolType::ShopItem});
    // Found by the name given to the template just above and used without a null check, so the two
    // names must stay equal and this must come second.
    context.templates->Find("ShopItem")->AddComponent<UIItem>();
}

}  // namespace game
