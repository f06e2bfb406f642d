/*
 * Supplies the building blocks of the equipment pages, from simple buttons and icon frames up to
 * scroll lists, entry templates and a preview fighter. The helpers create objects in the scene
 * they are given and return references or small structs of pointers into it, which the caller uses
 * to fill in texts, pictures and handlers. The scene owns the objects, so those pointers are good
 * only while the objects exist. Children are created from back to front, because later siblings
 * draw over earlier ones.
 */
#include "scene/screens/EquipmentWidgets.h"

#include <utility>

#include "engine/animation/components/Animator.h"
#include "engine/animation/components/SkeletonAnimation.h"
#include "engine/animation/components/SkeletonDataCache.h"
#include "engine/animation/components/StateMachineAssetCache.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "game/combat/SkillState.h"
#include "game/core/NameTables.h"
#include "game/core/TuningDatabase.h"
#include "game/equipment/GraphicAnimationShow.h"
#include "game/equipment/GraphicInventory.h"
#include "game/equipment/ItemPooler.h"
#include "game/equipment/PreviewFighterView.h"
#include "game/input/PlayerController.h"
#include "game/ui/FocusNavigator.h"
#include "game/ui/UIManager.h"
#include "scene/fight/FightWidgets.h"

namespace game {

using Colours = ScreenPalette;

void EquipmentPage(engine::Scene& s, engine::GameObject& root, const char* title) {
    engine::GameObject& back = Widget(s, root, "Backdrop", {0.5f, 0.5f}, {0, 0});
    back.GetComponent<engine::RectTransform>()->Stretch();
    // The backdrop is a pointer target, so presses that miss the page's own widgets stop here
    // instead of reaching what lies behind.
    Panel(back, engine::Image::kRectangle, Colours::kBackdrop, true);
    Label(s, root, "Title", {0.5f, 0.05f}, {900, 80}, title, 60, Colours::kGold);
    // Named as every screen's BACK, so it never takes the page's first focus (Esc does its work).
    SizedButton(s, root, FocusNavigator::kBackButtonName, {0.07f, 0.05f}, {220, 80}, "Back",
                Colours::kNeutral, [] {
                    // The manager is looked up at the press, not while building, so the page can
                    // be built before it exists; without one the press does nothing.
                    if (UIManager::ins != nullptr) UIManager::ins->ShowMainPage();
                });
}

// The object's name is the key: the first call creates it under the name that later calls search
// for. Any object called "ItemPooler" must therefore carry the component, because the result of
// the lookup is dereferenced unchecked.
ItemPooler& ItemPoolerOf(const ScreenContext& context) {
    if (engine::GameObject* found = context.scene->Find("ItemPooler"))
        return *found->GetComponent<ItemPooler>();
    return context.scene->CreateGameObject("ItemPooler").AddComponent<ItemPooler>();
}

// The two texts share the height: at 100 units the caption covers about 7 to 52 and the price 52
// to 92. The price starts empty and no press handler is attached, so the caller supplies both
// through the returned struct.
PriceButton PricedButton(engine::Scene& s, engine::GameObject& parent, const char* name,
                         engine::Vector2 anchor, engine::Vector2 size, const std::string& caption,
                         engine::UiColour colour) {
    engine::GameObject& o = Box(s, parent, name, anchor, size, colour);
    Label(s, o, "Caption", {0.5f, 0.3f}, {size.x - 16, size.y * 0.45f}, caption.c_str(), 30, Colours::kText);
    PriceButton price;
    price.label = &Label(s, o, "Price", {0.5f, 0.72f}, {size.x - 16, size.y * 0.4f}, "", 26, Colours::kGold);
    price.image = o.GetComponent<engine::Image>();
    price.button = &o.AddComponent<engine::Button>();
    return price;
}

// Frame and icon are siblings under `parent`, not nested, so moving or hiding one leaves the other
// as it is. At size 100 the icon is 78 wide, which leaves 11 of the frame visible on either side.
// Neither takes presses, so a button beneath them still gets its clicks.
FramedIcon AddFramedIcon(engine::Scene& s, engine::GameObject& parent, engine::Vector2 anchor, float size) {
    FramedIcon framed;
    engine::GameObject& box = Widget(s, parent, "Box", anchor, {size, size});
    framed.box = &Panel(box, engine::Image::kRoundedRectangle, engine::UiColour::White(), false);
    engine::GameObject& icon = Widget(s, parent, "Icon", anchor, {size * 0.78f, size * 0.78f});
    framed.icon = &Panel(icon, engine::Image::kRectangle, engine::UiColour::White(), false);
    return framed;
}

// The viewport keeps its size, clips what sticks out and catches the pointer, while the content
// inside it moves. Exactly one axis scrolls, chosen by `horizontal`.
ScrollList AddScrollList(engine::Scene& s, engine::GameObject& parent, const char* name,
                         engine::Vector2 anchor, engine::Vector2 size, bool horizontal) {
    ScrollList list;
    list.viewport = &Widget(s, parent, name, anchor, size);
    Panel(*list.viewport, engine::Image::kRoundedRectangle, Colours::kPanelLight, true);
    list.viewport->AddComponent<engine::RectMask>();
    list.content = &Widget(s, *list.viewport, "Content", {0, 0}, size);
    auto* rect = list.content->GetComponent<engine::RectTransform>();
    // With anchor and pivot both in the top left corner, the content grows right and down when it
    // is resized, and its first entry stays at the start of the list.
    rect->pivot = {0, 0};
    list.scroll = &list.viewport->AddComponent<engine::ScrollRect>();
    list.scroll->horizontal = horizontal;
    list.scroll->vertical = !horizontal;
    list.scroll->SetContent(list.content);
    return list;
}

// The template has no parent and is made with a bare object, so its rect is added by hand. At size
// 150 the background is 142 and the frame 136, which leaves a rim of 3 units of background around
// the frame.
engine::GameObject& EntryTemplate(engine::Scene& templates, const char* name, float size, EntryParts parts) {
    engine::GameObject& root = templates.CreateGameObject(name);
    root.AddComponent<engine::RectTransform>().sizeDelta = {size, size};
    // The tile itself is the pointer target and the button; its parts let presses through.
    Panel(root, engine::Image::kRoundedRectangle, engine::UiColour::Clear(), true);
    root.AddComponent<engine::Button>();
    if (parts.background) {
        engine::GameObject& back = Widget(templates, root, "Background", {0.5f, 0.5f}, {size - 8, size - 8});
        Panel(back, engine::Image::kRoundedRectangle, Colours::kPanelLight, false);
    }
    AddFramedIcon(templates, root, {0.5f, 0.5f}, size - 14);
    if (parts.level)
        Label(templates, root, "Level", {0.78f, 0.16f}, {size * 0.4f, 34}, "+1", 28, Colours::kText);
    // The shade has the frame's size and comes after it, so it darkens the icon. The condition
    // text is a sibling of "Lock", not its child: unlocking an entry means hiding both.
    if (parts.lock) {
        engine::GameObject& lock = Widget(templates, root, "Lock", {0.5f, 0.5f}, {size - 14, size - 14});
        Panel(lock, engine::Image::kRoundedRectangle, {0, 0, 0, 0.55f}, false);
        // Over the shaded icon, clear of the rarity stars along the frame's foot.
        engine::Text& condition =
            Label(templates, root, "Condition", {0.5f, 0.42f}, {size - 20, 64}, "", 24, Colours::kGold);
        condition.outlineWidth = 2;
        condition.raycastTarget = false;
    }
    return root;
}

// The fighter is an ordinary scene object under `owner`; `stage` only receives a view component
// that points at it. Combos and skins are referenced, not copied, so the tuning database must
// outlive the fighter.
PreviewFighter BuildPreviewFighter(const ScreenContext& context, engine::GameObject& owner,
                                   engine::GameObject& stage, float worldX) {
    const WeaponData& skins = context.tuning->gameConfig.skinData;
    // The first skin in the table is the starting look. With an empty table the fighter is still
    // built, with an empty skin name and no state machine.
    const Weapon* first = skins.weaponDatas.empty() ? nullptr : &skins.weaponDatas.front();
    engine::GameObject& o = context.scene->CreateGameObject("PreviewFighter", &owner);
    o.SetLocalPosition({worldX, 0});
    o.AddComponent<engine::SkeletonAnimation>(engine::SkeletonDataCache::Get(SkeletonPaths::PLAYER),
                                              first != nullptr ? first->skinName : std::string());
    o.AddComponent<engine::Animator>(first != nullptr ? engine::StateMachineAssetCache::Get(first->controller)
                                                      : nullptr);
    o.AddComponent<SkillState>().isPlayer = true;
    o.AddComponent<PlayerController>().comboData = &context.tuning->playerCombos;
    PreviewFighter preview;
    preview.moves = &o.AddComponent<GraphicAnimationShow>();
    preview.moves->comboData = &context.tuning->playerCombos;
    preview.skin = &o.AddComponent<GraphicInventory>();
    preview.skin->data = &skins;
    preview.fighter = &o;
    stage.AddComponent<PreviewFighterView>().fighter = &o;
    return preview;
}

}  // namespace game
