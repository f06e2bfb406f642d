#pragma once

// One entry of the audio manager's clip list.

#include <string>

#include "game/core/Enums.h"

namespace game {

struct ClipInfor {
    SoundType soundType = SoundType::effect;
    AudioType type = AudioType::BtnClick;
    std::string clip;  ///< resource path of the sound file ("sounds/BladeAtk.wav")
    float volume = 0;  ///< 0 to 1
};

template <class V>
void VisitFields(ClipInfor& r, V& v) {
    v("soundType", r.soundType);
    v("type", r.type);
    v("clip", r.clip);
    v("volume", r.volume);
}

}  // namespace game
