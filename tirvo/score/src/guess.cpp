#include "tirvo/score/guess.h"

#include <array>

#include "tirvo/score/score.h"
#include "tirvo/score/src/benson.h"
#include "tirvo/score/src/playout_board.h"

namespace tirvo::score {

namespace {

constexpr int32_t kPlayouts = 256;
// A playout throws at most this many stones into atari at once: enough to kill the eye space
// of a dead group from inside, too few to break a seki between two real groups.
constexpr int32_t kMaxSacrifice = 3;
constexpr uint64_t kSeed = 0x9e3779b97f4a7c15ULL;

// xorshift64*: small, fast and the same on every platform.
struct Random {
  uint64_t state;
  uint32_t below(uint32_t n) {
    state ^= state >> 12;
    state ^= state << 25;
    state ^= state >> 27;
    return static_cast<uint32_t>((state * 0x2545f4914f6cdd1dULL) >> 32) % n;
  }
};

// Random play from `board` until both sides pass in a row or the move cap is reached.
void playout(PlayoutBoard& board, int32_t bdsz, int32_t colour, Random& random) {
  const int32_t cap = 3 * bdsz * bdsz + 20;
  int32_t passes = 0;
  for (int32_t moves = 0; passes < 2 && moves < cap; ++moves, colour = 3 - colour) {
    const int32_t n = board.emptyCount();
    int32_t move = 0;
    if (n > 0) {
      const int32_t first = static_cast<int32_t>(random.below(static_cast<uint32_t>(n)));
      for (int32_t i = 0; i < n && move == 0; ++i) {
        const int32_t c = board.empty((first + i) % n);
        if (board.playable(c, colour, kMaxSacrifice)) move = c;
      }
    }
    if (move == 0) {
      board.pass();
      passes += 1;
    } else {
      board.play(move, colour);
      passes = 0;
    }
  }
}

}  // namespace

rules::Marks guessDead(const rules::Board& bd, int32_t bdsz) {
  rules::Marks dead{};
  if (bdsz < 2 || bdsz > rules::MAXBDSZ) return dead;
  const PlayoutBoard start(bd, bdsz);
  // kept[x][y]: the playouts at whose end the stone's point still belonged to its colour.
  std::array<std::array<int32_t, rules::MAXBDSZ + 1>, rules::MAXBDSZ + 1> kept{};
  Random random{kSeed};
  for (int32_t i = 0; i < kPlayouts; ++i) {
    PlayoutBoard board = start;
    playout(board, bdsz, 1 + i % 2, random);
    for (int32_t x = 1; x <= bdsz; ++x)
      for (int32_t y = 1; y <= bdsz; ++y)
        if (bd[x][y] != 0 && board.owner(PlayoutBoard::cell(x, y)) == bd[x][y]) kept[x][y] += 1;
  }
  const rules::Marks alive = unconditionallyAlive(bd, bdsz);
  rules::Marks judged{};
  for (int32_t x = 1; x <= bdsz; ++x)
    for (int32_t y = 1; y <= bdsz; ++y) {
      if (bd[x][y] == 0 || judged[x][y]) continue;
      const rules::Marks group = groupAt(bd, bdsz, x, y);
      int64_t stones = 0, sum = 0;
      bool proved = false;
      for (int32_t gx = 1; gx <= bdsz; ++gx)
        for (int32_t gy = 1; gy <= bdsz; ++gy)
          if (group[gx][gy]) {
            judged[gx][gy] = true;
            stones += 1;
            sum += kept[gx][gy];
            proved = proved || alive[gx][gy];
          }
      if (proved || 2 * sum >= stones * kPlayouts) continue;
      for (int32_t gx = 1; gx <= bdsz; ++gx)
        for (int32_t gy = 1; gy <= bdsz; ++gy)
          if (group[gx][gy]) dead[gx][gy] = true;
    }
  return dead;
}

}  // namespace tirvo::score
