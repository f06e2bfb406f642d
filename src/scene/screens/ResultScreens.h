#pragma once

// Fills the five result screens the fight builds (campaign win and lose, boss win and lose,
// survival lose) with their award lines, stars, buttons and the component that pays and records.

#include "scene/screens/ScreenContext.h"

namespace game {

/// Names of the result screens' widgets, for tests and the focus order.
struct ResultScreenNames {
    static constexpr const char* kFirstButton = "FirstButton";        ///< double (win) or retry (lose)
    static constexpr const char* kContinueButton = "ContinueButton";  ///< continue (win) or ok (lose)
    static constexpr const char* kLines = "Lines";                    ///< the award lines' parent
};

/// Lays out the result screens of `context.fight` and adds their components; call once, after
/// the fight and the screen roots are built.
void BuildResultScreens(ScreenContext& context);

}  // namespace game
