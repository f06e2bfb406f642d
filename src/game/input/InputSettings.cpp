/*
 * Reads and writes the two input switches as 0 or 1 in the key-value store. Load returns a fresh
 * value and leaves Current untouched, so the caller assigns it to put it in use.
 */
#include "game/input/InputSettings.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/storage/KeyValueStore.h"

namespace game {
namespace {

/// The switch kept under `key`: 0 or 1; anything else keeps `fallback`, with a log line.
bool LoadSwitch(engine::KeyValueStore& store, const char* key, bool fallback) {
    if (!store.HasKey(key)) return fallback;
    // The -1 given as default fails the 0-or-1 test below, so it ends in the warning and the
    // fallback.
    const int value = store.GetInt(key, -1);
    if (value == 0 || value == 1) return value == 1;
    engine::Log::Warning(std::string("controls: \"") + key + "\" holds " + std::to_string(value) +
                         ", neither 0 nor 1; the default stays");
    return fallback;
}

}  // namespace

InputSettings InputSettings::Load(engine::KeyValueStore& store) {
    InputSettings settings;
    settings.quickInput = LoadSwitch(store, kQuickInputKey, settings.quickInput);
    settings.touchLayout = LoadSwitch(store, kTouchLayoutKey, settings.touchLayout == TouchLayout::Buttons)
                               ? TouchLayout::Buttons
                               : TouchLayout::Stick;
    return settings;
}

bool InputSettings::Save(engine::KeyValueStore& store) const {
    return store.Transaction([this, &store] {
        const bool quick = store.SetInt(kQuickInputKey, quickInput ? 1 : 0);
        // The write stands before `&& quick`, so it is tried even when the first one failed.
        return store.SetInt(kTouchLayoutKey, touchLayout == TouchLayout::Buttons ? 1 : 0) && quick;
    });
}

InputSettings& InputSettings::Current() {
    static InputSettings current;
    return current;
}

}  // namespace game
