#pragma once

// Where a simulated match keeps its progress: the folder given with `--data DIR`, where it pays
// and records as the window does, or else a fresh temporary folder of its own, removed afterwards,
// so the player's own progress is never touched.

#include <optional>
#include <string>

namespace app {

class SimulatedProgress {
  public:
    /// Points the game's data folder (and its store) at `dataFolder`, or at a new temporary
    /// folder when there is none, for as long as this object lives.
    explicit SimulatedProgress(const std::optional<std::string>& dataFolder);
    ~SimulatedProgress();
    SimulatedProgress(const SimulatedProgress&) = delete;
    SimulatedProgress& operator=(const SimulatedProgress&) = delete;

    /// The data folder in use; empty when no temporary folder could be made (nothing may run).
    const std::string& folder() const { return folder_; }

  private:
    std::string folder_;
    bool temporary_ = false;
    bool switched_ = false;                // the data folder was another before
    std::optional<std::string> previous_;  // the data folder setting this replaced
};

}  // namespace app
