#pragma once

#include <functional>
#include <memory>
#include <type_traits>
#include <typeinfo>

#include "engine/scene/Contact.h"
#include "engine/scene/Routine.h"
#include "engine/scene/Scheduler.h"

namespace engine {

class GameObject;
class Scene;

/// A behaviour attached to a scene object. The scene calls, in this order over its life: Awake
/// (once, when the object is first active), OnEnable, Start (before its first Update), Update and
/// LateUpdate every frame, OnDisable, and OnDestroy. Derive from `ComponentOf<T>`, which supplies
/// the copy used when a template is instantiated.
class Component {
  public:
    Component() = default;
    virtual ~Component() = default;

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}

    virtual void OnTriggerEnter2D(const Contact2D&) {}
    virtual void OnTriggerStay2D(const Contact2D&) {}
    virtual void OnTriggerExit2D(const Contact2D&) {}
    virtual void OnCollisionEnter2D(const Contact2D&) {}
    virtual void OnCollisionStay2D(const Contact2D&) {}
    virtual void OnCollisionExit2D(const Contact2D&) {}

    /// A copy of this component's settings, for a new object made from a template. References
    /// to other objects are not remapped: components look their neighbours up when they start.
    virtual std::unique_ptr<Component> Clone() const = 0;

    /// Which of the frame's passes (bits of `Pass`) this component's type has code for, so the
    /// scene's loops skip the rest; every pass unless `ComponentOf` knows better.
    enum Pass : unsigned { kStartPass = 1, kUpdatePass = 2, kLateUpdatePass = 4 };
    virtual unsigned FramePasses() const { return kStartPass | kUpdatePass | kLateUpdatePass; }

    /// Which contact callbacks (bits of `ContactCallback`) this component's type has code for, so
    /// contact delivery skips the rest; all of them unless `ComponentOf` (or a type answering
    /// through `ContactCallbacksOf`) knows better.
    enum ContactCallback : unsigned {
        kTriggerEnter = 1,
        kTriggerStay = 2,
        kTriggerExit = 4,
        kCollisionEnter = 8,
        kCollisionStay = 16,
        kCollisionExit = 32,
        kAllContacts = 63
    };
    virtual unsigned ContactCallbacks() const { return kAllContacts; }
    /// True when the component may act on the contact callback `callback` (see `ContactCallbacks`).
    bool HandlesContact(ContactCallback callback) const { return (contacts_ & callback) != 0; }

    GameObject& gameObject() const { return *gameObject_; }
    Scene& scene() const;
    /// The component's own switch; it runs only while enabled and its object is active.
    bool enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    /// Enabled, on an object that is active in the hierarchy, and not being destroyed.
    bool isActiveAndEnabled() const;

    /// Starts a routine owned by this component: it runs at once up to its first wait and is
    /// stopped when the object goes inactive or the component is destroyed.
    ScheduleId StartCoroutine(Routine routine);
    void StopCoroutine(ScheduleId id);
    void StopAllCoroutines();
    /// Calls `action` after `delaySeconds` of scaled (or real, if `unscaled`) time, unless the
    /// component is destroyed first.
    ScheduleId Invoke(std::function<void()> action, float delaySeconds, bool unscaled = false);
    void CancelInvoke(ScheduleId id);

  protected:
    Component(const Component&) = default;
    Component& operator=(const Component&) = delete;

  private:
    friend class GameObject;
    friend class Scene;
    GameObject* gameObject_ = nullptr;
    bool enabled_ = true;
    bool awoken_ = false;
    bool started_ = false;
    bool onEnableCalled_ = false;
    bool destroying_ = false;
    unsigned passes_ = 0;               // FramePasses, taken when the scene registers it
    unsigned contacts_ = kAllContacts;  // ContactCallbacks, likewise
};

/// The frame passes the type `Derived` has code for, for `self` of exactly that type; every pass
/// for a type derived from it (it may add passes Derived lacks). `ComponentOf` answers with it; a
/// component type built on another one (an `Image` is a `Graphic`) calls it from its own
/// `FramePasses`, so the scene's loops pass it over too.
template <class Derived>
unsigned FramePassesOf(const Component& self) {
    if (typeid(self) != typeid(Derived)) return self.Component::FramePasses();
    using Inherited = void (Component::*)();
    return (std::is_same_v<decltype(&Derived::Start), Inherited> ? 0u : Component::kStartPass) |
           (std::is_same_v<decltype(&Derived::Update), Inherited> ? 0u : Component::kUpdatePass) |
           (std::is_same_v<decltype(&Derived::LateUpdate), Inherited> ? 0u : Component::kLateUpdatePass);
}

/// The contact callbacks the type `Derived` has code for, for `self` of exactly that type; every
/// callback for a type derived from it. Answers like `FramePassesOf`, and is called the same way.
template <class Derived>
unsigned ContactCallbacksOf(const Component& self) {
    if (typeid(self) != typeid(Derived)) return self.Component::ContactCallbacks();
    using Inherited = void (Component::*)(const Contact2D&);
    const auto own = [](bool inherited, unsigned bit) { return inherited ? 0u : bit; };
    return own(std::is_same_v<decltype(&Derived::OnTriggerEnter2D), Inherited>, Component::kTriggerEnter) |
           own(std::is_same_v<decltype(&Derived::OnTriggerStay2D), Inherited>, Component::kTriggerStay) |
           own(std::is_same_v<decltype(&Derived::OnTriggerExit2D), Inherited>, Component::kTriggerExit) |
           own(std::is_same_v<decltype(&Derived::OnCollisionEnter2D), Inherited>,
               Component::kCollisionEnter) |
           own(std::is_same_v<decltype(&Derived::OnCollisionStay2D), Inherited>, Component::kCollisionStay) |
           own(std::is_same_v<decltype(&Derived::OnCollisionExit2D), Inherited>, Component::kCollisionExit);
}

/// Base for concrete components: `class Health : public ComponentOf<Health> {...}`.
template <class Derived>
class ComponentOf : public Component {
  public:
    std::unique_ptr<Component> Clone() const override {
        return std::make_unique<Derived>(static_cast<const Derived&>(*this));
    }
    unsigned FramePasses() const override { return FramePassesOf<Derived>(*this); }
    unsigned ContactCallbacks() const override { return ContactCallbacksOf<Derived>(*this); }
};

}  // namespace engine
