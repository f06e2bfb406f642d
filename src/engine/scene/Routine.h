#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <utility>

namespace engine {

/// A resumable routine: a C++20 coroutine that waits on game time, real time, a condition, the
/// next frame or another routine. Started through `Component::StartCoroutine`, which runs it at
/// once up to its first wait; the scene resumes it after Update once its wait is over.
///
///   Routine Blink() { co_await WaitForSeconds(0.5f); Hide(); co_await NextFrame(); Show(); }
class Routine {
  public:
    /// What the routine is waiting for.
    struct Wait {
        enum class Kind { Ready, NextFrame, ScaledTime, RealTime, Until };
        Kind kind = Kind::Ready;
        double until = 0;  // seconds on the scaled or unscaled clock
        std::function<bool()> condition;
        long frame = 0;  // the frame in which the wait began; no resume in that same frame
    };

    struct promise_type {
        Wait wait;
        promise_type* child = nullptr;         // the routine this one awaits, if any
        std::coroutine_handle<> continuation;  // the routine awaiting this one, if any
        promise_type* parent = nullptr;
        std::exception_ptr failure;

        Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        auto final_suspend() noexcept {
            struct ToParent {
                bool await_ready() noexcept { return false; }
                std::coroutine_handle<> await_suspend(std::coroutine_handle<promise_type> self) noexcept {
                    promise_type& p = self.promise();
                    if (p.parent != nullptr) p.parent->child = nullptr;
                    return p.continuation ? p.continuation : std::noop_coroutine();
                }
                void await_resume() noexcept {}
            };
            return ToParent{};
        }
        void return_void() {}
        void unhandled_exception() { failure = std::current_exception(); }
        /// The innermost routine of the chain, the one whose wait decides.
        promise_type& Innermost() {
            promise_type* p = this;
            while (p->child != nullptr) p = p->child;
            return *p;
        }
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;
    explicit Routine(Handle handle) : handle_(handle) {}
    Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
    Routine& operator=(Routine&& other) noexcept {
        if (this != &other) {
            Reset();
            handle_ = std::exchange(other.handle_, {});
        }
        return *this;
    }
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine() { Reset(); }

    bool Valid() const { return static_cast<bool>(handle_); }
    bool Done() const { return !handle_ || handle_.done(); }
    /// Gives up ownership of the coroutine frame (the scheduler takes it).
    Handle Release() { return std::exchange(handle_, {}); }

    // Awaiting a routine runs it at once and resumes the awaiting one when it ends.
    bool await_ready() const noexcept { return Done(); }
    std::coroutine_handle<> await_suspend(Handle awaiting) noexcept {
        promise_type& parent = awaiting.promise();
        parent.child = &handle_.promise();
        handle_.promise().parent = &parent;
        handle_.promise().continuation = awaiting;
        return handle_;
    }
    void await_resume() {
        if (handle_ && handle_.promise().failure) std::rethrow_exception(handle_.promise().failure);
    }

  private:
    void Reset() {
        if (handle_) handle_.destroy();
        handle_ = {};
    }
    Handle handle_;
};

namespace detail {
/// Shared shape of the simple waits: store the wait in the promise and suspend.
struct WaitAwaitable {
    Routine::Wait wait;
    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<Routine::promise_type> self) noexcept;
    void await_resume() const noexcept {}
};
}  // namespace detail

/// Waits `seconds` of scaled game time (never ends while the time scale is 0).
detail::WaitAwaitable WaitForSeconds(float seconds);
/// Waits `seconds` of real time, whatever the time scale.
detail::WaitAwaitable WaitForSecondsRealtime(float seconds);
/// Waits until `condition` holds, checked once a frame after Update.
detail::WaitAwaitable WaitUntil(std::function<bool()> condition);
/// Waits for the next frame.
detail::WaitAwaitable NextFrame();

}  // namespace engine
