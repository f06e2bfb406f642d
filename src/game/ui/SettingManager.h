#pragma once

// The settings panel: the sound and music switches ("Sound", "Music" in the progress store)
// shown as a checked or unchecked picture, and the effect and music volumes in steps of ten
// percent, each stored at once and handed to the `AudioManager`; and the input switches (quick
// input, touch buttons), stored at once in `InputSettings` and used from the next fight.

#include <cstdint>
#include <string>

#include "engine/scene/Component.h"

namespace engine {
class Button;
class Image;
class Text;
}  // namespace engine

namespace game {

class SettingManager : public engine::ComponentOf<SettingManager> {
  public:
    /// Percent points one press of a volume button moves.
    static constexpr int32_t kVolumeStep = 10;

    // Scene references.
    engine::Button* soundBtn = nullptr;
    engine::Button* musicBtn = nullptr;
    engine::Image* soundIm = nullptr;
    engine::Image* musicIm = nullptr;
    std::string checkIm = "switchOn";     ///< sprite of a switch that is on
    std::string unCheckIm = "switchOff";  ///< sprite of a switch that is off
    /// The volumes: a bar whose fill shows the percent, its text, and the buttons that lower and
    /// raise it.
    engine::Image* effectVolumeBar = nullptr;
    engine::Image* musicVolumeBar = nullptr;
    engine::Text* effectVolumeTxt = nullptr;
    engine::Text* musicVolumeTxt = nullptr;
    engine::Button* effectDownBtn = nullptr;
    engine::Button* effectUpBtn = nullptr;
    engine::Button* musicDownBtn = nullptr;
    engine::Button* musicUpBtn = nullptr;
    engine::Button* quickInputBtn = nullptr;
    engine::Image* quickInputIm = nullptr;
    engine::Button* touchButtonsBtn = nullptr;
    engine::Image* touchButtonsIm = nullptr;

    /// Wires the buttons to the operations below.
    void Awake() override;
    /// Shows the stored switches and volumes.
    void OnEnable() override;

    void SetSound(int32_t sound);
    void SetMusic(int32_t music);
    /// Flips "Sound": stores it, tells the audio manager, shows it.
    void ChangeSound();
    /// Flips "Music": stores it, tells the audio manager (which starts or stops the menu music), shows it.
    void ChangeMusic();
    /// 0 for 1, else 1.
    static int32_t ChangeValue(int32_t value) { return value == 1 ? 0 : 1; }
    /// Moves the effect or music volume by `delta` percent points (kept within 0..100): stored,
    /// handed to the audio manager and shown.
    void ChangeEffectVolume(int32_t delta);
    void ChangeMusicVolume(int32_t delta);
    /// Flips quick input: kept in the shared store and in `InputSettings::Current()`, shown.
    void ChangeQuickInput();
    /// Flips the touch layout between the stick and the touch buttons, kept the same way.
    void ChangeTouchButtons();

  private:
    void KeepInputSettings() const;
    void ShowSwitch(engine::Image* picture, bool on) const;
    void ShowVolume(engine::Image* bar, engine::Text* label, int32_t percent);
};

}  // namespace game
