/*
 * Connects the settings buttons to stored values and keeps the pictures, bars and labels in line
 * with them. Awake registers the listeners, and OnEnable reloads what is shown each time the panel
 * is enabled. Sound and music changes go through two shared helpers, Flip and Change, which read
 * the value from GameManager, store the new one, pass it to AudioManager if there is one, and
 * return it for display. Input switches instead change the shared InputSettings object and save it
 * to the key-value store.
 */
#include "game/ui/SettingManager.h"

#include <algorithm>
#include <string>
#include <utility>

#include "engine/core/Log.h"
#include "engine/storage/KeyValueStore.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/input/InputSettings.h"
#include "game/progress/GameManager.h"
#include "game/ui/AudioManager.h"

namespace game {

void SettingManager::Awake() {
    const std::pair<engine::Button*, void (SettingManager::*)()> toggles[] = {
        {soundBtn, &SettingManager::ChangeSound},
        {musicBtn, &SettingManager::ChangeMusic},
        {quickInputBtn, &SettingManager::ChangeQuickInput},
        {touchButtonsBtn, &SettingManager::ChangeTouchButtons}};
    // Each listener copies the member pointer, because the table is local and gone once Awake
    // returns. Buttons missing from the scene are skipped.
    for (const auto& toggle : toggles)
        if (toggle.first != nullptr)
            toggle.first->AddListener([this, change = toggle.second] { (this->*change)(); });
    struct Step {
        engine::Button* button;
        void (SettingManager::*change)(int32_t);
        int32_t delta;
    };
    // One listener body serves all four volume buttons: the row supplies the method and the signed
    // step, so the down buttons pass -10 and the up buttons 10.
    const Step steps[] = {{effectDownBtn, &SettingManager::ChangeEffectVolume, -kVolumeStep},
                          {effectUpBtn, &SettingManager::ChangeEffectVolume, kVolumeStep},
                          {musicDownBtn, &SettingManager::ChangeMusicVolume, -kVolumeStep},
                          {musicUpBtn, &SettingManager::ChangeMusicVolume, kVolumeStep}};
    for (const Step& step : steps)
        if (step.button != nullptr)
            step.button->AddListener([this, step] { (this->*step.change)(step.delta); });
}

void SettingManager::OnEnable() {
    GameManager* progress = GameManager::ins;
    // Without a GameManager the whole panel, input switches included, keeps the pictures it had.
    if (progress == nullptr) return;
    SetSound(progress->GetSound());
    SetMusic(progress->GetMusicVolume());
    ShowVolume(effectVolumeBar, effectVolumeTxt, progress->GetEffectVolumePercent());
    ShowVolume(musicVolumeBar, musicVolumeTxt, progress->GetMusicVolumePercent());
    ShowSwitch(quickInputIm, InputSettings::Current().quickInput);
    ShowSwitch(touchButtonsIm, InputSettings::Current().touchLayout == TouchLayout::Buttons);
}

void SettingManager::SetSound(int32_t sound) {
    // Only 1 counts as on. ChangeValue follows the same rule, so a stored value other than 1 shows
    // as off and flips to 1.
    ShowSwitch(soundIm, sound == 1);
}

void SettingManager::SetMusic(int32_t music) {
    ShowSwitch(musicIm, music == 1);
}

void SettingManager::ShowSwitch(engine::Image* picture, bool on) const {
    if (picture != nullptr) picture->sprite = on ? checkIm : unCheckIm;
}

namespace {

/// Where one switch is stored and applied.
struct Toggle {
    // Member pointers let one Flip serve both switches; a further switch needs only another
    // constant with its getter, setter and audio call.
    int32_t (GameManager::*get)();
    void (GameManager::*set)(int32_t);
    void (AudioManager::*apply)(int32_t);
};

constexpr Toggle kSoundSwitch{&GameManager::GetSound, &GameManager::SetSound, &AudioManager::SetSoundAudio};
// GetMusicVolume reads the on/off switch here, not a level; the music percent has its own getter,
// used in kMusic.
constexpr Toggle kMusicSwitch{&GameManager::GetMusicVolume, &GameManager::SetMusic, &AudioManager::SetMusic};

/// The switch flipped, stored and applied; its new value.
int32_t Flip(const Toggle& toggle) {
    // Dereferenced without a check, so callers must test GameManager::ins first, as ChangeSound
    // and ChangeMusic do.
    GameManager& progress = *GameManager::ins;
    const int32_t now = SettingManager::ChangeValue((progress.*toggle.get)());
    (progress.*toggle.set)(now);
    // The value is already stored by now, so a missing audio manager loses only the immediate
    // effect.
    if (AudioManager::instance != nullptr) (AudioManager::instance->*toggle.apply)(now);
    return now;
}

/// Where one volume is stored, applied and shown.
struct Volume {
    int32_t (GameManager::*get)();
    void (GameManager::*set)(int32_t);
    void (AudioManager::*apply)(float);
};

constexpr Volume kEffects{&GameManager::GetEffectVolumePercent, &GameManager::SetEffectVolumePercent,
                          &AudioManager::SetEffectVolume};
constexpr Volume kMusic{&GameManager::GetMusicVolumePercent, &GameManager::SetMusicVolumePercent,
                        &AudioManager::SetMusicVolume};

/// The volume moved by `delta`, stored and applied; its new percent.
int32_t Change(const Volume& volume, int32_t delta) {
    GameManager& progress = *GameManager::ins;
    // Clamping happens before storing, so 95 plus 10 is kept as 100, and a press at 0 going down
    // stays at 0.
    const int32_t now = std::clamp((progress.*volume.get)() + delta, 0, 100);
    (progress.*volume.set)(now);
    // The store holds whole percent while the audio manager takes a fraction: 50 is passed as 0.5.
    if (AudioManager::instance != nullptr)
        (AudioManager::instance->*volume.apply)(static_cast<float>(now) / 100);
    return now;
}

}  // namespace

void SettingManager::ChangeSound() {
    if (GameManager::ins != nullptr) SetSound(Flip(kSoundSwitch));
}

void SettingManager::ChangeMusic() {
    if (GameManager::ins != nullptr) SetMusic(Flip(kMusicSwitch));
}

void SettingManager::ChangeEffectVolume(int32_t delta) {
    // Change returns the clamped percent, so the bar and label show what was stored rather than
    // what was asked for.
    if (GameManager::ins != nullptr) ShowVolume(effectVolumeBar, effectVolumeTxt, Change(kEffects, delta));
}

void SettingManager::ChangeMusicVolume(int32_t delta) {
    if (GameManager::ins != nullptr) ShowVolume(musicVolumeBar, musicVolumeTxt, Change(kMusic, delta));
}

void SettingManager::ChangeQuickInput() {
    // A reference to the shared settings, so the flip is in force before the save and remains if
    // the save fails.
    InputSettings& settings = InputSettings::Current();
    settings.quickInput = !settings.quickInput;
    KeepInputSettings();
    ShowSwitch(quickInputIm, settings.quickInput);
}

void SettingManager::ChangeTouchButtons() {
    InputSettings& settings = InputSettings::Current();
    // Any layout other than Buttons switches to Buttons; only Buttons goes back to Stick. The flag
    // then also drives the picture.
    const bool buttons = settings.touchLayout != TouchLayout::Buttons;
    settings.touchLayout = buttons ? TouchLayout::Buttons : TouchLayout::Stick;
    KeepInputSettings();
    ShowSwitch(touchButtonsIm, buttons);
}

void SettingManager::KeepInputSettings() const {
    if (!InputSettings::Current().Save(engine::KeyValueStore::Shared()))
        engine::Log::Warning("settings: the input settings could not be kept; they hold for this run only");
}

void SettingManager::ShowVolume(engine::Image* bar, engine::Text* label, int32_t percent) {
    // The fill is a fraction, so 70 percent fills 0.7 of the bar while the label reads "70%". Bar
    // and label are checked separately, so either can be absent.
    if (bar != nullptr) bar->SetFillAmount(static_cast<float>(percent) / 100);
    if (label != nullptr) label->text = std::to_string(percent) + "%";
}

}  // namespace game
