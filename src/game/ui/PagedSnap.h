#pragma once

// A row of equal pages of which one shows at a time: turned to a page by code or its next and
// previous buttons, it settles there at once and tells its listeners which page it settled on.
// The previous button hides on the first page and the next button on the last.

#include <cstdint>

#include "engine/scene/Component.h"
#include "engine/ui/UiEvent.h"

namespace engine {
class Button;
class GameObject;
}  // namespace engine

namespace game {

class PagedSnap : public engine::ComponentOf<PagedSnap> {
  public:
    engine::GameObject* content = nullptr;  ///< holds the pages side by side (scene reference)
    int32_t pageCount = 0;
    float pageWidth = 0;  ///< canvas pixels from one page to the next
    engine::Button* nextBtn = nullptr;
    engine::Button* prevBtn = nullptr;
    /// The page settled on; listeners are not copied with the component.
    engine::UiEvent<int32_t> onPageSelected;

    void Start() override;
    /// Turns to `page` (clamped to the pages there are), shows the buttons that lead somewhere
    /// from it and tells the listeners. The keys' focus on a button that hides goes to the other.
    void GoToScreen(int32_t page);
    int32_t CurrentPage() const { return page_; }
    void NextScreen() { GoToScreen(page_ + 1); }
    void PreviousScreen() { GoToScreen(page_ - 1); }

  private:
    void ShowButtons();
    int32_t page_ = 0;
};

}  // namespace game
