/*
 * Window titles: a status line naming the step, a move and the scores, and a fixed title for each
 * Title or Notice value; a value no case names falls back to "GO".
 */
#include "tirvo/view/titles.h"

namespace tirvo::view {

using rules::Middle;
using rules::Title;

std::string XY2STR(const rules::Game& game, int32_t STP) {
  // Step 0 and steps past MAXSTEP have no recorded point, so the text is empty.
  if (STP < 1 || STP > rules::MAXSTEP) return "";
  const int32_t x = game.STEPX[STP];
  const int32_t y = game.STEPY[STP];
  // A coordinate past BDSZ is the pass cell.
  if (x > game.BDSZ || y > game.BDSZ) return "Pass";
  // Rows count from the bottom: on 19 lines, (4, 4) reads D16.
  return std::string(1, static_cast<char>(64 + x)) + std::to_string(game.BDSZ - y + 1);
}

std::string statusTitle(const rules::Game& game, Middle middle, int32_t stp) {
  const char* between = ") - ";
  if (middle == Middle::Redo) between = ") - Redo ";
  if (middle == Middle::Undo) between = ") - Undo ";
  // Step 12 after an undo, with stp's point at (4, 4) on 19 lines and SC of 3, 5 and 0, gives
  // "GO(12) - Undo D16 <3:5(0)>".
  return "GO(" + std::to_string(game.STEP) + between + XY2STR(game, stp) + " <" +
         std::to_string(game.SC[1]) + ":" + std::to_string(game.SC[2]) + "(" +
         std::to_string(game.SC[3]) + ")>";
}

std::string fixedTitle(const rules::Game& game, Title title) {
  switch (title) {
    case Title::New:
      return "GO - New";
    case Title::Size:
      return "GO - Size " + std::to_string(game.BDSZ);
    case Title::HistoryFull:
      return "GO - History full";
  }
  // Reached only by a value outside the cases above.
  return "GO";
}

std::string fixedTitle(Notice notice) {
  switch (notice) {
    case Notice::MadeBy:
      return "GO - Made by mevdor";
    case Notice::Load:
      return "GO - Load";
    case Notice::Save:
      return "GO - Save";
    case Notice::Help:
      return "GO - Help";
    case Notice::AudioOn:
      return "GO - Audio ON";
    case Notice::AudioOff:
      return "GO - Audio OFF";
    case Notice::LoadFailed:
      return "GO - Load failed";
    case Notice::SaveFailed:
      return "GO - Save failed";
    case Notice::SgfExport:
      return "GO - Export SGF";
    case Notice::SgfExportFailed:
      return "GO - Export SGF failed";
    case Notice::SgfImport:
      return "GO - Import SGF";
    case Notice::SgfImportFailed:
      return "GO - Import SGF failed";
    case Notice::NumbersAll:
      return "GO - Numbers all";
    case Notice::NumbersLast10:
      return "GO - Numbers last 10";
    case Notice::NumbersNone:
      return "GO - Numbers none";
    case Notice::GhostOn:
      return "GO - Ghost ON";
    case Notice::GhostOff:
      return "GO - Ghost OFF";
  }
  return "GO";
}

}  // namespace tirvo::view
