#pragma once

// The notes shipped beside the skeletons: file layout, bones and the colliders that follow them,
// hit points per weapon skin, and the timing of every move, all measured on the content itself.

#include <string>

namespace fightergen {

/// Markdown text of assets/Skeletons/README.md.
std::string FighterNotes();

}  // namespace fightergen
