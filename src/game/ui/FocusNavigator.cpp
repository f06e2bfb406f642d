#include "game/ui/FocusNavigator.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasWalker.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"

namespace game {
namespace {

bool Under(const engine::GameObject* object, const engine::GameObject* root) {
    for (; object != nullptr; object = object->parent())
        if (object == root) return true;
    return false;
}

engine::Vector2 Centre(const engine::CanvasRect& r) {
    return {r.x + r.width / 2, r.y + r.height / 2};
}

/// Top to bottom, then left to right; buttons whose middles lie within half a height of each
/// other count as one row.
bool ReadsBefore(const FocusNavigator::Target& a, const FocusNavigator::Target& b) {
    const engine::Vector2 ca = Centre(a.rect), cb = Centre(b.rect);
    const float row = std::min(a.rect.height, b.rect.height) / 2;
    if (std::fabs(ca.y - cb.y) > row) return ca.y < cb.y;
    return ca.x < cb.x;
}

/// Collects, in draw order, the screen roots and the reachable buttons of every active canvas.
class Collector : public engine::CanvasVisitor {
  public:
    explicit Collector(const std::function<bool(const engine::GameObject&)>& isScreen,
                       const std::vector<const engine::Button*>& skipped)
        : isScreen_(isScreen), skipped_(skipped) {}

    void Visit(engine::GameObject& object, const engine::WidgetLayout& layout) override {
        const engine::GameObject* parent = object.parent();
        if ((parent != nullptr && parent->GetComponent<engine::Canvas>() != nullptr) || isScreen_(object))
            roots.push_back(&object);
        engine::Button* button = object.GetComponent<engine::Button>();
        if (button == nullptr || !button->enabled() || !button->interactable) return;
        if (std::find(skipped_.begin(), skipped_.end(), button) != skipped_.end()) return;
        buttons.push_back({button, layout.rect()});
    }
    void PushClip(const engine::CanvasRect&) override {}
    void PopClip() override {}

    std::vector<engine::GameObject*> roots;
    std::vector<FocusNavigator::Target> buttons;

  private:
    const std::function<bool(const engine::GameObject&)>& isScreen_;
    const std::vector<const engine::Button*>& skipped_;
};

/// The scroll view `object` lies in (its nearest one), or null.
engine::ScrollRect* ScrollViewOf(const engine::GameObject& object) {
    for (const engine::GameObject* at = object.parent(); at != nullptr; at = at->parent())
        if (auto* scroll = at->GetComponent<engine::ScrollRect>()) return scroll;
    return nullptr;
}

/// How far content must move for `rect` to lie inside `view` on one axis (0 when it does; the
/// near edge first when it is larger than the view).
float IntoView(float start, float size, float viewStart, float viewSize) {
    if (start < viewStart || size > viewSize) return viewStart - start;
    if (start + size > viewStart + viewSize) return viewStart + viewSize - (start + size);
    return 0;
}

std::string Caption(const engine::Button& button) {
    for (const engine::Text* text : button.gameObject().GetComponentsInChildren<engine::Text>())
        if (text->isActiveAndEnabled() && !text->text.empty()) return text->text;
    return button.gameObject().name();
}

}  // namespace

void FocusNavigator::Awake() {
    ins = this;
    frameEndHook_ = gameObject().scene()->AddStageHook(engine::Scene::Stage::End, [this](float) {
        RunQueued();
        if (!windowShowsFrames_) shownFronts_ = fronts_;
    });
}

void FocusNavigator::OnDestroy() {
    if (ins == this) ins = nullptr;
    gameObject().scene()->RemoveStageHook(frameEndHook_);
}

void FocusNavigator::AddScreen(engine::GameObject& root, std::function<void()> back) {
    for (Screen& screen : screens_)
        if (screen.root == &root) {
            screen.back = std::move(back);
            return;
        }
    screens_.push_back({&root, std::move(back)});
}

void FocusNavigator::Queue(NavPress press) {
    uint64_t& down = downOn_[static_cast<size_t>(press.command)];
    if (!press.repeat) down = shownFronts_;
    queued_.push_back({press.command, down});
}

void FocusNavigator::FrameShown() {
    windowShowsFrames_ = true;
    shownFronts_ = fronts_;
    if (std::exchange(reportPending_, false)) ReportScreen();
}

void FocusNavigator::SkipButton(const engine::Button& button) {
    skipped_.push_back(&button);
}

void FocusNavigator::PreferFocus(const engine::Button& button) {
    preferred_.push_back(&button);
}

const FocusNavigator::Screen* FocusNavigator::Registered(const engine::GameObject* root) const {
    for (const Screen& screen : screens_)
        if (screen.root == root) return &screen;
    return nullptr;
}

void FocusNavigator::Refresh() {
    const std::function<bool(const engine::GameObject&)> isScreen = [this](const engine::GameObject& o) {
        return Registered(&o) != nullptr;
    };
    Collector collector(isScreen, skipped_);
    for (const engine::Canvas* canvas : engine::CanvasWalker::CanvasesInDrawOrder(*gameObject().scene()))
        engine::CanvasWalker::Walk(*canvas, collector);

    // An added screen is in front even with nothing to press yet (Esc still leaves it).
    engine::GameObject* front = nullptr;
    for (auto root = collector.roots.rbegin(); root != collector.roots.rend() && front == nullptr; ++root) {
        if (Registered(*root) != nullptr) front = *root;
        for (const Target& target : collector.buttons)
            if (Under(&target.button->gameObject(), *root)) front = *root;
    }
    targets_.clear();
    for (const Target& target : collector.buttons)
        if (front != nullptr && Under(&target.button->gameObject(), front)) targets_.push_back(target);
    std::stable_sort(targets_.begin(), targets_.end(), ReadsBefore);

    const bool changed = front != screen_;
    if (changed) ++fronts_;
    // A screen covered by another (a card, a question, a panel over it) keeps its focus for when
    // it comes back; one closed or gone forgets it.
    if (changed && screen_ != nullptr && focused_ != nullptr && screen_->activeInHierarchy()) Cover(*screen_);
    std::erase_if(covered_, [](const Covered& c) { return !c.screen->activeInHierarchy(); });
    screen_ = front;
    const bool stillThere = std::any_of(targets_.begin(), targets_.end(),
                                        [this](const Target& t) { return t.button == focused_; });
    if (changed || !stillThere) {
        // The first focus is the first button in reading order, but not the screen's BACK
        // button (Esc does that), unless nothing else is there.
        focused_ = targets_.empty() ? nullptr : targets_.front().button;
        for (const Target& target : targets_)
            if (target.button->gameObject().name() != kBackButtonName) {
                focused_ = target.button;
                break;
            }
        for (const Target& target : targets_)
            if (std::find(preferred_.begin(), preferred_.end(), target.button) != preferred_.end()) {
                focused_ = target.button;
                break;
            }
        if (changed) Uncover();
    }
    for (const Target& target : targets_)
        if (arrival_ != nullptr && target.button == arrival_) {
            focused_ = target.button;
            arrival_ = nullptr;
        }
    if (focused_ != shownFocus_) {
        shownFocus_ = focused_;
        RevealFocused();
    }
    // In the window the log names a screen once it is on the display, so a key sent on that line
    // counts for it.
    if (changed && !windowShowsFrames_) ReportScreen();
    reportPending_ = reportPending_ || (changed && windowShowsFrames_);
}

void FocusNavigator::Cover(engine::GameObject& screen) {
    std::erase_if(covered_, [&screen](const Covered& c) { return c.screen == &screen; });
    covered_.push_back({&screen, focused_});
}

void FocusNavigator::Uncover() {
    const auto at = std::find_if(covered_.begin(), covered_.end(),
                                 [this](const Covered& c) { return c.screen == screen_; });
    if (at == covered_.end()) return;
    for (const Target& target : targets_)
        if (target.button == at->focused) focused_ = target.button;
    covered_.erase(at);
}

void FocusNavigator::RevealFocused() {
    if (focused_ == nullptr) return;
    engine::ScrollRect* scroll = ScrollViewOf(focused_->gameObject());
    const auto* viewport =
        scroll != nullptr ? scroll->gameObject().GetComponent<engine::RectTransform>() : nullptr;
    if (viewport == nullptr) return;
    const engine::CanvasRect view = viewport->canvasRect();
    const engine::CanvasRect at = focusedRect();
    scroll->StopMovement();
    scroll->MoveContent(
        {IntoView(at.x, at.width, view.x, view.width), IntoView(at.y, at.height, view.y, view.height)});
    // The targets' places follow the content.
    const engine::CanvasRect moved =
        focused_->gameObject().GetComponent<engine::RectTransform>()->canvasRect();
    const engine::Vector2 by{moved.x - at.x, moved.y - at.y};
    for (Target& target : targets_)
        if (ScrollViewOf(target.button->gameObject()) == scroll) {
            target.rect.x += by.x;
            target.rect.y += by.y;
        }
}

void FocusNavigator::ReportScreen() const {
    if (screen_ == nullptr) {
        engine::Log::Info("screen: none");
        return;
    }
    // The screen's name and what it says, so a run can be followed from the log alone.
    std::string line = "screen: " + screen_->name();
    for (const engine::Text* text : screen_->GetComponentsInChildren<engine::Text>())
        if (text->isActiveAndEnabled() && !text->text.empty() && text->colour().a > 0)
            line += " | " + text->text;
    engine::Log::Info(line);
    // What can be pressed there, each button by its first shown text (or its name), and the focus.
    std::string buttons = "screen buttons: " + screen_->name();
    for (const Target& target : targets_) buttons += " | " + Caption(*target.button);
    if (focused_ != nullptr) buttons += " ; focus " + Caption(*focused_);
    engine::Log::Info(buttons);
}

void FocusNavigator::RunQueued() {
    Refresh();
    // Commands queued while running one (a click that opens a screen) wait for the next frame.
    std::vector<Queued> commands;
    commands.swap(queued_);
    for (const Queued& queued : commands) {
        // Pressed before the screen in front came: its player has not seen it yet.
        if (queued.pressedOn != fronts_) continue;
        Run(queued.command);
        Refresh();
    }
}

void FocusNavigator::Run(NavCommand command) {
    switch (command) {
        case NavCommand::Up:
            return Move({0, -1});
        case NavCommand::Down:
            return Move({0, 1});
        case NavCommand::Left:
            return Move({-1, 0});
        case NavCommand::Right:
            return Move({1, 0});
        case NavCommand::Next:
            return Step(1);
        case NavCommand::Previous:
            return Step(-1);
        case NavCommand::Submit:
            shown_ = true;
            if (focused_ != nullptr) focused_->Click();
            return;
        case NavCommand::Cancel:
            return GoBack(true);
        case NavCommand::Back:
            return GoBack(false);
    }
}

void FocusNavigator::Move(engine::Vector2 direction) {
    // A focus hidden by the pointer first shows where it is.
    if (focused_ == nullptr || !std::exchange(shown_, true)) return;
    const engine::Vector2 from = Centre(focusedRect());
    engine::Button* best = nullptr;
    float bestScore = std::numeric_limits<float>::max();
    for (const Target& target : targets_) {
        if (target.button == focused_) continue;
        const engine::Vector2 to = Centre(target.rect);
        const float along = (to.x - from.x) * direction.x + (to.y - from.y) * direction.y;
        const float across = std::fabs((to.x - from.x) * direction.y - (to.y - from.y) * direction.x);
        if (along <= 1) continue;
        // Straight ahead wins over nearer buttons off to the side.
        const float score = along + 2 * across;
        if (score < bestScore) {
            bestScore = score;
            best = target.button;
        }
    }
    if (best != nullptr) focused_ = best;
}

void FocusNavigator::Step(int by) {
    if (targets_.empty() || !std::exchange(shown_, true)) return;
    const auto count = static_cast<int>(targets_.size());
    int at = 0;
    for (int i = 0; i < count; ++i)
        if (targets_[static_cast<size_t>(i)].button == focused_) at = i;
    focused_ = targets_[static_cast<size_t>(((at + by) % count + count) % count)].button;
}

void FocusNavigator::GoBack(bool fromGamepad) {
    // Gamepad B kicks in a fight: it goes back only where a screen is in front.
    if (fromGamepad && screen_ == nullptr) return;
    for (const engine::GameObject* at = screen_; at != nullptr; at = at->parent())
        if (const Screen* screen = Registered(at); screen != nullptr && screen->back) {
            screen->back();
            return;
        }
    if (fallbackBack) fallbackBack();
}

void FocusNavigator::Focus(const engine::Button& button) {
    for (const Target& target : targets_)
        if (target.button == &button) focused_ = target.button;
}

engine::CanvasRect FocusNavigator::focusedRect() const {
    for (const Target& target : targets_)
        if (target.button == focused_) return target.rect;
    return {};
}

}  // namespace game
