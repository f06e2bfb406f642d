// A skeleton file (bones, slots, skins, animations, the shared files it lists), and the same text
// as a shared skin file.
#include "engine/animation/SkeletonJson.h"
#include "fuzz/FuzzText.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text = fuzz::Text(data, size);
    engine::SkeletonJson::Load(text, "fuzz");
    engine::SkeletonJson::LoadSkinFile(text, "fuzz");
    return 0;
}
