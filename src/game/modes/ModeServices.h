#pragma once

// The hooks through which the fight's orchestrator, sequencers and camera reach parts of the game
// that live outside the fight: screen navigation, music and the ads service. The scene that builds
// the fight fills `ModeServices::ins`; an empty hook is skipped, so tests fill only what they watch.

#include <functional>

namespace game {

struct ModeServices {
    /// The hooks in use (set by the scene that runs fights, and by tests).
    static inline ModeServices* ins = nullptr;

    std::function<void()> ShowPlayUI;       ///< screens: the fight screen replaces the home page
    std::function<void()> ShowHomePage;     ///< screens: back to the home page
    std::function<void()> PlayMusicIngame;  ///< audio: the fight's music
    std::function<void()> PlayMusic;        ///< audio: the menu music
    std::function<void()> ShowFull;         ///< ads: a full-screen advertisement, if one is due
    std::function<bool()> IsShowBannerNow;  ///< ads: a banner should show now
    std::function<void()> ShowBanner;       ///< ads: show the banner
    std::function<void()> HideBanner;       ///< ads: hide the banner

    /// Runs `hook` of the installed services when both exist.
    template <class Hook>
    static void Call(Hook ModeServices::*hook) {
        if (ins != nullptr && ins->*hook) (ins->*hook)();
    }
};

}  // namespace game
