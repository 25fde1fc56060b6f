// Move notation and every window title, as pure functions of the engine's state. Needs no
// window: built apart from the drawing, so tests of the files and the engine can read titles.
#pragma once

#include <cstdint>
#include <string>

#include "tirvo/rules/game.h"

namespace tirvo::view {

// The program's own fixed titles, each the answer to a key or a file's outcome; the engine
// raises the others (rules::Title).
enum class Notice {
  MadeBy,
  Load,
  Save,
  Help,
  AudioOn,
  AudioOff,
  LoadFailed,
  SaveFailed,
  SgfExport,
  SgfExportFailed,
  SgfImport,
  SgfImportFailed,
  NumbersAll,
  NumbersLast10,
  NumbersNone,
  GhostOn,
  GhostOff
};

// The move of step STP: "Pass", or the column's letter (no letter skipped) and the row counted
// from the bottom ("D16"). "" for a step outside 1..MAXSTEP.
std::string XY2STR(const rules::Game& game, int32_t STP);

// "GO(" STEP middle XY2STR(stp) " <" SC[1] ":" SC[2] "(" SC[3] ")>", e.g. "GO(1) - D16 <361:0(0)>".
std::string statusTitle(const rules::Game& game, rules::Middle middle, int32_t stp);

// An engine's fixed title: "GO - New", "GO - Size " with BDSZ, "GO - History full".
std::string fixedTitle(const rules::Game& game, rules::Title title);

// A fixed title of the program's own, e.g. "GO - Load failed".
std::string fixedTitle(Notice notice);

}  // namespace tirvo::view
