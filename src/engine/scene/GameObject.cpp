/*
 * Keeps an object's place in the tree, its cached active state and its components in step with
 * each other. A change of flag or parent first refreshes the cached state through the whole
 * subtree; then, in a live scene and if this object's effective state flipped, a second walk runs
 * the component callbacks. World position, scale and rotation are not stored but worked out by
 * climbing the parents on each call.
 */
#include "engine/scene/GameObject.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/core/Log.h"
#include "engine/scene/Scene.h"

namespace engine {
namespace {

// Counter-clockwise: (1, 0) by 90 degrees gives about (0, 1). The early return leaves unrotated
// points free of rounding.
Vector2 Rotate(Vector2 p, float degrees) {
    if (degrees == 0) return p;
    const float r = degrees * std::numbers::pi_v<float> / 180.0f;
    const float c = std::cos(r), s = std::sin(r);
    return {p.x * c - p.y * s, p.x * s + p.y * c};
}

}  // namespace

GameObject::GameObject(Scene* scene, std::string name) : scene_(scene), name_(std::move(name)) {}

GameObject::~GameObject() = default;

// Reads the parent's cached flag instead of climbing, so the parent must be refreshed first; the
// recursion goes top down for that reason.
void GameObject::RefreshActiveInHierarchy() {
    activeInHierarchy_ = active_ && (parent_ == nullptr || parent_->activeInHierarchy_);
    for (GameObject* child : children_) child->RefreshActiveInHierarchy();
}

void GameObject::SetActive(bool active) {
    if (active_ == active) return;
    const bool was = activeInHierarchy();
    active_ = active;
    RefreshActiveInHierarchy();
    const bool now = activeInHierarchy();
    // Under an inactive parent both values are false, so the new flag is stored but no callback
    // runs.
    if (was != now && scene_->isLive()) PropagateActivation(now);
}

void GameObject::PropagateActivation(bool nowActive) {
    // Index loop: a callback may add components to this object.
    for (size_t i = 0; i < components_.size(); ++i) {
        Component& c = *components_[i];
        if (nowActive) {
            if (!activeInHierarchy()) return;  // a callback switched us off again
            // Marked before the call, so a nested activation from inside Awake cannot run it
            // twice.
            if (!c.awoken_) {
                c.awoken_ = true;
                c.Awake();
            }
            // Awake may have disabled the component or switched the object off, so everything is
            // tested again.
            if (c.enabled_ && !c.onEnableCalled_ && !c.destroying_ && activeInHierarchy()) {
                c.onEnableCalled_ = true;
                c.OnEnable();
            }
        } else {
            if (c.onEnableCalled_) {
                c.onEnableCalled_ = false;
                c.OnDisable();
            }
            scene_->scheduler().StopRoutines(&c);
        }
    }
    // Copied because callbacks may reparent children; one that has moved away is skipped by the
    // parent check.
    const std::vector<GameObject*> children = children_;
    for (GameObject* child : children)
        if (child->active_ && child->parent_ == this) child->PropagateActivation(nowActive);
}

void GameObject::SetParent(GameObject* parent) {
    if (parent == parent_) return;
    // Starts at the new parent itself, so making an object its own parent is refused too.
    for (const GameObject* o = parent; o != nullptr; o = o->parent_) {
        if (o == this) {
            Log::Error("object '" + name_ + "' cannot become a child of its own descendant");
            return;
        }
    }
    if (parent != nullptr && parent->scene_ != scene_) {
        Log::Error("object '" + name_ + "' cannot take a parent from another scene");
        return;
    }
    const bool was = activeInHierarchy();
    if (parent_ != nullptr) std::erase(parent_->children_, this);
    parent_ = parent;
    if (parent_ != nullptr) parent_->children_.push_back(this);
    RefreshActiveInHierarchy();
    const bool now = activeInHierarchy();
    if (was != now && scene_->isLive()) PropagateActivation(now);
}

void GameObject::SetSiblingIndex(size_t index) {
    if (parent_ == nullptr) return;
    std::vector<GameObject*>& siblings = parent_->children_;
    std::erase(siblings, this);
    // Clamped after the removal: moving A of A, B, C to index 5 leaves two siblings, so A goes in
    // at 2, giving B, C, A.
    siblings.insert(siblings.begin() + static_cast<std::ptrdiff_t>(std::min(index, siblings.size())), this);
}

GameObject* GameObject::FindChild(std::string_view name) const {
    for (GameObject* child : children_)
        if (child->name_ == name) return child;
    return nullptr;
}

// Takes one name per turn: "Body/Arm" looks up "Body" here, then "Arm" below it. A missing name
// ends the walk with null, and so does an empty path, which would otherwise yield this object.
GameObject* GameObject::Find(std::string_view path) const {
    const GameObject* at = this;
    while (!path.empty() && at != nullptr) {
        const size_t slash = path.find('/');
        at = at->FindChild(path.substr(0, slash));
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    }
    return const_cast<GameObject*>(at == this ? nullptr : at);
}

// At each level the point is scaled, then rotated, then moved. Local (1, 0) under a parent at (5,
// 0) with scale 2 and rotation 90 becomes (2, 0), (0, 2) and finally (5, 2).
Vector2 GameObject::position() const {
    Vector2 p = localPosition_;
    for (const GameObject* o = parent_; o != nullptr; o = o->parent_) {
        p = Rotate({p.x * o->localScale_.x, p.y * o->localScale_.y}, o->localRotation_) + o->localPosition_;
    }
    return p;
}

void GameObject::SetPosition(Vector2 world) {
    if (parent_ == nullptr) {
        localPosition_ = world;
        return;
    }
    const Vector2 origin = parent_->position();
    const Vector2 scale = parent_->lossyScale();
    const Vector2 local = Rotate(world - origin, -parent_->rotation());
    // An axis scaled to zero cannot be divided back, so its local coordinate becomes 0.
    localPosition_ = {scale.x != 0 ? local.x / scale.x : 0, scale.y != 0 ? local.y / scale.y : 0};
}

Vector2 GameObject::lossyScale() const {
    Vector2 s = localScale_;
    for (const GameObject* o = parent_; o != nullptr; o = o->parent_)
        s = {s.x * o->localScale_.x, s.y * o->localScale_.y};
    return s;
}

// A plain sum that is not wrapped: 350 under a parent at 20 gives 370.
float GameObject::rotation() const {
    float r = localRotation_;
    for (const GameObject* o = parent_; o != nullptr; o = o->parent_) r += o->localRotation_;
    return r;
}

void GameObject::Attach(std::unique_ptr<Component> component) {
    Component& c = *component;
    c.gameObject_ = this;
    components_.push_back(std::move(component));
    if (!scene_->isLive()) return;
    scene_->Register(c);
    // On an inactive object Awake is left to PropagateActivation, when the object is first
    // switched on.
    if (destroyed_ || !activeInHierarchy()) return;
    c.awoken_ = true;
    c.Awake();
    if (c.enabled_ && !c.onEnableCalled_ && activeInHierarchy() && !c.destroying_) {
        c.onEnableCalled_ = true;
        c.OnEnable();
    }
}

}  // namespace engine
