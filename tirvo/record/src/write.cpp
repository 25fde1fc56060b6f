/*
 * Writes the record as CR LF lines: the board size, then the end step and the shown step, then one
 * "x y" line per step.
 */
#include "tirvo/record/record.h"

namespace tirvo::record {

std::string writeRecord(const rules::Game& game) {
  using std::to_string;
  std::string text = to_string(game.BDSZ) + "\r\n";
  text += to_string(game.STEPEND) + " " + to_string(game.STEP) + "\r\n";
  for (int32_t K = 1; K <= game.STEPEND; ++K)
    text += to_string(game.STEPX[K]) + " " + to_string(game.STEPY[K]) + "\r\n";
  return text;
}

}  // namespace tirvo::record
