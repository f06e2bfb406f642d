#pragma once

// A listener of the event bus: a method bound to its object. Two callbacks are equal when they
// name the same method on the same object, so a listener can remove exactly what it registered.
// The payload travels untyped (`std::any`, empty for "no payload"); typed methods convert it with
// `PayloadAs`, and a payload of another type throws `PayloadTypeError` to the poster.

#include <any>
#include <array>
#include <cstring>
#include <functional>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <typeindex>
#include <typeinfo>

namespace game {

/// Thrown when an event's payload is not of the type its listener expects.
class PayloadTypeError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

/// The payload as a `T`. Accepts a payload holding a `T` or a non-null pointer to one (a poster
/// may post `&record` to hand listeners the very object it owns). Throws `PayloadTypeError`
/// otherwise, the empty payload included. The reference lives as long as the payload.
template <class T>
const T& PayloadAs(const std::any& payload) {
    if (const T* value = std::any_cast<T>(&payload)) return *value;
    if (const auto* pointer = std::any_cast<const T*>(&payload); pointer != nullptr && *pointer != nullptr)
        return **pointer;
    if (const auto* pointer = std::any_cast<T*>(&payload); pointer != nullptr && *pointer != nullptr)
        return **pointer;
    throw PayloadTypeError(std::string("event payload of type ") +
                           (payload.has_value() ? payload.type().name() : "(none)") + " where " +
                           typeid(T).name() + " was expected");
}

class Callback {
  public:
    /// `method` of `object` called with the payload converted to `P` (`const std::any&` passes
    /// it unconverted). The object must outlive its registrations.
    template <class T, class P>
    Callback(T* object, void (T::*method)(const P&))
        : object_(object), methodType_(typeid(method)), method_(MethodBytes(method)) {
        if constexpr (std::is_same_v<P, std::any>) {
            invoke_ = [object, method](const std::any& payload) { (object->*method)(payload); };
        } else {
            invoke_ = [object, method](const std::any& payload) { (object->*method)(PayloadAs<P>(payload)); };
        }
    }

    /// `method` of `object` for events that carry no payload; a payload, if any, is ignored.
    template <class T>
    Callback(T* object, void (T::*method)())
        : object_(object),
          methodType_(typeid(method)),
          method_(MethodBytes(method)),
          invoke_([object, method](const std::any&) { (object->*method)(); }) {}

    /// Runs the method; whatever it throws reaches the caller.
    void operator()(const std::any& payload) const { invoke_(payload); }

    /// Same method on the same object.
    bool operator==(const Callback& other) const {
        return object_ == other.object_ && methodType_ == other.methodType_ && method_ == other.method_;
    }

  private:
    // Member-function pointers cannot be compared across types, so the identity keeps the
    // pointer's type and its bytes.
    using Bytes = std::array<unsigned char, 2 * sizeof(void*)>;
    template <class M>
    static Bytes MethodBytes(M method) {
        static_assert(sizeof(M) <= sizeof(Bytes), "member pointer larger than expected");
        Bytes bytes{};
        std::memcpy(bytes.data(), &method, sizeof(M));
        return bytes;
    }

    const void* object_;
    std::type_index methodType_;
    Bytes method_;
    std::function<void(const std::any&)> invoke_;
};

}  // namespace game
