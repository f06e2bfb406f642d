#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/core/Vector2.h"
#include "engine/scene/Component.h"

namespace engine {

class Scene;

/// A scene object: name, tag, layer, active flag, a place in the parent/children tree, a local
/// position, scale and rotation, and the components that give it behaviour. Objects are made and
/// owned by a `Scene`; they are not copied, but a template object can be instantiated.
class GameObject {
  public:
    GameObject(const GameObject&) = delete;
    GameObject& operator=(const GameObject&) = delete;
    ~GameObject();

    const std::string& name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }
    const std::string& tag() const { return tag_; }
    void SetTag(std::string tag) { tag_ = std::move(tag); }
    bool CompareTag(std::string_view tag) const { return tag_ == tag; }
    /// Physics layer index (see the physics world's layer names).
    int layer() const { return layer_; }
    void SetLayer(int layer) { layer_ = layer; }

    /// The object's own active flag.
    bool activeSelf() const { return active_; }
    /// Active itself and every ancestor active.
    bool activeInHierarchy() const { return activeInHierarchy_; }
    /// Activates or deactivates the object; components below are told OnEnable/OnDisable (and
    /// Awake the first time), and routines of deactivated components stop.
    void SetActive(bool active);
    /// True once Destroy was asked for this object or an ancestor.
    bool isDestroyed() const { return destroyed_; }

    GameObject* parent() const { return parent_; }
    const std::vector<GameObject*>& children() const { return children_; }
    /// Moves the object under `parent` (or to the top when null), keeping its local transform.
    void SetParent(GameObject* parent);
    /// Moves the object to child position `index` among its siblings (the last one when `index`
    /// is past the end); nothing for an object without a parent.
    void SetSiblingIndex(size_t index);
    /// The direct child with this name, or null.
    GameObject* FindChild(std::string_view name) const;
    /// A descendant by slash-separated path of names ("Body/Arm/Hand"), or null.
    GameObject* Find(std::string_view path) const;

    Vector2 localPosition() const { return localPosition_; }
    void SetLocalPosition(Vector2 p) { localPosition_ = p; }
    Vector2 localScale() const { return localScale_; }
    void SetLocalScale(Vector2 s) { localScale_ = s; }
    /// Rotation about the view axis, degrees counter-clockwise.
    float localRotation() const { return localRotation_; }
    void SetLocalRotation(float degrees) { localRotation_ = degrees; }
    /// World position, through the parents' positions, rotations and scales.
    Vector2 position() const;
    void SetPosition(Vector2 world);
    /// World scale (product of the local scales up the tree).
    Vector2 lossyScale() const;
    float rotation() const;

    Scene* scene() const { return scene_; }

    /// Adds a component; on an active object in a live scene it is told Awake and OnEnable at once.
    template <class T, class... Args>
    T& AddComponent(Args&&... args) {
        auto component = std::make_unique<T>(std::forward<Args>(args)...);
        T& ref = *component;
        Attach(std::move(component));
        return ref;
    }
    template <class T>
    T* GetComponent() const {
        for (const auto& c : components_)
            if (auto* found = dynamic_cast<T*>(c.get())) return found;
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> out;
        for (const auto& c : components_)
            if (auto* found = dynamic_cast<T*>(c.get())) out.push_back(found);
        return out;
    }
    /// This object's or the first descendant's component, depth first; inactive ones only if asked.
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        if (!includeInactive && !activeInHierarchy()) return nullptr;
        if (T* own = GetComponent<T>()) return own;
        for (GameObject* child : children_)
            if (T* found = child->GetComponentInChildren<T>(includeInactive)) return found;
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> out;
        CollectInChildren(out, includeInactive);
        return out;
    }
    template <class T>
    T* GetComponentInParent() const {
        for (const GameObject* o = this; o != nullptr; o = o->parent_)
            if (T* found = o->GetComponent<T>()) return found;
        return nullptr;
    }
    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

  private:
    friend class Scene;
    GameObject(Scene* scene, std::string name);

    void Attach(std::unique_ptr<Component> component);
    template <class T>
    void CollectInChildren(std::vector<T*>& out, bool includeInactive) const {
        if (!includeInactive && !activeInHierarchy()) return;
        for (const auto& c : components_)
            if (auto* found = dynamic_cast<T*>(c.get())) out.push_back(found);
        for (GameObject* child : children_) child->CollectInChildren(out, includeInactive);
    }
    /// Tells the components of this subtree that it became active (or inactive).
    void PropagateActivation(bool nowActive);
    /// Recomputes `activeInHierarchy_` for this subtree after its own flag or parent changed.
    void RefreshActiveInHierarchy();

    Scene* scene_;
    std::string name_;
    std::string tag_ = "Untagged";
    int layer_ = 0;
    bool active_ = true;
    // `active_` and every ancestor's: kept up to date on every change of a flag or a parent, as it
    // is asked for by every component every frame.
    bool activeInHierarchy_ = true;
    bool destroyed_ = false;
    GameObject* parent_ = nullptr;
    std::vector<GameObject*> children_;
    Vector2 localPosition_{};
    Vector2 localScale_{1, 1};
    float localRotation_ = 0;
    std::vector<std::unique_ptr<Component>> components_;
};

}  // namespace engine
