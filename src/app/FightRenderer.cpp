/*
 * Draws a fight or the menu screens in two stages, backdrop first and then the front. With the
 * fight screen active, the backdrop is the arena, and the front is the world, the bar frames, all
 * widgets and the touch controls, in that order. Otherwise the backdrop is the back layer of
 * widgets and the front only the layer over it. World parts use the shifted fight camera, and HUD
 * parts use canvas units. The fight is only read; what stays between frames is the scratch buffers
 * and one widget target per stage.
 */
#include "app/FightRenderer.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "app/ArenaBackdrop.h"
#include "app/ButtonStates.h"
#include "app/FightMoments.h"
#include "app/WidgetLayers.h"
#include "engine/animation/components/SkeletonAnimation.h"
#include "engine/input/OnScreenControls.h"
#include "engine/render/Renderer.h"
#include "engine/render/UiRendererTarget.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiRenderer.h"
#include "game/hazards/EnvironmentController.h"
#include "game/hazards/HazardLook.h"
#include "game/modes/GameController.h"
#include "game/modes/MultiTarget.h"
#include "game/modes/OnPlayManager.h"
#include "game/modes/OnSpawn.h"
#include "scene/fight/FightSceneBuilder.h"

namespace app {

namespace {

using engine::Hex;
using engine::Rgba;
using engine::Vector2;

/// Seconds a struck fighter shows its flash.
constexpr float kFlashSeconds = 0.12f;

// Moves each colour channel the fraction t from a to b and keeps a's alpha. For example, 100 mixed
// toward 255 at 0.75 gives 216.
Rgba Mix(Rgba a, Rgba b, float t) {
    auto lerp = [t](std::uint8_t x, std::uint8_t y) {
        return static_cast<std::uint8_t>(
            std::lround(static_cast<float>(x) + (static_cast<float>(y) - x) * t));
    };
    return {lerp(a.r, b.r), lerp(a.g, b.g), lerp(a.b, b.b), a.a};
}

// Multiplies the alpha the colour already has, so 200 at 0.5 becomes 100. The clamp keeps the
// product within a byte.
Rgba WithAlpha(Rgba c, float alpha) {
    c.a = static_cast<std::uint8_t>(std::clamp(alpha, 0.0f, 1.0f) * c.a);
    return c;
}

Vector2 Rotated(Vector2 v, float radians) {
    const float c = std::cos(radians), s = std::sin(radians);
    return {v.x * c - v.y * s, v.x * s + v.y * c};
}

// Starts inside out, so the first point replaces every value, and right stays below left when
// there were no points.
struct Bounds {
    float left = 1e9f, right = -1e9f, top = -1e9f;
};

/// One fighter: a shadow on the floor, its skeleton's shapes (whitened while struck), and a
/// marker of its side's colour over its head.
void DrawFighter(engine::Renderer& r, const engine::GameObject& fighter, Rgba side, float sinceHit,
                 std::vector<engine::DrawShape>& shapes) {
    const auto* skeleton = fighter.GetComponent<engine::SkeletonAnimation>();
    if (skeleton == nullptr) return;
    skeleton->CollectDrawShapes(shapes);
    Bounds b;
    for (const engine::DrawShape& shape : shapes)
        for (Vector2 p : shape.points) {
            b.left = std::min(b.left, p.x);
            b.right = std::max(b.right, p.x);
            b.top = std::max(b.top, p.y);
        }
    const Vector2 feet = fighter.position();
    // Half the pose's width, held to 0.3 to 0.9 so that a stretched limb or a thin pose does not
    // distort the shadow. A pose 1.0 wide gives 0.5, drawn as 0.55 after the factor below.
    const float halfWidth = b.right > b.left ? std::clamp((b.right - b.left) / 2, 0.3f, 0.9f) : 0.5f;
    std::array<Vector2, 20> shadow;
    // The ellipse follows the feet sideways, but its height is capped at the floor, y = 0: a
    // fighter in the air leaves its shadow on the ground.
    for (size_t i = 0; i < shadow.size(); ++i) {
        const float a = static_cast<float>(i) / shadow.size() * 6.2832f;
        shadow[i] = {feet.x + halfWidth * 1.1f * std::cos(a), std::min(feet.y, 0.0f) + 0.09f * std::sin(a)};
    }
    r.FillPolygon(shadow, Hex(0x000000, 70));

    // The whitening is strongest at the hit and fades linearly: 0.75 at 0 s, 0.375 at 0.06 s, none
    // from 0.12 s on. A fighter that was never hit has a huge sinceHit and so shows none.
    const float flash = sinceHit < kFlashSeconds ? 0.75f * (1 - sinceHit / kFlashSeconds) : 0;
    for (const engine::DrawShape& shape : shapes) {
        const Rgba fill = flash > 0 ? Mix(shape.fill, Hex(0xffffff), flash) : shape.fill;
        const engine::Stroke outline{std::max(shape.outlineWidth, 0.025f),
                                     shape.outline.value_or(engine::kOutlineColour)};
        r.FillPolygon(shape.points, fill, outline);
    }
    // Without shapes the bounds still hold their starting values, which would put the marker far
    // outside the view.
    if (shapes.empty()) return;
    const float x = (b.left + b.right) / 2, y = b.top + 0.35f;
    // The triangle points down, its tip 0.35 above the highest point of the pose.
    const Vector2 marker[] = {{x - 0.16f, y + 0.22f}, {x + 0.16f, y + 0.22f}, {x, y}};
    r.FillPolygon(marker, side, engine::Stroke{0.03f});
}

/// A slash: a crescent sweeping 150 degrees, thick in the middle and pointed at both ends.
void DrawSlash(engine::Renderer& r, Vector2 at, float radians, Vector2 scale, Rgba colour, float life) {
    constexpr int kSteps = 14;
    // Over its life the slash grows from radius 0.55 to 0.8 while its thickness halves from 0.22
    // to 0.11.
    const float radius = 0.55f + 0.25f * life, thickness = 0.22f * (1 - 0.5f * life);
    std::vector<Vector2> points;
    // The outline is one closed polygon: the first pass walks the outer arc forward, the second
    // walks the inner arc back. Running both the same way would make the edges cross.
    for (int pass = 0; pass < 2; ++pass)
        for (int i = 0; i <= kSteps; ++i) {
            const int k = pass == 0 ? i : kSteps - i;
            const float u = static_cast<float>(k) / kSteps;
            const float angle = -1.31f + 2.62f * u;
            // The sine is 0 at both ends, where the arcs meet in a point, and 1 in the middle,
            // where a new slash is cut from 0.55 in to 0.33.
            const float rr = pass == 0 ? radius : radius - thickness * std::sin(u * 3.1416f);
            const Vector2 local = Rotated({rr * std::cos(angle), rr * std::sin(angle)}, radians);
            // The scale is applied after the rotation, along the world's axes, so a negative x
            // scale mirrors the turned crescent.
            points.push_back({at.x + local.x * scale.x, at.y + local.y * scale.y});
        }
    r.FillPolygon(points, WithAlpha(colour, 1 - life),
                  engine::Stroke{0.02f, WithAlpha(Hex(0xffffff), 1 - life)});
}

/// An impact: an eight-pointed spark with a white core and a ring that widens as it fades.
void DrawImpact(engine::Renderer& r, Vector2 at, float scale, float life) {
    constexpr int kPoints = 8;
    std::vector<Vector2> star;
    // Only the tips reach outward with life, from 0.45 to 0.65 times the scale; the notches
    // between them keep their distance.
    const float outer = (0.45f + 0.2f * life) * scale, inner = 0.16f * scale;
    // Sixteen corners at 22.5 degree steps alternate between tip and notch, which makes eight
    // points. The added 0.3 radians tilts the star off the axes.
    for (int i = 0; i < 2 * kPoints; ++i) {
        const float a = static_cast<float>(i) * 3.1416f / kPoints + 0.3f;
        const float rr = i % 2 == 0 ? outer : inner;
        star.push_back({at.x + rr * std::cos(a), at.y + rr * std::sin(a)});
    }
    r.FillPolygon(star, WithAlpha(Hex(0xffd84a), 1 - life),
                  engine::Stroke{0.02f, WithAlpha(Hex(0xff8a1f), 1 - life)});
    r.FillCircle(at, 0.12f * scale, WithAlpha(Hex(0xffffff), 1 - life));
}

/// The player's pointer: a ring of the player's colour on the floor under the fighter, with a
/// chevron either side, trailing it as the camera's pointer does.
void DrawPointer(engine::Renderer& r, const engine::GameObject& pointer) {
    // Only x is taken from the pointer object; the height is fixed just above the floor.
    const Vector2 at{pointer.position().x, 0.02f};
    std::array<Vector2, 24> ring;
    for (size_t i = 0; i < ring.size(); ++i) {
        const float a = static_cast<float>(i) / ring.size() * 6.2832f;
        ring[i] = {at.x + 0.62f * std::cos(a), at.y + 0.12f * std::sin(a)};
    }
    r.StrokePolygon(ring, engine::Stroke{0.06f, Hex(FightRenderer::kPlayerColour)});
    // The side's sign mirrors the chevron, so that each one's tip, at 0.9, points away from the
    // ring.
    for (float side : {-1.0f, 1.0f}) {
        const Vector2 chevron[] = {{at.x + side * 0.72f, at.y + 0.1f},
                                   {at.x + side * 0.9f, at.y},
                                   {at.x + side * 0.72f, at.y - 0.1f}};
        r.FillPolygon(chevron, Hex(FightRenderer::kPlayerColour), engine::Stroke{0.02f});
    }
}

/// A fighter beyond the view's edge markers: an arrow of its side's colour at that edge, at the
/// fighter's height, pointing out toward it.
void DrawEdgeArrow(engine::Renderer& r, const game::OnSpawn& edges, const engine::GameObject& fighter,
                   Rgba side) {
    if (edges.right == nullptr || edges.left == nullptr || !edges.gameObject().activeInHierarchy()) return;
    const Vector2 at = fighter.position();
    const float right = edges.right->position().x, left = edges.left->position().x;
    // Between the markers, edges included, the fighter needs no arrow.
    if (at.x <= right && at.x >= left) return;
    const float dir = at.x > right ? 1.0f : -1.0f;
    const float x = dir > 0 ? right : left, y = at.y + 0.9f;
    // The tip lies on the edge and the base 0.35 inside it, so the arrow stays in view. With the
    // right edge at 8 and a fighter at 10, the tip is at x = 8 and the base at 7.65.
    const Vector2 arrow[] = {{x, y}, {x - dir * 0.35f, y + 0.25f}, {x - dir * 0.35f, y - 0.25f}};
    r.FillPolygon(arrow, side, engine::Stroke{0.03f});
}

// Reads the object pointers saved by the last FightMoments::Update, so those objects must still
// exist here. FightGame clears its moments when it replaces the scene for this reason.
void DrawEffects(engine::Renderer& r, const FightMoments& moments) {
    for (const FightMoments::Effect& effect : moments.effects()) {
        // Runs from 0 to 1 over the effect's display time and drives both growth and fading. An
        // effect that stays active longer is held at 1, fully transparent.
        const float life = std::clamp(effect.age / game::kHitEffectSeconds, 0.0f, 1.0f);
        const Vector2 at = effect.object->position();
        const float radians = effect.object->rotation() * 3.1416f / 180;
        const Vector2 scale = effect.object->lossyScale();
        switch (effect.type) {
            case game::EffectType::Slash1:
                DrawSlash(r, at, radians, scale, Hex(0xbfe8ff), life);
                break;
            case game::EffectType::Slash2:
                DrawSlash(r, at, radians, scale, Hex(0xffc36b), life);
                break;
            case game::EffectType::Hit:
                // The spark takes one size for both axes, and the absolute value drops a mirroring
                // sign.
                DrawImpact(r, at, std::abs(scale.y), life);
                break;
        }
    }
}

/// The visible pictures of the boss fight's hazard object and its children, back to front.
void CollectHazards(const game::FightScene& fight, std::vector<const game::HazardLook*>& out) {
    // Cleared before the early return, so a fight without a hazard does not draw the list of an
    // earlier frame.
    out.clear();
    const engine::GameObject* hazard = fight.environment != nullptr ? fight.environment->curObj : nullptr;
    if (hazard == nullptr) return;
    for (const game::HazardLook* look : hazard->GetComponentsInChildren<game::HazardLook>())
        if (look->visible && look->enabled()) out.push_back(look);
    // Stable, so pictures of equal sorting order keep the order in which the hierarchy lists them.
    std::stable_sort(out.begin(), out.end(), [](const game::HazardLook* a, const game::HazardLook* b) {
        return a->sortingOrder < b->sortingOrder;
    });
}

Rgba ToRgba(engine::UiColour c) {
    return engine::FromUnit(c.r, c.g, c.b, c.a);
}

/// The hazard pictures in front of the fighters (`front`) or behind them, each polygon carried
/// from its object's local units into the world by the object's position, rotation and scale.
void DrawHazards(engine::Renderer& r, const std::vector<const game::HazardLook*>& looks, bool front,
                 std::vector<Vector2>& points) {
    for (const game::HazardLook* look : looks) {
        // A picture whose order equals the fighters' counts as in front. As the test is the same
        // in both calls, each picture is drawn in exactly one of them.
        if ((look->sortingOrder >= FightRenderer::kFighterSortingOrder) != front) continue;
        const engine::GameObject& object = look->gameObject();
        const Vector2 at = object.position(), scale = object.lossyScale();
        const float radians = object.rotation() * 3.1416f / 180;
        for (const game::HazardPolygon& polygon : look->polygons) {
            points.clear();
            // Each point is scaled in the object's own axes, then rotated, then moved; another
            // order would skew or displace a turned hazard.
            for (Vector2 p : polygon.points)
                points.push_back(at + Rotated({p.x * scale.x, p.y * scale.y}, radians));
            r.FillPolygon(points, ToRgba(polygon.fill), engine::Stroke{0.03f, ToRgba(polygon.outline)});
        }
    }
}

// The widget's rectangle in canvas units, or an empty one at the origin if its object has no
// RectTransform.
engine::RectF CanvasRectOf(const engine::Component& widget) {
    const auto* rect = widget.gameObject().GetComponent<engine::RectTransform>();
    return rect != nullptr ? rect->canvasRect() : engine::RectF{};
}

/// Behind a health bar: a dark trough in a frame of the side's colour; under it the name plate.
void DrawBarFrame(engine::Renderer& r, const engine::RectF& bar, Rgba side, const std::string& name,
                  bool left) {
    constexpr float kPad = 8;
    r.FillRect({bar.x - kPad, bar.y - kPad, bar.width + 2 * kPad, bar.height + 2 * kPad}, Hex(0x1d1b26),
               engine::Stroke{6, side});
    // The player's plate starts flush with the frame's left edge. The opponent's ends 40 before
    // the bar does: for a bar ending at 1800 it spans 1460 to 1760.
    const float plateWidth = 300;
    // The opponent's plate stops short of the bar's end, where its portrait hangs.
    const engine::RectF plate{left ? bar.x - kPad : bar.xMax() - 40 - plateWidth, bar.yMax() + 14, plateWidth,
                              50};
    r.FillRect(plate, side, engine::Stroke{4});
    r.DrawText(name, plate, 34, Hex(0xffffff), engine::TextAlign::Centre);
}

/// Under the boss bar: one pip per stacked colour, the top one first, lit while health of that
/// colour is left and ringed white for the colour emptying now, so the bar reads as five to empty.
void DrawBossPips(engine::Renderer& r, const engine::RectF& bar, const game::OnPlayManager& screen) {
    const float p = screen.lastAmount;
    // An empty bar gives 5, one past the last pip, so that none is lit or ringed. With current at
    // 2, pips 0 and 1 are dark, 2 is lit and ringed, and 3 and 4 are lit.
    const int current = p > 0 ? game::OnPlayManager::BossSegment(p) : 5;
    // Limited by the colour list as well, which is indexed by pip below.
    const size_t count = std::min<size_t>(5, screen.bossHealthColors.size());
    for (size_t i = 0; i < count; ++i) {
        const int segment = static_cast<int>(i);
        // Pips are 36 wide at a pitch of 46, leaving gaps of 10, and start flush with the bar
        // frame's left edge.
        const engine::RectF pip{bar.x - 8 + 46 * static_cast<float>(i), bar.yMax() + 20, 36, 36};
        const Rgba fill = segment >= current ? ToRgba(screen.bossHealthColors[i]) : Hex(0x2a2433);
        r.FillRect(pip, fill, engine::Stroke{4, segment == current ? Hex(0xffffff) : Hex(0x16141c)});
    }
}

// Must run before the widgets are drawn, since the filled troughs would otherwise cover the health
// bars and the countdown text.
void DrawHudFrames(engine::Renderer& r, const FightView& view) {
    const game::OnPlayManager& screen = *view.fight->onPlay;
    DrawBarFrame(r, CanvasRectOf(*screen.leftHealth), Hex(FightRenderer::kPlayerColour), "YOU", true);
    if (screen.enemyHealth != nullptr && screen.enemyHealth->activeInHierarchy())
        DrawBarFrame(r, CanvasRectOf(*screen.rightHealth), Hex(FightRenderer::kOpponentColour), view.rival,
                     false);
    if (screen.bossHealth != nullptr && screen.bossHealth->activeInHierarchy()) {
        const engine::RectF bar = CanvasRectOf(*screen.bossHealthBar2);
        DrawBarFrame(r, bar, Hex(FightRenderer::kOpponentColour), view.rival, false);
        DrawBossPips(r, bar, screen);
    }
    if (screen.timeCountDown != nullptr) {
        const engine::RectF t = CanvasRectOf(*screen.timeCountDown);
        r.FillCircle({t.x + t.width / 2, t.y + t.height / 2}, 62, Hex(0x1d1b26),
                     engine::Stroke{6, Hex(0xf5f0e1)});
    }
}

}  // namespace

// Raises a copy of the fight's camera by a share of its orthographic size, so the framing stays
// the same at every zoom. Backdrop and world both go through here; using the raw camera in one of
// them would shift the fighters against the arena.
engine::Camera2D FightRenderer::WorldCamera(const engine::Camera2D& fightCamera) {
    engine::Camera2D view = fightCamera;
    view.position.y += game::kViewFraming * view.orthographicSize;
    return view;
}

// May return null, which callers check. FightGame passes the same choice to FightMoments, so the
// flash time of side 1 belongs to the fighter drawn there.
const engine::GameObject* FightRenderer::Opponent(const game::FightScene& fight) {
    const game::GameController& root = *fight.gameController;
    return root.mode == game::GameMode::BossMode ? root.bossCache : root.enemyCache;
}

void FightRenderer::DrawBackdrop(engine::Renderer& r, const FightView& view) {
    if (view.fight->onPlayUi->activeInHierarchy()) {
        // Checked before the lookup, which needs at least one arena to return a reference to.
        if (arenas_.arenas.empty()) return;
        const ArenaLook& look = arenas_.Find(view.fight->camera->backgroundSprite);
        ArenaBackdrop::Draw(r, WorldCamera(view.fight->camera->camera), look, arenas_.ColoursOf(look));
        return;
    }
    // Without a fight the screens' widgets are the back layer: they change only on a press, a
    // new text or a switch of screen, so the program mostly copies them from its texture. The
    // preview fighters and what lies over them are drawn in front, every frame.
    r.UseCanvas();
    DrawWidgets(r, view, backWidgets_, WidgetLayers::Pass::Back);
}

// Back and front keep separate targets, so drawing them with two different renderers does not
// rebuild the shapes on every call.
void FightRenderer::DrawWidgets(engine::Renderer& r, const FightView& view, WidgetTarget& target,
                                WidgetLayers::Pass pass) {
    // The shapes are registered with a target bound to one renderer, so a different renderer gets
    // a new target with every sprite added again. The layers are built on that target and
    // therefore come after it.
    if (target.renderer != &r) {
        target.widgets = std::make_unique<engine::UiRendererTarget>(r);
        for (const engine::VectorShape& sprite : sprites_) target.widgets->AddShape(sprite);
        target.layers = std::make_unique<WidgetLayers>(*target.widgets, r);
        target.renderer = &r;
    }
    target.layers->Begin(pass, *view.live);
    engine::UiRenderer::DrawScene(*view.live, *target.layers);
}

void FightRenderer::Draw(engine::Renderer& r, const FightView& view) {
    const game::FightScene& fight = *view.fight;
    const bool fighting = fight.onPlayUi->activeInHierarchy();
    if (fighting) DrawWorld(r, view);
    r.UseCanvas();
    if (fighting) DrawHudFrames(r, view);
    // During a fight the backdrop held the arena and no widgets, so all of them are drawn now.
    // Otherwise the back ones are already on screen, and drawing everything would cover or double
    // them.
    DrawWidgets(r, view, frontWidgets_, fighting ? WidgetLayers::Pass::All : WidgetLayers::Pass::Front);
    DrawButtonStates(r, view.navigator, view.pressed);
    // The touch controls go on last, over the widgets, and are hidden while the pause panel is
    // open.
    if (view.controls != nullptr && fight.onPlayUi->activeInHierarchy() &&
        !fight.onPlay->pauseUI->activeSelf())
        view.controls->Draw(r);
}

// Paints from back to front: rear hazards, the player's pointer, the fighters, front hazards,
// effects and edge arrows. Moving a call changes what covers what.
void FightRenderer::DrawWorld(engine::Renderer& r, const FightView& view) {
    const game::FightScene& fight = *view.fight;
    const engine::Camera2D camera = WorldCamera(fight.camera->camera);

    r.UseWorld(camera);
    CollectHazards(fight, hazards_);
    DrawHazards(r, hazards_, false, points_);
    const engine::GameObject* pointer = fight.camera->pointerPlayer;
    if (pointer != nullptr && pointer->activeInHierarchy()) DrawPointer(r, *pointer);
    const game::GameController& root = *fight.gameController;
    // The order must match FightMoments::Side, player at 0 and opponent at 1, because the index is
    // cast to it for the flash and also picks the colour. The opponent is drawn second and so
    // overlaps the player.
    const std::array<const engine::GameObject*, 2> fighters{root.playerCache, Opponent(fight)};
    for (size_t side = 0; side < fighters.size(); ++side) {
        const engine::GameObject* fighter = fighters[side];
        if (fighter == nullptr || !fighter->activeInHierarchy()) continue;
        DrawFighter(r, *fighter, Hex(side == 0 ? kPlayerColour : kOpponentColour),
                    view.moments->SinceHit(static_cast<FightMoments::Side>(side)), shapes_);
    }
    DrawHazards(r, hazards_, true, points_);
    DrawEffects(r, *view.moments);
    // Drawn after everything else in the world, so that no hazard or effect hides where an
    // off-screen fighter is.
    if (fight.edges != nullptr)
        for (size_t side = 0; side < fighters.size(); ++side)
            if (fighters[side] != nullptr && fighters[side]->activeInHierarchy())
                DrawEdgeArrow(r, *fight.edges, *fighters[side],
                              Hex(side == 0 ? kPlayerColour : kOpponentColour));
}

}  // namespace app
