#pragma once

// The hooks through which the fight's orchestrator, sequencers and camera reach parts of the game
// that live outside the fight: screen navigation, music and the ads service. The scene that builds
// the fight fills `ModeServices::ins`; an empty hook is skipped, so tests fill only what they watch.

#include <functional>

#include "game/modes/FightRequest.h"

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
    /// The screens ask for a new fight: true when the front-end starts it itself, in a scene of
    /// its own, so the fight does not depend on the fights played before it and its replay plays
    /// back exactly.
    std::function<bool(const FightRequest& request)> StartFight;

    /// True when the installed services took the fight `request` asks for over (`StartFight`);
    /// the screen asking then does nothing more.
    static bool FightStartedElsewhere(const FightRequest& request) {
        return ins != nullptr && ins->StartFight && ins->StartFight(request);
    }

    /// Runs `hook` of the installed services when both exist.
    template <class Hook>
    static void Call(Hook ModeServices::*hook) {
        if (ins != nullptr && ins->*hook) (ins->*hook)();
    }
};

}  // namespace game
