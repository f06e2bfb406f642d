/*
 * Turns frame times into whole logic steps, carrying the unspent remainder in `accumulated_` to
 * the next call.
 */
#include "app/FixedStepper.h"

#include <cmath>

namespace app {

int FixedStepper::Advance(double elapsed) {
    if (!std::isfinite(elapsed) || elapsed < 0) elapsed = 0;
    constexpr double kSnap = 0.0005;
    const double whole = std::round(elapsed / step_);
    if (whole >= 1 && std::fabs(elapsed - whole * step_) < kSnap) elapsed = whole * step_;
    accumulated_ += elapsed;
    // The 1e-9 lets a sum a rounding error short of a step still count; the remainder may then dip
    // below zero, hence the clamp.
    int steps = static_cast<int>(std::floor(accumulated_ / step_ + 1e-9));
    accumulated_ -= steps * step_;
    if (accumulated_ < 0) accumulated_ = 0;
    if (steps > maxSteps_) {
        steps = maxSteps_;
        accumulated_ = 0;
    }
    return steps;
}

}  // namespace app
