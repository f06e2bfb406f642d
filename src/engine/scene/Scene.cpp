/*
 * Owns the objects in one flat list, while the tree links between them are plain pointers, and
 * drives registered components through each frame. Registering sorts a component into lists by the
 * passes it takes part in, so the frame loop visits just those. Destroying in a live scene first
 * marks the subtree and queues its root; the flush near the end of the frame runs the last
 * callbacks, removes every pointer to the subtree from the scene's lists and then frees it.
 */
#include "engine/scene/Scene.h"

#include <algorithm>
#include <unordered_set>

#include "engine/scene/Time.h"

namespace engine {
namespace {
// A slow frame runs at most this many physics steps; the rest of the backlog is dropped so a
// stall never snowballs into ever longer frames.
constexpr int kMaxPhysicsStepsPerFrame = 8;
}  // namespace

Scene::Scene(Kind kind)
    : kind_(kind), contactCallbacksHeard_(kind == Kind::Live ? 0u : unsigned{Component::kAllContacts}) {}

Scene::~Scene() {
    // Tear down top-level objects in creation order, each with its subtree.
    while (!objects_.empty()) {
        // The oldest object may since have been moved under a newer one, so climb to the top
        // before tearing down.
        GameObject* root = objects_.front().get();
        while (root->parent_ != nullptr) root = root->parent_;
        MarkDestroyed(*root);
        DestroyNow(*root);
    }
}

GameObject& Scene::Adopt(std::unique_ptr<GameObject> object, GameObject* parent) {
    GameObject& ref = *object;
    objects_.push_back(std::move(object));
    if (parent != nullptr) {
        ref.parent_ = parent;
        parent->children_.push_back(&ref);
        // A new object starts with its cached state true, which is wrong under an inactive parent.
        ref.RefreshActiveInHierarchy();
    }
    return ref;
}

GameObject& Scene::CreateGameObject(std::string name, GameObject* parent) {
    return Adopt(std::unique_ptr<GameObject>(new GameObject(this, std::move(name))), parent);
}

// Places the clones directly instead of through Attach, so no Awake or OnEnable runs while the
// tree is half built.
GameObject& Scene::CopyTree(const GameObject& source, GameObject* parent) {
    GameObject& copy = CreateGameObject(source.name_, parent);
    copy.tag_ = source.tag_;
    copy.layer_ = source.layer_;
    copy.localPosition_ = source.localPosition_;
    copy.localScale_ = source.localScale_;
    copy.localRotation_ = source.localRotation_;
    copy.active_ = source.active_;
    copy.RefreshActiveInHierarchy();
    for (const auto& component : source.components_) {
        std::unique_ptr<Component> clone = component->Clone();
        // Whatever state Clone brought over is cleared, so the copy goes through its own Awake,
        // OnEnable and Start.
        clone->awoken_ = clone->started_ = clone->onEnableCalled_ = clone->destroying_ = false;
        clone->gameObject_ = &copy;
        if (isLive()) Register(*clone);
        copy.components_.push_back(std::move(clone));
    }
    for (const GameObject* child : source.children_) CopyTree(*child, &copy);
    return copy;
}

GameObject& Scene::Instantiate(const GameObject& source, GameObject* parent) {
    // Built switched off, then switched on, so every copy is whole before any Awake runs.
    GameObject& copy = CopyTree(source, parent);
    copy.active_ = false;
    copy.RefreshActiveInHierarchy();
    // For an inactive source this returns at once and the copy stays silent. Otherwise the flag
    // goes from false to true and the whole copied tree is told, provided the parent is active.
    copy.SetActive(source.active_);
    return copy;
}

void Scene::Register(Component& component) {
    components_.push_back(&component);
    // Only types already looked up have a list to extend; the others are filled from `components_`
    // when first asked for.
    for (auto& [type, typed] : byType_)
        if (void* t = typed.cast(&component)) typed.members.emplace_back(&component, t);
    component.passes_ = component.FramePasses();
    component.contacts_ = component.ContactCallbacks();
    contactCallbacksHeard_ |= component.contacts_;
    // Any frame pass puts a component here, even without a Start, because Update and LateUpdate
    // are held back until `started_` is set.
    if (component.passes_ != 0) unstarted_.push_back(&component);
    if ((component.passes_ & Component::kUpdatePass) != 0) updated_.push_back(&component);
    if ((component.passes_ & Component::kLateUpdatePass) != 0) lateUpdated_.push_back(&component);
}

void Scene::MarkDestroyed(GameObject& object) {
    object.destroyed_ = true;
    for (auto& c : object.components_) c->destroying_ = true;
    for (GameObject* child : object.children_) MarkDestroyed(*child);
}

void Scene::Destroy(GameObject& object) {
    // Also covers a descendant of an object already marked, so nothing is queued twice.
    if (object.destroyed_) return;
    MarkDestroyed(object);
    if (!isLive()) {
        DestroyNow(object);
        return;
    }
    pendingDestroy_.push_back(&object);
}

void Scene::FlushDestroyed() {
    // OnDisable and OnDestroy may ask for more destruction. Those requests land in the emptied
    // list, not in the batch being walked, and the loop takes them next.
    while (!pendingDestroy_.empty()) {
        std::vector<GameObject*> batch;
        batch.swap(pendingDestroy_);
        for (GameObject* object : batch) {
            // A child queued before its parent may already be freed along with it, so the pointer
            // is only compared here, not followed.
            const bool stillHere = std::any_of(objects_.begin(), objects_.end(),
                                               [object](const auto& o) { return o.get() == object; });
            if (stillHere) DestroyNow(*object);
        }
    }
}

// Gathers the subtree parents first; the loop goes by index because the list grows while it is
// read.
void Scene::DestroyNow(GameObject& root) {
    std::vector<GameObject*> subtree{&root};
    for (size_t i = 0; i < subtree.size(); ++i)
        for (GameObject* child : subtree[i]->children_) subtree.push_back(child);

    if (isLive()) {
        // Every OnDisable in the subtree comes before the first OnDestroy, so no object is told of
        // its end while others are still enabled.
        for (GameObject* object : subtree) {
            for (size_t i = 0; i < object->components_.size(); ++i) {
                Component& c = *object->components_[i];
                if (c.onEnableCalled_) {
                    c.onEnableCalled_ = false;
                    c.OnDisable();
                }
            }
        }
        for (GameObject* object : subtree) {
            for (size_t i = 0; i < object->components_.size(); ++i) {
                Component& c = *object->components_[i];
                // A component that never had Awake gets no OnDestroy, but its scheduled work is
                // cancelled all the same.
                if (c.awoken_) c.OnDestroy();
                scheduler_.CancelAll(&c);
            }
        }
    }
    // The parent outlives this subtree and would otherwise keep a dangling child pointer.
    if (root.parent_ != nullptr) std::erase(root.parent_->children_, &root);
    root.parent_ = nullptr;
    root.RefreshActiveInHierarchy();

    const std::unordered_set<GameObject*> doomed(subtree.begin(), subtree.end());
    // These sweeps read each component's object, so they must finish before the last line, which
    // erases from `objects_` and frees both.
    std::erase_if(components_, [&doomed](Component* c) { return doomed.contains(c->gameObject_); });
    for (auto& [type, typed] : byType_)
        std::erase_if(typed.members,
                      [&doomed](const auto& m) { return doomed.contains(m.first->gameObject_); });
    for (std::vector<Component*>* pass : {&unstarted_, &updated_, &lateUpdated_})
        std::erase_if(*pass, [&doomed](Component* c) { return doomed.contains(c->gameObject_); });
    std::erase_if(pendingDestroy_, [&doomed](GameObject* o) { return doomed.contains(o); });
    std::erase_if(objects_, [&doomed](const auto& o) { return doomed.contains(o.get()); });
}

GameObject* Scene::Find(std::string_view name) const {
    // Objects waiting for destruction are still in the list, hence the check of the mark.
    for (const auto& o : objects_)
        if (!o->destroyed_ && o->name_ == name && o->activeInHierarchy()) return o.get();
    return nullptr;
}

GameObject* Scene::FindWithTag(std::string_view tag) const {
    for (const auto& o : objects_)
        if (!o->destroyed_ && o->tag_ == tag && o->activeInHierarchy()) return o.get();
    return nullptr;
}

std::vector<GameObject*> Scene::FindGameObjectsWithTag(std::string_view tag) const {
    std::vector<GameObject*> out;
    for (const auto& o : objects_)
        if (!o->destroyed_ && o->tag_ == tag && o->activeInHierarchy()) out.push_back(o.get());
    return out;
}

int Scene::AddStageHook(Stage stage, StageHook hook) {
    auto hooks = std::make_shared<std::vector<Hook>>(*hooks_);
    hooks->push_back({nextHookId_, stage, std::move(hook)});
    hooks_ = std::move(hooks);
    // Returns the id just stored and then moves on, so ids start at 1 and removing a hook does not
    // free its id for reuse.
    return nextHookId_++;
}

void Scene::RemoveStageHook(int id) {
    auto hooks = std::make_shared<std::vector<Hook>>(*hooks_);
    std::erase_if(*hooks, [id](const Hook& h) { return h.id == id; });
    hooks_ = std::move(hooks);
}

void Scene::RunHooks(Stage stage, float seconds) {
    // Held: a hook may add or remove hooks, which replaces the list.
    const std::shared_ptr<const std::vector<Hook>> hooks = hooks_;
    // A hook removed by an earlier one in this same run is still called this time.
    for (const Hook& hook : *hooks)
        if (hook.stage == stage) hook.run(seconds);
}

void Scene::Frame(float realSeconds) {
    // Comes first, since the steps below read this frame's times from it.
    Time::BeginFrame(realSeconds);
    RunHooks(Stage::Input, Time::unscaledDeltaTime());

    physicsAccumulator_ += Time::deltaTime();
    // The small tolerance lets a step run when rounding leaves the sum just short of it. With a
    // step of 0.02, a backlog of 0.05 would run two steps and carry 0.01 over.
    for (int steps = 0; physicsAccumulator_ + 1e-6f >= Time::kFixedDeltaTime; ++steps) {
        if (steps == kMaxPhysicsStepsPerFrame) {
            physicsAccumulator_ = 0;
            break;
        }
        RunHooks(Stage::Physics, Time::kFixedDeltaTime);
        physicsAccumulator_ -= Time::kFixedDeltaTime;
    }
    // A step taken within the tolerance can leave a tiny negative rest.
    if (physicsAccumulator_ < 0) physicsAccumulator_ = 0;

    // Components added during this frame wait for the next one. One without Start is still
    // marked started before its first Update.
    const size_t unstarted = unstarted_.size();
    const size_t updated = updated_.size();
    const size_t lateUpdated = lateUpdated_.size();
    bool anyStarted = false;
    // The second bound guards against a list that shrinks while callbacks run.
    for (size_t i = 0; i < unstarted && i < unstarted_.size(); ++i) {
        Component& c = *unstarted_[i];
        // A component that is disabled or on an inactive object stays in the list and is tried
        // again next frame.
        if (!c.started_ && Runs(c)) {
            c.started_ = anyStarted = true;
            if ((c.passes_ & Component::kStartPass) != 0) c.Start();
        }
    }
    // Swept after the loop, because erasing inside it would shift the indices.
    if (anyStarted) std::erase_if(unstarted_, [](const Component* c) { return c->started_; });
    for (size_t i = 0; i < updated && i < updated_.size(); ++i) {
        Component& c = *updated_[i];
        // Tested right before each call, so a component disabled by an earlier Update is skipped
        // in the same frame.
        if (c.started_ && Runs(c)) c.Update();
    }

    scheduler_.Tick();
    RunHooks(Stage::Animation, Time::deltaTime());

    for (size_t i = 0; i < lateUpdated && i < lateUpdated_.size(); ++i) {
        Component& c = *lateUpdated_[i];
        if (c.started_ && Runs(c)) c.LateUpdate();
    }
    // No pass is walking its list any more, so components can be freed here.
    FlushDestroyed();
    RunHooks(Stage::End, Time::unscaledDeltaTime());
}

}  // namespace engine
