// The repetition check by hash. BD[STEP] is settled, so a stone tried on one point changes the
// board only around that point: the opponent's groups next to it that lose their last liberty,
// the point itself, and the mover's groups next to it when the stone dies with them. The
// region data of BD[STEP] tell each of these at once, and a depth-first numbering of the
// opponent's groups tells into which pieces a group falls when the trial replaces one of its
// stones. The trial's hash follows from the current one, the index names the earlier steps of
// the same side to move with that hash, and only then is the trial made and compared with each,
// so a collision never changes a result.
#include <algorithm>
#include <array>
#include <cstring>

#include "tirvo/rules/game.h"

namespace tirvo::rules {
namespace {

// Zobrist keys from a fixed seed (splitmix64). Value 0 has key 0: a board's hash is the XOR
// of its stones' keys, and the empty board hashes to 0 on every size.
struct Keys {
  std::array<std::array<std::array<uint64_t, 3>, MAXBDSZ + 1>, MAXBDSZ + 1> of{};
  constexpr Keys() {
    uint64_t state = 0x2545F4914F6CDD1DULL;
    for (auto& column : of)
      for (auto& point : column)
        for (int32_t v = 1; v <= 2; ++v) {
          state += 0x9E3779B97F4A7C15ULL;
          uint64_t z = state;
          z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
          z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
          point[v] = z ^ (z >> 31);
        }
  }
};
constexpr Keys kKeys{};

uint64_t hashOf(const Board& bd, int32_t bdsz) {
  uint64_t h = 0;
  for (int32_t x = 1; x <= bdsz; ++x)
    for (int32_t y = 1; y <= bdsz; ++y) h ^= kKeys.of[x][y][bd[x][y]];
  return h;
}

bool sameBoard(const Board& a, const Board& b, int32_t bdsz) {
  const size_t column = static_cast<size_t>(bdsz) * sizeof(int32_t);
  for (int32_t x = 1; x <= bdsz; ++x)
    if (std::memcmp(&a[x][1], &b[x][1], column) != 0) return false;
  return true;
}

constexpr int32_t kPoints = MAXBDSZ * MAXBDSZ;

// A stone of the opponent's groups in a depth-first numbering of its group (Tarjan's low
// points). A trial stone that replaces it splits off the subtree of each child whose low point
// does not reach above it; the rest of the group stays in one piece.
struct Node {
  int32_t disc = 0;        // discovery number from 1; 0 before the stone is numbered
  int32_t low = 0;         // the least discovery number reached from the subtree by one other edge
  int32_t libs = 0;        // liberty contacts of the subtree's stones
  uint64_t key = 0;        // XOR of the subtree's stones' keys
  int32_t px = 0, py = 0;  // the parent stone; px 0 at the group's first stone
};

// What the trials of one check share.
struct Trials {
  uint64_t hash = 0;                              // the hash of BD[STEP]
  std::array<uint64_t, kPoints + 1> regionKey{};  // per region: the XOR of its stones' keys
  std::array<int32_t, kPoints + 1> regionLibs{};  // per opponent's group: its liberty contacts
  int32_t ownStones = 0;                          // stones of the side to move on BD[STEP]
  std::array<std::array<Node, MAXBDSZ + 1>, MAXBDSZ + 1> node{};
  int32_t time = 0;  // the last discovery number given
};

// The on-board neighbours of (x, y).
struct Around {
  std::array<std::array<int32_t, 2>, 4> at{};
  int32_t n = 0;
  Around(int32_t x, int32_t y, int32_t bdsz) {
    if (x > 1) at[n++] = {x - 1, y};
    if (x < bdsz) at[n++] = {x + 1, y};
    if (y > 1) at[n++] = {x, y - 1};
    if (y < bdsz) at[n++] = {x, y + 1};
  }
};

// Numbers the group of the stone at (x, y) depth first from it; `o` is the stone's colour.
void number(const Board& bd, int32_t bdsz, Trials& t, int32_t x, int32_t y, int32_t o) {
  Node& v = t.node[x][y];
  v.disc = v.low = ++t.time;
  v.key = kKeys.of[x][y][o];
  const Around around(x, y, bdsz);
  for (int32_t i = 0; i < around.n; ++i) {
    const int32_t a = around.at[i][0], b = around.at[i][1];
    if (bd[a][b] == 0) v.libs += 1;
    if (bd[a][b] != o) continue;
    Node& u = t.node[a][b];
    if (u.disc == 0) {
      u.px = x;
      u.py = y;
      number(bd, bdsz, t, a, b, o);
      v.low = std::min(v.low, u.low);
      v.libs += u.libs;
      v.key ^= u.key;
    } else if (a != v.px || b != v.py) {
      v.low = std::min(v.low, u.disc);
    }
  }
}

// The hash of the position after a stone of the side to move on (M, N), settled as the capture
// rules settle it; (M, N) does not hold a stone of that side.
uint64_t settle(const Game& g, const Trials& t, int32_t M, int32_t N) {
  const int32_t s = g.STEP, bdsz = g.BDSZ;
  const Board& bd = g.BD[s];
  const int32_t c = (s % 2) + 1, o = 3 - c, v = bd[M][N];
  uint64_t h = t.hash ^ kKeys.of[M][N][v];
  const Around around(M, N, bdsz);
  bool liberty = false, ownLives = false, captured = false;
  uint64_t ownKeys = 0;  // the mover's groups the stone joins, which die with it
  if (v == 0) {
    std::array<int32_t, 4> met{};
    int32_t metCount = 0;
    for (int32_t i = 0; i < around.n; ++i) {
      const int32_t w = bd[around.at[i][0]][around.at[i][1]];
      if (w == 0) {
        liberty = true;
        continue;
      }
      const int32_t r = g.BDQ[around.at[i][0]][around.at[i][1]];
      bool again = false;
      for (int32_t j = 0; j < metCount; ++j) again = again || met[j] == r;
      if (again) continue;
      met[metCount++] = r;
      // The group's liberty contacts at this point go; does it keep any elsewhere?
      int32_t here = 0;
      for (int32_t j = 0; j < around.n; ++j) here += g.BDQ[around.at[j][0]][around.at[j][1]] == r;
      const bool keeps = -g.LSTQ[r] > here;
      if (w == o && !keeps) {
        h ^= t.regionKey[r];
        captured = true;
      }
      if (w == c) {
        ownKeys ^= t.regionKey[r];
        ownLives = ownLives || keeps;
      }
    }
  } else {
    // An opponent's stone gives way: its group falls into the pieces its numbering tells, each
    // dying unless it has a liberty. The mover's groups around keep theirs (the point was none).
    const Node& p = t.node[M][N];
    int32_t restLibs = t.regionLibs[g.BDQ[M][N]];
    uint64_t restKey = t.regionKey[g.BDQ[M][N]] ^ kKeys.of[M][N][o];
    for (int32_t i = 0; i < around.n; ++i) {
      const int32_t a = around.at[i][0], b = around.at[i][1], w = bd[a][b];
      if (w == 0) {
        liberty = true;
        restLibs -= 1;
      }
      if (w == c) ownLives = true;
      const Node& u = t.node[a][b];
      if (w != o || u.px != M || u.py != N || u.low < p.disc) continue;
      restLibs -= u.libs;  // a piece of its own
      restKey ^= u.key;
      if (u.libs > 0) continue;
      h ^= u.key;
      captured = true;
    }
    if (p.px != 0 && restLibs == 0) {  // the piece that keeps the parent side
      h ^= restKey;
      captured = true;
    }
  }
  // A board that the stone fills with the mover's colour is one region, which keeps its stones.
  const bool lives = captured || liberty || ownLives || t.ownStones + 1 == bdsz * bdsz;
  return lives ? h ^ kKeys.of[M][N][c] : h ^ ownKeys;
}

}  // namespace

void Game::indexSteps() {
  if (index_.size() != BDSZ) index_.resize(BDSZ);
  while (index_.count() <= STEP)
    if (!index_.add(hashOf(BD[index_.count()], BDSZ))) return;
}

bool Game::repeatsHashed() {
  indexSteps();
  const int32_t s = STEP;
  const Board& trial = BD[s + 1];
  return index_.any(hashOf(trial, BDSZ), s, (s + 1) % 2,
                    [&](int32_t k) { return sameBoard(trial, BD[k], BDSZ); });
}

void Game::checkAllHashed() {
  CHECKQ();  // the region data of BD[STEP] for the trials; BD[STEP] is settled, nothing goes
  indexSteps();
  const int32_t s = STEP, parity = (s + 1) % 2, c = (s % 2) + 1;
  const Board& now = BD[s];
  Trials t;
  t.hash = index_.hash(s);
  for (int32_t x = 1; x <= BDSZ; ++x)
    for (int32_t y = 1; y <= BDSZ; ++y) {
      const int32_t v = now[x][y];
      t.regionKey[BDQ[x][y]] ^= kKeys.of[x][y][v];
      t.ownStones += v == c;
      if (v == 3 - c && t.node[x][y].disc == 0) {
        number(now, BDSZ, t, x, y, v);
        t.regionLibs[BDQ[x][y]] = t.node[x][y].libs;  // not LSTQ: a board of one colour has 3
      }
    }
  // A pass leaves the board as it is, and so does a stone on a point that holds one already.
  const bool same =
      index_.any(t.hash, s, parity, [&](int32_t k) { return sameBoard(now, BD[k], BDSZ); });
  // The trial position made as the single-point check makes it, in the scratch board
  // BD[STEP + 1], with the region data of BD[STEP] kept for the trials still to come.
  const auto makeTrial = [&](int32_t M, int32_t N) {
    const Board bdq = BDQ;
    const auto lstq = LSTQ;
    const int32_t k = K;
    tryStone(M, N);
    BDQ = bdq;
    LSTQ = lstq;
    K = k;
  };
  for (int32_t M = 1; M <= BDSZ; ++M)
    for (int32_t N = 1; N <= BDSZ; ++N) {
      if (now[M][N] == c) {
        BDJ[M][N] = same;
        continue;
      }
      const uint64_t h = settle(*this, t, M, N);
      bool made = false;
      BDJ[M][N] = index_.any(h, s, parity, [&](int32_t k) {
        if (!made) makeTrial(M, N);
        made = true;
        return sameBoard(BD[s + 1], BD[k], BDSZ);
      });
    }
  BDJPASS = same;
  CALCQ();
}

}  // namespace tirvo::rules
