/*
 * Holds the palette and build of each fighter as a compact table and turns it into Look values on
 * first use. Looks walks the rows in table order, unpacks each packed colour through Hex and adds
 * a headband only where the row has one. The order of the rows is the order callers see, so the
 * player has to stay first.
 */
#include "Looks.h"

namespace fightergen {
namespace {

// Takes 0xRRGGBB apart: 0xE8B98E gives r 232, g 185 and b 142. The shift binds tighter than the
// mask, so the middle term is (rgb >> 8) & 0xFF.
constexpr Colour Hex(unsigned rgb) {
    return {static_cast<std::uint8_t>(rgb >> 16), static_cast<std::uint8_t>(rgb >> 8 & 0xFF),
            static_cast<std::uint8_t>(rgb & 0xFF)};
}

// Rows are filled by position, so a new field must go into every row at the same place.
struct Row {
    const char* file;
    const char* name;
    unsigned skin, hair, jacket, sleeve, trim, belt, pants, shoes;
    // Signed, because 0 is a valid colour (black) and could not also mean none.
    int headband;  // -1 for none
    // Widths and head size only: every fighter has the player's height and reach. A few centimetres
    // of either decided more fights than the level did, and differently for each weapon family (a
    // beginner won 91 % against a tall opponent and 46 % against a short one of the same stats).
    float girth, headSize;
};

// Bare feet show the skin colour: such rows repeat it as the shoe colour.
constexpr Row kRows[] = {
    {"player", "Blue Gi", 0xE8B98E, 0x1E1A1A, 0x2C5BC7, 0x2C5BC7, 0xF4F6FA, 0x15151C, 0xF2F4F8, 0xE8B98E,
     0xF4F6FA, 1, 1},
    {"enemy0", "Crimson Brawler", 0xC68B59, 0x3B2414, 0xB3261E, 0xB3261E, 0x2A2A2A, 0xE6C34A, 0x2A2A2A,
     0x2A2A2A, -1, 1.1f, 1},
    {"enemy1", "Forest Ronin", 0xF0C8A0, 0x5A3A1A, 0x3E6B2F, 0x3E6B2F, 0xC9B037, 0x2B1D0E, 0x6B5A3A, 0x2B1D0E,
     0xC9B037, 0.95f, 1},
    {"enemy2", "Sand Nomad", 0xA8703F, 0x1A1410, 0xD8B46A, 0xD8B46A, 0x8A5A2B, 0x6B1F1F, 0x8A5A2B, 0xA8703F,
     0xF2E6C8, 0.92f, 0.96f},
    {"enemy3", "Night Shade", 0xE6C1A1, 0x0E0E12, 0x23202E, 0x23202E, 0x8E2BD1, 0x8E2BD1, 0x23202E, 0x23202E,
     0x8E2BD1, 0.9f, 0.98f},
    {"enemy4", "Ice Monk", 0xF4D6BE, 0xD9D9D9, 0xBFE3F2, 0xBFE3F2, 0xFFFFFF, 0xFFFFFF, 0x5C8FB0, 0xF4D6BE, -1,
     1.05f, 1.04f},
    {"enemy5", "Ember Fist", 0x8D5524, 0x1A0F0A, 0xE86A1C, 0x8D5524, 0xFFD23F, 0xFFD23F, 0x3A1F14, 0x8D5524,
     0xE82C1C, 1.08f, 1},
    {"enemy6", "Jade Serpent", 0xEDC7A5, 0x2B2B2B, 0x1F8A70, 0x1F8A70, 0xE7D27C, 0xE7D27C, 0x0F3D33, 0x0F3D33,
     -1, 0.92f, 1},
    {"enemy7", "Iron Warden", 0xD19C74, 0x4A3728, 0x6E7378, 0x6E7378, 0xA33B20, 0xA33B20, 0x34383C, 0x202226,
     0x34383C, 1.14f, 1.02f},
    {"enemy8", "Rose Blade", 0xF6D5C0, 0x7A2E12, 0xD94F8A, 0xD94F8A, 0xFFFFFF, 0x5C1A3A, 0xFFFFFF, 0xF6D5C0,
     0xFFFFFF, 0.9f, 1.02f},
    {"enemy9", "Storm Caller", 0x6B4226, 0x111111, 0x2E3F7F, 0x2E3F7F, 0xFFD700, 0xFFD700, 0xC9CCD6, 0x6B4226,
     0xFFD700, 1, 0.98f},
    {"enemy10", "Bone Reaper", 0xBFA58A, 0xECECEC, 0xE9E4D4, 0x1C1C1C, 0xB22222, 0xB22222, 0x1C1C1C, 0x1C1C1C,
     -1, 0.88f, 1.06f},
    {"enemy11", "Copper Bull", 0xC08050, 0x2A1A0A, 0xA0522D, 0xC08050, 0x5B3A1E, 0x2F2F2F, 0x5B3A1E, 0xC08050,
     -1, 1.18f, 1.02f},
    {"enemy12", "Violet Wind", 0xF1C9A5, 0x141414, 0x7B4FC9, 0x7B4FC9, 0xF0F0F0, 0xF0F0F0, 0x2D1B4E, 0xF1C9A5,
     0xF0F0F0, 0.94f, 1},
    {"enemy13", "Gold Lion", 0xB5794A, 0x6B3A12, 0xE3B505, 0xE3B505, 0x7A1E1E, 0x1A1A1A, 0x7A1E1E, 0x1A1A1A,
     0x7A1E1E, 1.06f, 1.05f},
    {"enemy14", "Swamp Hermit", 0xD6AF8A, 0x9A9A9A, 0x5F6B2B, 0x5F6B2B, 0x9C7A3C, 0x9C7A3C, 0x3B3524,
     0xD6AF8A, -1, 0.96f, 1.04f},
    {"enemy15", "Blood Moon", 0xE0AC8A, 0x0A0A0A, 0x5E0B15, 0x5E0B15, 0xC0C0C0, 0xC0C0C0, 0x111111, 0x111111,
     0xC0C0C0, 1, 1},
    {"enemy16", "Sky Dancer", 0xF3D3B5, 0xC98A2E, 0x4FB3E8, 0xF3D3B5, 0xF5F0E1, 0x2B5F8A, 0xF5F0E1, 0xF3D3B5,
     0xF5F0E1, 0.9f, 0.98f},
    {"enemy17", "Ash Wolf", 0xA66A43, 0x2E2E2E, 0x4A4A4A, 0x4A4A4A, 0xE05A00, 0xE05A00, 0x8C8C8C, 0x2E2E2E,
     0xE05A00, 1.04f, 1},
    {"enemy18", "Coral Tide", 0xDDA77B, 0x3A2414, 0xFF7F66, 0xFF7F66, 0xF6E27F, 0xF6E27F, 0x1E5F74, 0xDDA77B,
     -1, 0.98f, 1.02f},
    {"enemy19", "Shadow Khan", 0x9E6B44, 0x000000, 0x101820, 0x101820, 0xC8102E, 0xC8102E, 0x3B2A1A, 0x101820,
     0xC8102E, 1.1f, 1.04f},
};

}  // namespace

// The list is built once, on the first call, and the reference stays valid until the program ends.
const std::vector<Look>& Looks() {
    static const std::vector<Look> looks = [] {
        std::vector<Look> all;
        for (const Row& row : kRows) {
            // The values follow the member order of Look, and eight neighbours share the type
            // Colour, so two swapped entries would still compile. The first two Build factors are
            // 1 for every row, which keeps height and reach equal.
            Look look{row.file,        row.name,        Hex(row.skin), Hex(row.hair),
                      Hex(row.jacket), Hex(row.sleeve), Hex(row.trim), Hex(row.belt),
                      Hex(row.pants),  Hex(row.shoes),  std::nullopt,  Build{1, 1, row.girth, row.headSize}};
            // The test comes before the cast, since -1 as unsigned would unpack to white.
            if (row.headband >= 0) look.headband = Hex(static_cast<unsigned>(row.headband));
            all.push_back(look);
        }
        return all;
    }();
    return looks;
}

}  // namespace fightergen
