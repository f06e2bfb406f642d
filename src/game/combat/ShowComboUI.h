#pragma once

// The fight's combo and critical labels: each side's running combo count and a critical-hit label,
// shown by the interface's clips when the hit resolution posts `OnShowCombo` and `OnShowCritical`.

#include <any>
#include <string_view>

#include "engine/scene/Component.h"
#include "game/core/Enums.h"
#include "game/core/TempData.h"

namespace engine {
class ClipPlayer;
class Image;
class Text;
}  // namespace engine

namespace game {

class ShowComboUI : public engine::ComponentOf<ShowComboUI> {
  public:
    static constexpr std::string_view pCrit = "ShowComboCount";     ///< the player's critical label
    static constexpr std::string_view eCrit = "ShowEnemyCount";     ///< the opponent's critical label
    static constexpr std::string_view newCombo = "ShowNewCombo";    ///< a count that was not on screen
    static constexpr std::string_view addCombo = "ShowEnemyCombo";  ///< a count already on screen

    /// Labels and images, set with the interface (not owned).
    engine::Text* playerComboTxt = nullptr;
    engine::Text* playerCritTxt = nullptr;
    engine::Text* enemyComboTxt = nullptr;
    engine::Text* enemyCritTxt = nullptr;
    engine::Text* playerHitsTxt = nullptr;  ///< "HIT" or "HITS" after the count (optional)
    engine::Text* enemyHitsTxt = nullptr;
    engine::Image* playerHitIm = nullptr;
    engine::Image* enemyHitIm = nullptr;
    /// Clip players found at Start on the objects of the images and critical texts.
    engine::ClipPlayer* pComboAnim = nullptr;
    engine::ClipPlayer* pCritAnim = nullptr;
    engine::ClipPlayer* eComboAnim = nullptr;
    engine::ClipPlayer* eCritAnim = nullptr;

    /// Registers for `OnShowCombo` and `OnShowCritical`; finds the four clip players.
    void Start() override;

    /// Shows the attacker's combo count (payload `TempData`).
    void OnShowCombo(const TempData& data);
    /// Shows the attacker's critical label (payload `CharacterType`); a value outside the
    /// enumeration is logged and shows nothing.
    void OnShowCritical(const CharacterType& type);
};

}  // namespace game
