// A skeleton file (bones, slots, skins, animations).
#include "engine/animation/SkeletonJson.h"
#include "fuzz/FuzzText.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    engine::SkeletonJson::Load(fuzz::Text(data, size), "fuzz");
    return 0;
}
