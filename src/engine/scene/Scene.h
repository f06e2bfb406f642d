#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/scene/GameObject.h"
#include "engine/scene/Scheduler.h"

namespace engine {

/// Owns the scene objects and runs one frame in a fixed order: input, fixed physics steps, Start
/// and Update, routines and delayed calls, animation, LateUpdate, deferred destruction, then the
/// end hooks, which see the state the frame leaves to be drawn.
/// A scene made as a template library holds objects that are never run, only instantiated.
class Scene {
  public:
    enum class Kind { Live, Templates };
    /// The frame stages where engine systems (input, physics, animation) plug in; `End` comes
    /// last, after deferred destruction, and runs with unscaled seconds.
    enum class Stage { Input, Physics, Animation, End };
    using StageHook = std::function<void(float seconds)>;

    explicit Scene(Kind kind = Kind::Live);
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;
    /// Destroys every object (OnDisable, OnDestroy) before the scene goes.
    ~Scene();

    bool isLive() const { return kind_ == Kind::Live; }

    /// A new, active, empty object at the top of the tree (or under `parent`).
    GameObject& CreateGameObject(std::string name, GameObject* parent = nullptr);
    /// A deep copy of `source` and its children, with copies of their components, placed under
    /// `parent`. Components of active copies are told Awake and OnEnable at once.
    GameObject& Instantiate(const GameObject& source, GameObject* parent = nullptr);
    /// Asks for the object and its children to be destroyed at the end of the frame (at once
    /// when the scene is a template library).
    void Destroy(GameObject& object);
    /// Destroys at once what Destroy asked for (the frame loop calls it; tests may).
    void FlushDestroyed();

    /// The first active object with this name, or null.
    GameObject* Find(std::string_view name) const;
    /// The first active object with this tag, or null.
    GameObject* FindWithTag(std::string_view tag) const;
    std::vector<GameObject*> FindGameObjectsWithTag(std::string_view tag) const;
    /// Every component of type T on active objects, in creation order.
    template <class T>
    std::vector<T*> FindObjectsOfType() const {
        std::vector<T*> out;
        for (const auto& [component, typed] : ComponentsOfType<T>())
            if (component->isActiveAndEnabled()) out.push_back(static_cast<T*>(typed));
        return out;
    }
    template <class T>
    T* FindObjectOfType() const {
        for (const auto& [component, typed] : ComponentsOfType<T>())
            if (component->isActiveAndEnabled()) return static_cast<T*>(typed);
        return nullptr;
    }
    size_t ObjectCount() const { return objects_.size(); }

    /// Registers a system step for a frame stage; hooks of one stage run in registration order.
    /// Physics hooks run once per fixed step with the step length; the others once per frame
    /// with the frame's scaled time.
    int AddStageHook(Stage stage, StageHook hook);
    void RemoveStageHook(int id);

    /// Scaled seconds collected towards the next physics step, and setting them (a replay starts
    /// its fight with the leftover it was recorded with).
    float physicsAccumulator() const { return physicsAccumulator_; }
    void RestorePhysicsAccumulator(float seconds) { physicsAccumulator_ = seconds; }

    /// Runs one frame covering `realSeconds` of real time.
    void Frame(float realSeconds);

    Scheduler& scheduler() { return scheduler_; }

    /// The contact callbacks (bits of `Component::ContactCallback`) that some component ever
    /// registered here has code for: delivery skips a callback no component could hear. Every
    /// callback in a template library, whose components are not registered.
    unsigned contactCallbacksHeard() const { return contactCallbacksHeard_; }

  private:
    friend class GameObject;
    friend class Component;

    struct Hook {
        int id;
        Stage stage;
        StageHook run;
    };

    GameObject& Adopt(std::unique_ptr<GameObject> object, GameObject* parent);
    GameObject& CopyTree(const GameObject& source, GameObject* parent);
    void Register(Component& component);
    /// Each registered component that is a T (active or not), in creation order, with its T
    /// pointer. Kept up to date per type once asked for: the screens hold thousands of components
    /// and some are looked up by type every frame.
    struct TypedComponents {
        void* (*cast)(Component*);  // the component as a T, or null
        std::vector<std::pair<Component*, void*>> members;
    };
    template <class T>
    const std::vector<std::pair<Component*, void*>>& ComponentsOfType() const {
        auto [entry, added] = byType_.try_emplace(std::type_index(typeid(T)));
        TypedComponents& typed = entry->second;
        if (added) {
            typed.cast = [](Component* c) -> void* { return dynamic_cast<T*>(c); };
            for (Component* c : components_)
                if (void* t = typed.cast(c)) typed.members.emplace_back(c, t);
        }
        return typed.members;
    }
    void RunHooks(Stage stage, float seconds);
    /// `Component::isActiveAndEnabled` for a registered component, inlined for the frame's passes.
    static bool Runs(const Component& c) {
        return c.enabled_ && !c.destroying_ && c.gameObject_->activeInHierarchy();
    }
    void MarkDestroyed(GameObject& object);
    void DestroyNow(GameObject& object);

    Kind kind_;
    unsigned contactCallbacksHeard_;
    std::vector<std::unique_ptr<GameObject>> objects_;
    std::vector<Component*> components_;  // creation order; swept after destruction
    // Components with a frame pass of their own, in creation order, one list per pass, so a pass
    // visits only its own: those not started yet, those with an Update, those with a LateUpdate.
    std::vector<Component*> unstarted_;
    std::vector<Component*> updated_;
    std::vector<Component*> lateUpdated_;
    mutable std::unordered_map<std::type_index, TypedComponents> byType_;
    std::vector<GameObject*> pendingDestroy_;
    // Replaced, never changed in place, so a frame stage runs the hooks present when it began
    // without copying them.
    std::shared_ptr<const std::vector<Hook>> hooks_ = std::make_shared<const std::vector<Hook>>();
    int nextHookId_ = 1;
    float physicsAccumulator_ = 0;
    Scheduler scheduler_;
};

}  // namespace engine
