// The item catalogue.
#include "fuzz/FuzzText.h"
#include "game/equipment/ItemCatalogue.h"

// What Read returns is ignored; only getting through it matters.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    game::ItemCatalogue::Read("fuzz", fuzz::Text(data, size));
    return 0;
}
