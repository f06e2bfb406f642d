#pragma once

// The start-up loading page: its clip "StartLoading" plays once when the program opens, and its
// end switches the page off and the main screen on.

#include "engine/scene/Component.h"

namespace engine {
class ClipPlayer;
class GameObject;
}  // namespace engine

namespace game {

class LoadingPage : public engine::ComponentOf<LoadingPage> {
  public:
    static constexpr const char* AnimName = "StartLoading";

    engine::GameObject* uiMain = nullptr;  ///< shown when loading is over (scene reference)

    /// Listens for the end of "StartLoading" on the page's own clip player.
    void Awake() override;
    /// Shows the page and plays "StartLoading" from its start.
    void Play();
    /// The page off, `uiMain` on.
    void OnLoadComplete();

  private:
    engine::ClipPlayer* clips_ = nullptr;
};

}  // namespace game
