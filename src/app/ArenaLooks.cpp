/*
 * Turns the arena table's JSON into looks with parsed colours and answers lookups by name. Load
 * fetches the shipped text and gives it to Read together with the names from Named. Read fills
 * `arenas` and then `colours_` in the same order, one entry for each look. Find returns a look
 * that lies inside `arenas`, and ColoursOf uses its position there as the index into `colours_`,
 * so the two lists must stay in step.
 */
#include "app/ArenaLooks.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/serialization/JsonSerializer.h"
#include "game/core/ContentFile.h"
#include "game/core/LevelFiles.h"
#include "game/modes/MultiTarget.h"

namespace app {

template <class V>
void VisitFields(HillLook& r, V& v) {
    v("parallax", r.parallax);
    v("base", r.base);
    v("height1", r.height1);
    v("wavelength1", r.wavelength1);
    v("height2", r.height2);
    v("wavelength2", r.wavelength2);
    v("colour", r.colour);
}

template <class V>
void VisitFields(ArenaLook& r, V& v) {
    v("name", r.name);
    v("sky", r.sky);
    v("sun", r.sun);
    v("sunRim", r.sunRim);
    v("sunX", r.sunX);
    v("sunY", r.sunY);
    v("sunRadius", r.sunRadius);
    v("hills", r.hills);
    v("plank", r.plank);
    v("plankAlt", r.plankAlt);
    v("ground", r.ground);
}

// Only `arenas` comes from the file; `colours_` is derived from it in Read, and `warned_` fills
// during lookups.
template <class V>
void VisitFields(ArenaLooks& r, V& v) {
    v("arenas", r.arenas);
}

namespace {

// Bad text is reported but a colour is still returned, so the lists built from these calls keep
// one entry per colour in the file and their indices still match.
engine::Rgba Colour(const std::string& text, const std::string& path, game::ContentReport& report) {
    engine::Rgba colour{};
    if (!engine::ParseHexColour(text, colour))
        report.Error(path, "must be a colour \"#RRGGBB\", not \"" + text + "\"");
    return colour;
}

}  // namespace

ArenaLooks ArenaLooks::Read(std::string_view file, std::string_view text,
                            const std::vector<std::string>& required, std::vector<std::string>& errors) {
    ArenaLooks looks;
    game::ContentReport report{std::string(file), errors};
    // Leaving here means no colours were parsed, so a caller has to look at `errors` before it
    // asks for a look's colours.
    if (!game::ReadStrictContent(text, looks, report)) return looks;
    if (looks.arenas.empty()) report.Error("arenas", "must name at least one arena");
    for (size_t i = 0; i < looks.arenas.size(); ++i) {
        const ArenaLook& look = looks.arenas[i];
        const std::string at = "arenas[" + std::to_string(i) + "].";
        Colours c;
        if (look.sky.empty()) report.Error(at + "sky", "must hold at least one colour");
        for (size_t k = 0; k < look.sky.size(); ++k)
            c.sky.push_back(Colour(look.sky[k], at + "sky[" + std::to_string(k) + "]", report));
        if (look.hills.empty()) report.Error(at + "hills", "must hold at least one range");
        for (size_t k = 0; k < look.hills.size(); ++k) {
            const HillLook& hill = look.hills[k];
            const std::string h = at + "hills[" + std::to_string(k) + "].";
            c.hills.push_back(Colour(hill.colour, h + "colour", report));
            // Written as a negated range so that NaN, which fails every comparison, is refused
            // too.
            if (!(hill.parallax >= 0 && hill.parallax <= 1))
                report.Error(h + "parallax", "must be within 0..1");
            // The backdrop divides by both wavelengths when it computes a ridge.
            if (!(hill.wavelength1 > 0) || !(hill.wavelength2 > 0))
                report.Error(h + "wavelength1", "both wavelengths must be above 0");
        }
        c.sun = Colour(look.sun, at + "sun", report);
        c.sunRim = Colour(look.sunRim, at + "sunRim", report);
        c.plank = Colour(look.plank, at + "plank", report);
        c.plankAlt = Colour(look.plankAlt, at + "plankAlt", report);
        c.ground = Colour(look.ground, at + "ground", report);
        if (!(look.sunRadius >= 0)) report.Error(at + "sunRadius", "must not be negative");
        // Added even when this arena had faults, since skipping one would shift the colours of
        // every later arena.
        looks.colours_.push_back(std::move(c));
    }
    for (const std::string& name : required)
        if (std::none_of(looks.arenas.begin(), looks.arenas.end(),
                         [&](const ArenaLook& look) { return look.name == name; }))
            report.Error("arenas", "has no arena named \"" + name + "\"");
    return looks;
}

// The first entry of kArenas is not a name by itself but the stem for the bosses, which get it
// with 1 to kBossCount appended; the other entries are taken as they are. The list must therefore
// not be empty.
std::vector<std::string> ArenaLooks::Named() {
    const std::vector<std::string>& modes = game::MultiTarget::kArenas;
    std::vector<std::string> names(modes.begin() + 1, modes.end());
    for (int boss = 1; boss <= game::LevelFiles::kBossCount; ++boss)
        names.push_back(modes.front() + std::to_string(boss));
    return names;
}

ArenaLooks ArenaLooks::Load(std::vector<std::string>& errors) {
    constexpr std::string_view kResource = "arenas/Arenas";
    const std::string file = std::string(kResource) + ".json";
    const std::optional<std::string> text = engine::Resources::LoadText(kResource);
    // Collected apart from `errors`, which may already hold faults of other files, so that only
    // this table's are logged.
    std::vector<std::string> found;
    ArenaLooks looks;
    if (text)
        looks = Read(file, *text, Named(), found);
    else
        found.push_back(file + ": cannot be read");
    for (const std::string& error : found) engine::Log::Error(error);
    errors.insert(errors.end(), found.begin(), found.end());
    return looks;
}

// Needs at least one arena, because both fallbacks return the front one. The result refers into
// `arenas` and lasts only as long as that list is unchanged.
const ArenaLook& ArenaLooks::Find(std::string_view name) const {
    for (const ArenaLook& look : arenas)
        if (look.name == name) return look;
    if (name.empty()) return arenas.front();
    if (std::find(warned_.begin(), warned_.end(), name) == warned_.end()) {
        engine::Log::Warning("arena: no look named \"" + std::string(name) + "\"; the first one is shown");
        warned_.emplace_back(name);
    }
    return arenas.front();
}

// `look` must be an element of this table's own `arenas`, as Find returns it, and not a copy: the
// index is its distance from the first element, so the third look gives 2.
const ArenaLooks::Colours& ArenaLooks::ColoursOf(const ArenaLook& look) const {
    return colours_[static_cast<size_t>(&look - arenas.data())];
}

}  // namespace app
