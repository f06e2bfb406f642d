#pragma once

// The pictures and sounds other files name: each weapon skin's and catalogue entry's icon, the
// rarity frames, and every sound clip of the clip list; the picture and sound folders' other
// files are read too.

#include <vector>

#include "game/core/ClipInfor.h"
#include "game/core/GameConfig.h"
#include "game/equipment/ItemData.h"

namespace game {

struct ContentCheck;

/// Reads every icon and frame `config` and `items` name and every shape file in their folders.
void CheckPictureContent(const GameConfig& config, const ItemData& items, ContentCheck& check);

/// Reads the header of every sound `clips` names and of every other sound in the sound folder.
void CheckSoundContent(const std::vector<ClipInfor>& clips, ContentCheck& check);

}  // namespace game
