// Checks a screenshot of a running fight (a BMP written by `clashborn --screenshot`): it is not
// blank, both health bars are filled in the top band, and both fighters stand in the arena, the
// player left of the opponent, each found by its side's marker colour with a many-coloured
// figure below it.
//
// Usage: shotcheck FILE.bmp. Prints one line per check; exits 0 when all pass, 1 otherwise.

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <iterator>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace {

struct Rgb {
    std::uint8_t r = 0, g = 0, b = 0;
    bool operator==(const Rgb&) const = default;
    std::uint32_t Packed() const { return (std::uint32_t{r} << 16) | (std::uint32_t{g} << 8) | b; }
};

struct Picture {
    int width = 0, height = 0;
    std::vector<Rgb> pixels;  // top row first
    Rgb At(int x, int y) const {
        return pixels[static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(x)];
    }
};

std::uint32_t Read(const std::vector<unsigned char>& b, size_t at, int bytes) {
    std::uint32_t v = 0;
    for (int i = bytes - 1; i >= 0; --i) v = (v << 8) | b[at + static_cast<size_t>(i)];
    return v;
}

int Shift(std::uint32_t mask) {
    int s = 0;
    while (mask != 0 && (mask & 1u) == 0) {
        mask >>= 1;
        ++s;
    }
    return s;
}

/// Uncompressed 24-bit or 32-bit BMP files (with or without channel masks).
std::optional<Picture> LoadBmp(const std::string& path, std::string& error) {
    std::ifstream in(path, std::ios::binary);
    const std::vector<unsigned char> b((std::istreambuf_iterator<char>(in)),
                                       std::istreambuf_iterator<char>());
    if (b.size() < 54 || b[0] != 'B' || b[1] != 'M') {
        error = "not a BMP file";
        return std::nullopt;
    }
    const size_t offset = Read(b, 10, 4), header = Read(b, 14, 4);
    const auto width = static_cast<std::int32_t>(Read(b, 18, 4)),
               rawHeight = static_cast<std::int32_t>(Read(b, 22, 4));
    const int bpp = static_cast<int>(Read(b, 28, 2));
    const std::uint32_t compression = Read(b, 30, 4);
    if ((bpp != 24 && bpp != 32) || (compression != 0 && compression != 3) || width <= 0 || rawHeight == 0) {
        error = "unsupported BMP (" + std::to_string(bpp) + " bits, compression " +
                std::to_string(compression) + ")";
        return std::nullopt;
    }
    std::uint32_t masks[3] = {0xff0000, 0x00ff00, 0x0000ff};
    if (compression == 3) {
        const size_t at = header >= 52 ? 54 : 14 + header;
        for (int i = 0; i < 3; ++i) masks[i] = Read(b, at + 4 * static_cast<size_t>(i), 4);
    }
    Picture p;
    p.width = width;
    p.height = rawHeight < 0 ? -rawHeight : rawHeight;
    const size_t stride = (static_cast<size_t>(width) * static_cast<size_t>(bpp / 8) + 3) / 4 * 4;
    if (offset + stride * static_cast<size_t>(p.height) > b.size()) {
        error = "BMP file is cut short";
        return std::nullopt;
    }
    p.pixels.resize(static_cast<size_t>(width) * static_cast<size_t>(p.height));
    for (int y = 0; y < p.height; ++y) {
        const int row = rawHeight < 0 ? y : p.height - 1 - y;
        for (int x = 0; x < width; ++x) {
            const std::uint32_t v = Read(
                b, offset + static_cast<size_t>(row) * stride + static_cast<size_t>(x * bpp / 8), bpp / 8);
            auto channel = [v](std::uint32_t mask) {
                return static_cast<std::uint8_t>((v & mask) >> Shift(mask));
            };
            p.pixels[static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(x)] = {
                channel(masks[0]), channel(masks[1]), channel(masks[2])};
        }
    }
    return p;
}

bool Near(Rgb a, Rgb b) {
    auto d = [](int x, int y) { return x > y ? x - y : y - x; };
    return d(a.r, b.r) + d(a.g, b.g) + d(a.b, b.b) <= 24;
}

struct Box {
    int x0, y0, x1, y1;  // x1, y1 exclusive
};

int Count(const Picture& p, const Box& box, Rgb colour) {
    int n = 0;
    for (int y = box.y0; y < box.y1; ++y)
        for (int x = box.x0; x < box.x1; ++x) n += Near(p.At(x, y), colour);
    return n;
}

/// The centre of the pixels of `colour` in `box`, if there are at least `least` of them.
std::optional<std::pair<int, int>> Find(const Picture& p, const Box& box, Rgb colour, int least) {
    long sx = 0, sy = 0, n = 0;
    for (int y = box.y0; y < box.y1; ++y)
        for (int x = box.x0; x < box.x1; ++x)
            if (Near(p.At(x, y), colour)) {
                sx += x;
                sy += y;
                ++n;
            }
    if (n < least) return std::nullopt;
    return std::pair{static_cast<int>(sx / n), static_cast<int>(sy / n)};
}

int Colours(const Picture& p, const Box& box) {
    std::set<std::uint32_t> seen;
    for (int y = box.y0; y < box.y1; ++y)
        for (int x = box.x0; x < box.x1; ++x) seen.insert(p.At(x, y).Packed());
    return static_cast<int>(seen.size());
}

// The colours the fight is drawn in: the side markers over the fighters and the bars' fill.
constexpr Rgb kPlayerMarker{0x3b, 0x82, 0xf6};
constexpr Rgb kOpponentMarker{0xef, 0x44, 0x44};
constexpr Rgb kBarFill{217, 51, 51};

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: shotcheck FILE.bmp\n";
        return 2;
    }
    std::string error;
    const std::optional<Picture> shot = LoadBmp(argv[1], error);
    if (!shot) {
        std::cerr << "shotcheck: " << argv[1] << ": " << error << "\n";
        return 1;
    }
    const Picture& p = *shot;
    const int w = p.width, h = p.height;
    bool ok = true;
    auto check = [&ok](bool passed, const std::string& what) {
        std::cout << (passed ? "ok:   " : "FAIL: ") << what << "\n";
        ok = ok && passed;
    };

    const int colours = Colours(p, {0, 0, w, h});
    check(colours >= 40, "not blank (" + std::to_string(colours) + " colours)");

    const Box topLeft{0, 0, w / 2, h / 6}, topRight{w / 2, 0, w, h / 6};
    const int minBar = w * h / 1000;
    check(Count(p, topLeft, kBarFill) >= minBar, "the player's health bar is filled, top left");
    check(Count(p, topRight, kBarFill) >= minBar, "the opponent's health bar is filled, top right");

    // Fighters stand in the arena between the bars' band and the floor, the player on the left
    // of the opponent (as they start).
    const Box arena{0, h / 5, w, h * 9 / 10};
    const Rgb markers[2] = {kPlayerMarker, kOpponentMarker};
    const char* names[2] = {"player", "opponent"};
    std::optional<std::pair<int, int>> found[2];
    for (int side = 0; side < 2; ++side) {
        found[side] = Find(p, arena, markers[side], w * h / 20000);
        check(found[side].has_value(), std::string("the ") + names[side] + "'s marker shows in the arena");
        if (!found[side]) continue;
        // Under the marker, the figure: many colours where the backdrop has a handful.
        const auto [x, y] = *found[side];
        const Box figure{std::max(0, x - w / 25), y + h / 50, std::min(w, x + w / 25),
                         std::min(h, y + h / 4)};
        const int figureColours = Colours(p, figure);
        check(figureColours >= 12, std::string("the ") + names[side] + " stands under its marker (" +
                                       std::to_string(figureColours) + " colours)");
    }
    if (found[0] && found[1])
        check(found[0]->first < found[1]->first, "the player stands left of the opponent");
    return ok ? 0 : 1;
}
