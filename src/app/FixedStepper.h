#pragma once

namespace app {

/// Turns the real time between displayed frames into a whole number of fixed logic steps: time
/// collects in an accumulator and each full step is taken out; never a variable step. A frame
/// time within half a millisecond of a whole number of steps counts as exactly that (display
/// refreshes jitter), and a stall yields at most `maxSteps`, the rest dropped, so a slow frame
/// never snowballs.
class FixedStepper {
  public:
    /// `step` seconds of logic per step; at most `maxSteps` a frame.
    explicit FixedStepper(double step = 1.0 / 60.0, int maxSteps = 8) : step_(step), maxSteps_(maxSteps) {}

    /// Adds a frame's `elapsed` real seconds; returns how many steps to run now.
    int Advance(double elapsed);
    /// Forgets the time collected (after a pause, so no burst of catch-up steps follows).
    void Reset() { accumulated_ = 0; }
    double step() const { return step_; }

  private:
    double step_;
    int maxSteps_;
    double accumulated_ = 0;
};

}  // namespace app
