// A state machine file.
#include "engine/animation/StateMachineAsset.h"
#include "fuzz/FuzzText.h"

// The loaded result is discarded, so refused text also returns 0.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    engine::StateMachineAsset::Load(fuzz::Text(data, size), "fuzz");
    return 0;
}
