/*
 * Writes the game as one SGF tree. A root node holds the size, the shown step as TV, the komi, any
 * result and the caller's root text. Then comes one node per step of the whole history, odd steps
 * black, each optionally followed by extra.node's text.
 */
#include "tirvo/record/sgf.h"

namespace tirvo::record {

std::string writeSgf(const rules::Game& game, const SgfRoot& root, const SgfExtra& extra) {
  std::string text = "(;GM[1]FF[4]CA[UTF-8]AP[tirvo]SZ[" + std::to_string(game.BDSZ) + "]TV[" +
                     std::to_string(game.STEP) + "]KM[" + score::halves(root.komi) + "]RU[NZ]";
  if (!root.result.empty()) text += "RE[" + root.result + "]";
  text += extra.root + "\n";
  for (int32_t K = 1; K <= game.STEPEND; ++K) {
    text += K % 2 == 1 ? ";B[" : ";W[";
    const int32_t x = game.STEPX[K];
    const int32_t y = game.STEPY[K];
    if (x >= 1 && x <= game.BDSZ && y >= 1 && y <= game.BDSZ) {  // else the pass: []
      // Column and row 1 map to 'a', so the point (3, 4) is written as "cd".
      text += static_cast<char>('a' + x - 1);
      text += static_cast<char>('a' + y - 1);
    }
    text += "]";
    if (extra.node) text += extra.node(K);
    text += "\n";
  }
  return text + ")\n";
}

}  // namespace tirvo::record
