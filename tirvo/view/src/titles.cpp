#include "tirvo/view/titles.h"

#include "display/conversions.h"

namespace tirvo::view {

using display::I2S;
using rules::Middle;
using rules::Title;

std::string XY2STR(const rules::Game& game, int32_t STP) {
  if (STP < 1 || STP > rules::MAXSTEP) return "";
  const int32_t x = game.STEPX[STP];
  const int32_t y = game.STEPY[STP];
  if (x > game.BDSZ || y > game.BDSZ) return "Pass";
  return std::string(1, static_cast<char>(64 + x)) + I2S(game.BDSZ - y + 1);
}

std::string statusTitle(const rules::Game& game, Middle middle, int32_t stp) {
  const char* text = ") - ";
  if (middle == Middle::Redo) text = ") - Redo ";
  if (middle == Middle::Undo) text = ") - Undo ";
  return "GO(" + I2S(game.STEP) + text + XY2STR(game, stp) + " <" + I2S(game.SC[1]) + ":" +
         I2S(game.SC[2]) + "(" + I2S(game.SC[3]) + ")>";
}

std::string fixedTitle(const rules::Game& game, Title title) {
  switch (title) {
    case Title::MadeBy:
      return "GO - Made by mevdor";
    case Title::New:
      return "GO - New";
    case Title::Size:
      return "GO - Size " + I2S(game.BDSZ);
    case Title::Load:
      return "GO - Load";
    case Title::Save:
      return "GO - Save";
    case Title::Help:
      return "GO - Help";
    case Title::AudioOn:
      return "GO - Audio ON";
    case Title::AudioOff:
      return "GO - Audio OFF";
    case Title::LoadFailed:
      return "GO - Load failed";
    case Title::SaveFailed:
      return "GO - Save failed";
    case Title::SgfExport:
      return "GO - Export SGF";
    case Title::SgfExportFailed:
      return "GO - Export SGF failed";
    case Title::SgfImport:
      return "GO - Import SGF";
    case Title::SgfImportFailed:
      return "GO - Import SGF failed";
    case Title::HistoryFull:
      return "GO - History full";
    case Title::NumbersAll:
      return "GO - Numbers all";
    case Title::NumbersLast10:
      return "GO - Numbers last 10";
    case Title::NumbersNone:
      return "GO - Numbers none";
    case Title::GhostOn:
      return "GO - Ghost ON";
    case Title::GhostOff:
      return "GO - Ghost OFF";
  }
  return "GO";
}

}  // namespace tirvo::view
