// balanceplot: draws the campaign win rate against level for each simulated player as an SVG.
//
//   balanceplot OUT.svg NAME=LEVELS.tsv [NAME=LEVELS.tsv ...]
//
// Each table is what `clashborn --headless --career --table FILE` writes: a header line, then one
// line per level played: level (1-based), matches, wins, attempts to the first win, coins, gear.
// Each level's win rate shows as a faint dot, and a line follows the mean of five neighbouring
// levels so the curve reads through the noise of a few matches per level.

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

namespace {

// Reads each table into a Series of win rates, then writes axes, dots, smoothed lines and a legend
// as SVG text. X and Y turn levels and rates into drawing coordinates for both Axes and Plot, so
// the two always line up. The picture is built in memory and saved at the end, after every table
// used has been accepted.
constexpr int kLevels = 400;
constexpr int kLevelsPerStage = 20;
constexpr double kWidth = 1000, kHeight = 520;
// The margins leave a plot area of 780 by 420; the wide right one holds the legend.
constexpr double kLeft = 70, kRight = 150, kTop = 40, kBottom = 60;
// The number of colours is also the limit on how many series are drawn.
constexpr const char* kColours[] = {"#3b82f6", "#f59e0b", "#ef4444", "#10b981", "#8b5cf6"};

struct Series {
    std::string name;
    // Index 0 is level 1, which ReadSeries ensures by refusing gaps and repeats.
    std::vector<double> rate;  // per level played, 0..1
};

// Returns false after printing the reason; `out` may then be partly filled and should be dropped.
// A table with no rows is accepted and gives an empty series.
bool ReadSeries(const std::string& argument, Series& out) {
    // Splits at the first '=', so the file path may itself contain one, but the name may not.
    const size_t equals = argument.find('=');
    if (equals == std::string::npos || equals == 0) {
        std::cerr << "balanceplot: '" << argument.substr(0, 200) << "' is not NAME=FILE\n";
        return false;
    }
    out.name = argument.substr(0, equals);
    const std::string path = argument.substr(equals + 1);
    std::ifstream in(path);
    if (!in) {
        std::cerr << "balanceplot: cannot read " << path << "\n";
        return false;
    }
    std::string line;
    std::getline(in, line);  // header
    int lineNumber = 1;
    // Reading stops after 400 levels, and later lines are ignored.
    while (std::getline(in, line) && static_cast<int>(out.rate.size()) < kLevels) {
        ++lineNumber;
        std::istringstream fields(line);
        int level = 0, matches = 0, wins = 0;
        // Rows must come in order: after three rows only level 4 is accepted. Refusing matches <=
        // 0 also keeps the division below valid, and the bounds on wins keep the rate within 0 to
        // 1.
        if (!(fields >> level >> matches >> wins) || matches <= 0 || wins < 0 || wins > matches ||
            level != static_cast<int>(out.rate.size()) + 1) {
            std::cerr << "balanceplot: " << path << " line " << lineNumber << ": expected level "
                      << out.rate.size() + 1 << ", matches > 0 and 0 <= wins <= matches\n";
            return false;
        }
        out.rate.push_back(static_cast<double>(wins) / matches);
    }
    return true;
}

// Level 1 lands at x = 70 and level 400 at x = 850.
double X(double level) {
    return kLeft + (level - 1) / (kLevels - 1) * (kWidth - kLeft - kRight);
}

// SVG's y grows downwards, so the rate is inverted: 1 lands at y = 40 and 0 at y = 460.
double Y(double rate) {
    return kTop + (1 - rate) * (kHeight - kTop - kBottom);
}

void Axes(std::ostream& svg) {
    for (int percent = 0; percent <= 100; percent += 20) {
        const double y = Y(percent / 100.0);
        svg << "<line x1='" << kLeft << "' y1='" << y << "' x2='" << kWidth - kRight << "' y2='" << y
            << "' stroke='#d4d4d8' stroke-width='1'/>\n";
        svg << "<text x='" << kLeft - 10 << "' y='" << y + 5 << "' text-anchor='end'>" << percent
            << "%</text>\n";
    }
    for (int stage = 0; stage <= kLevels / kLevelsPerStage; stage += 2) {
        // Levels start at 1, so stage 0 is moved from 0 to 1; the marks then read 1, 40, 80 and so
        // on to 400.
        const double x = X(std::max(1, stage * kLevelsPerStage));
        svg << "<line x1='" << x << "' y1='" << kTop << "' x2='" << x << "' y2='" << kHeight - kBottom
            << "' stroke='#e4e4e7' stroke-width='1'/>\n";
        svg << "<text x='" << x << "' y='" << kHeight - kBottom + 22 << "' text-anchor='middle'>"
            << std::max(1, stage * kLevelsPerStage) << "</text>\n";
    }
    svg << "<text x='" << (kLeft + kWidth - kRight) / 2 << "' y='" << kHeight - 12
        << "' text-anchor='middle'>campaign level</text>\n";
    svg << "<text x='18' y='" << (kTop + kHeight - kBottom) / 2
        << "' text-anchor='middle' transform='rotate(-90 18 " << (kTop + kHeight - kBottom) / 2
        << ")'>win rate</text>\n";
}

void Plot(std::ostream& svg, const Series& series, const char* colour, int place) {
    const int n = static_cast<int>(series.rate.size());
    for (int i = 0; i < n; ++i)
        svg << "<circle cx='" << X(i + 1) << "' cy='" << Y(series.rate[i]) << "' r='1.6' fill='" << colour
            << "' fill-opacity='0.35'/>\n";
    svg << "<polyline fill='none' stroke='" << colour << "' stroke-width='2.5' points='";
    for (int i = 0; i < n; ++i) {
        // The window shrinks at the ends instead of reading outside the series: the first point
        // averages levels 1 to 3, and the sum is divided by the number actually added.
        const int from = std::max(0, i - 2), to = std::min(n - 1, i + 2);
        double sum = 0;
        for (int j = from; j <= to; ++j) sum += series.rate[j];
        svg << X(i + 1) << "," << Y(sum / (to - from + 1)) << " ";
    }
    svg << "'/>\n";
    // Legend rows are 26 apart, so the first two sit at y = 60 and 86.
    const double y = kTop + 20 + place * 26;
    svg << "<line x1='" << kWidth - kRight + 20 << "' y1='" << y << "' x2='" << kWidth - kRight + 50
        << "' y2='" << y << "' stroke='" << colour << "' stroke-width='3'/>\n";
    svg << "<text x='" << kWidth - kRight + 58 << "' y='" << y + 5 << "'>" << series.name << "</text>\n";
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 3) {
        std::cerr << "usage: balanceplot OUT.svg NAME=LEVELS.tsv [NAME=LEVELS.tsv ...]\n";
        return 2;
    }
    std::vector<Series> all;
    // The bound keeps kColours[i] in range below.
    for (int i = 2; i < argc && all.size() < std::size(kColours); ++i) {
        Series series;
        if (!ReadSeries(argv[i], series)) return 1;
        all.push_back(std::move(series));
    }
    std::ostringstream svg;
    svg << "<svg xmlns='http://www.w3.org/2000/svg' width='" << kWidth << "' height='" << kHeight
        << "' font-family='DejaVu Sans, sans-serif' font-size='13'>\n"
        << "<rect width='100%' height='100%' fill='#ffffff'/>\n";
    Axes(svg);
    for (size_t i = 0; i < all.size(); ++i) Plot(svg, all[i], kColours[i], static_cast<int>(i));
    svg << "</svg>\n";
    // Opened only now, so a refused table leaves an existing output file untouched.
    std::ofstream out(argv[1]);
    out << svg.str();
    // Also catches a failed open, since writing to an unopened stream sets its error state.
    if (!out) {
        std::cerr << "balanceplot: cannot write " << argv[1] << "\n";
        return 1;
    }
    return 0;
}
