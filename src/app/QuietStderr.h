#pragma once

namespace app {

/// Silences the process's stderr while it lives. Opening SDL's video and audio probes several
/// backends, and their libraries print a stack of messages for each one missing; SDL's own error
/// text says what matters, in one line we log ourselves.
class QuietStderr {
  public:
    QuietStderr();
    ~QuietStderr();
    QuietStderr(const QuietStderr&) = delete;
    QuietStderr& operator=(const QuietStderr&) = delete;

  private:
    int saved_ = -1;
};

}  // namespace app
