// Many random games: after every command the history, the region data and the count hold
// together, and saving then loading gives the same game back.
#include <gtest/gtest.h>

#include <algorithm>
#include <random>

#include "tirvo/record/record.h"
#include "title_log.h"

namespace tirvo::record {
namespace {

using rules::Board;
using rules::Game;
using rules::MAXBDSZ;
using rules::MAXSTEP;

bool isPass(const Game& g, int32_t s) { return g.STEPX[s] == g.BDSZ + 1; }

// Regions found afresh, numbered in the order a column-by-column scan first meets them.
struct Regions {
  Board bdq{};
  std::array<int32_t, MAXBDSZ * MAXBDSZ + 1> lstq{};
  int32_t k = 0;
};

Regions regionsOf(const Board& bd, int32_t n) {
  Regions r;
  std::vector<std::pair<int32_t, int32_t>> todo;
  for (int32_t x = 1; x <= n; ++x)
    for (int32_t y = 1; y <= n; ++y) {
      if (r.bdq[x][y] != 0) continue;
      const int32_t v = bd[x][y];
      r.k += 1;
      r.bdq[x][y] = r.k;
      todo.assign(1, {x, y});
      while (!todo.empty()) {
        auto [i, j] = todo.back();
        todo.pop_back();
        for (auto [a, b] : {std::pair{i - 1, j}, {i + 1, j}, {i, j - 1}, {i, j + 1}}) {
          if (a < 1 || a > n || b < 1 || b > n) continue;
          if (bd[a][b] == v) {
            if (r.bdq[a][b] == 0) todo.push_back({a, b}), r.bdq[a][b] = r.k;
          } else if (v > 0 && bd[a][b] == 0) {
            r.lstq[r.k] -= 1;
          } else if (v == 0) {
            r.lstq[r.k] |= bd[a][b];
          }
        }
      }
    }
  if (r.k == 1) r.lstq[1] = 3;
  return r;
}

// The invariants of the history, the record, the region data and the count.
void expectSound(const Game& g) {
  ASSERT_GE(g.BDSZ, 2);
  ASSERT_LE(g.BDSZ, MAXBDSZ);
  ASSERT_LE(0, g.STEP);
  ASSERT_LE(g.STEP, g.STEPEND);
  ASSERT_LE(g.STEPEND, MAXSTEP);
  ASSERT_TRUE(g.CHECKJB);
  ASSERT_FALSE(g.REPLAYB);
  ASSERT_EQ(g.BD[0], Board{});
  const int32_t n = g.BDSZ;
  for (int32_t s = 1; s <= g.STEPEND; ++s) {
    const int32_t x = g.STEPX[s], y = g.STEPY[s];
    ASSERT_TRUE((x >= 1 && x <= n && y >= 1 && y <= n) || (x == n + 1 && y == n + 1)) << s;
  }
  for (int32_t s = 1; s <= g.STEP; ++s) {
    const Board &before = g.BD[s - 1], &after = g.BD[s];
    const int32_t mover = ((s - 1) % 2) + 1, x = g.STEPX[s], y = g.STEPY[s];
    if (!isPass(g, s)) {
      ASSERT_EQ(before[x][y], 0) << s;
    }
    const bool suicide = !isPass(g, s) && after[x][y] == 0;
    for (int32_t i = 1; i <= n; ++i)
      for (int32_t j = 1; j <= n; ++j) {
        if (!isPass(g, s) && i == x && j == y) continue;
        // Only stones go; the mover's own only when its new stone went with them.
        const int32_t was = before[i][j], is = after[i][j];
        ASSERT_TRUE(is == was || (is == 0 && (was == 3 - mover || (was == mover && suicide))))
            << "step " << s << " point " << i << "," << j;
      }
    const Regions r = regionsOf(after, n);
    for (int32_t q = 1; q <= r.k; ++q) ASSERT_NE(r.lstq[q], 0) << "a group without liberty";
  }
  // The region data and the count describe the position shown.
  const Board& bd = g.BD[g.STEP];
  const Regions r = regionsOf(bd, n);
  ASSERT_EQ(g.K, r.k);
  for (int32_t x = 1; x <= n; ++x)
    for (int32_t y = 1; y <= n; ++y) ASSERT_EQ(g.BDQ[x][y], r.bdq[x][y]);
  for (int32_t q = 1; q <= r.k; ++q) ASSERT_EQ(g.LSTQ[q], r.lstq[q]);
  std::array<int32_t, 4> sc{};
  for (int32_t x = 1; x <= n; ++x)
    for (int32_t y = 1; y <= n; ++y) sc[bd[x][y] == 0 ? r.lstq[r.bdq[x][y]] : bd[x][y]] += 1;
  ASSERT_EQ(g.SC, sc);
  ASSERT_EQ(sc[1] + sc[2] + sc[3], n * n);
  if (g.GAMEOVER) {
    ASSERT_EQ(g.STEP, g.STEPEND);
    ASSERT_TRUE(isPass(g, g.STEP));
  }
}

struct Tally {
  int captures = 0, suicides = 0, repetitions = 0, gameovers = 0, loads = 0, refusedLoads = 0;
};

// A redo of the record ends the game at a second pass in a row, so a move after that is not
// made again: the load refuses such a record.
bool replayEndsEarly(const Game& g) {
  for (int32_t s = 2; s < g.STEPEND; ++s)
    if (isPass(g, s - 1) && isPass(g, s)) return true;
  return false;
}

void expectRoundTrip(Game& g, Logged& h, Record& rec, Tally& tally) {
  rec.SAVE(g);
  const std::string line = WRITEREC(*h);
  const std::vector<Board> boards(h->BD.begin(), h->BD.begin() + h->STEP + 1);
  h.log.take();
  rec.LOAD(*h);
  if (replayEndsEarly(g)) {
    ASSERT_EQ(h.log.take(), std::vector<std::string>{"GO - Load failed"});
    ASSERT_EQ(WRITEREC(*h), line);
    ASSERT_TRUE(std::equal(boards.begin(), boards.end(), h->BD.begin()));
    tally.refusedLoads += 1;
    return;
  }
  tally.loads += 1;
  ASSERT_EQ(h.log.events.back(), "refit");
  ASSERT_TRUE(sameLine(g, *h));
  expectSound(*h);
  // Replayed, the game ends only at a second pass in a row, and stays ended at its last step.
  const bool ended =
      g.STEP == g.STEPEND && g.STEP >= 2 && isPass(g, g.STEP) && isPass(g, g.STEP - 1);
  ASSERT_EQ(h->GAMEOVER, ended);
  g.CHECKJ();  // the load leaves fresh marks; renew the played game's to compare
  ASSERT_EQ(h->BDJPASS, g.BDJPASS);
  for (int32_t x = 1; x <= g.BDSZ; ++x)
    for (int32_t y = 1; y <= g.BDSZ; ++y) ASSERT_EQ(h->BDJ[x][y], g.BDJ[x][y]);
}

bool removedAny(const Board& before, const Board& after, int32_t n) {
  for (int32_t x = 1; x <= n; ++x)
    for (int32_t y = 1; y <= n; ++y)
      if (before[x][y] != 0 && after[x][y] == 0) return true;
  return false;
}

// Stones go into a small window of the board, so that even large boards see captures and kos.
void playRandomGame(int32_t size, int commands, std::mt19937& rng, Logged& h, Record& rec,
                    Tally& tally) {
  Logged t(size);
  Game& g = *t;
  auto pick = [&](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); };
  int32_t w = std::min(g.BDSZ, pick(3, 6)), ox = pick(0, g.BDSZ - w), oy = pick(0, g.BDSZ - w);
  for (int c = 0; c < commands; ++c) {
    const int32_t step = g.STEP, stepend = g.STEPEND;
    const Board board = g.BD[g.STEP];
    const int roll = pick(0, 99);
    if (roll < 70) {
      const int32_t x = ox + pick(1, w), y = oy + pick(1, w);
      g.PUT(x, y);
      if (g.STEP == step) {
        ASSERT_EQ(g.STEPEND, stepend);
        ASSERT_EQ(g.BD[g.STEP], board);
        if (!g.GAMEOVER && board[x][y] == 0 && !g.historyFull()) {
          ASSERT_TRUE(g.BDJ[x][y]);
          tally.repetitions += 1;
        }
      } else {
        ASSERT_EQ(g.STEP, step + 1);
        ASSERT_EQ(g.STEPEND, g.STEP);
        if (g.BD[g.STEP][x][y] == 0) tally.suicides += 1;
        tally.captures += removedAny(board, g.BD[g.STEP], g.BDSZ);
      }
    } else if (roll < 76) {
      const bool over = g.GAMEOVER;
      g.PASS();
      tally.gameovers += !over && g.GAMEOVER;
    } else if (roll < 86) {
      g.UNDO();
    } else if (roll < 95) {
      g.REDO();
    } else if (roll < 96) {
      g.CHECKJ();
    } else if (roll < 97) {
      // Clicks left of, above, right of or below the board.
      const int32_t edge[] = {0, -1, g.BDSZ + 1, g.BDSZ + 5};
      g.PUT(edge[pick(0, 3)], pick(-1, g.BDSZ + 2));
    } else if (roll < 98) {
      g.RESTART();
    } else if (roll < 99) {
      g.SETSIZE(pick(std::max(1, size - 2), std::min(27, size + 2)));
      w = std::min(g.BDSZ, pick(3, 6)), ox = pick(0, g.BDSZ - w), oy = pick(0, g.BDSZ - w);
    } else {
      ASSERT_NO_FATAL_FAILURE(expectRoundTrip(g, h, rec, tally));
    }
    ASSERT_NO_FATAL_FAILURE(expectSound(g)) << "command " << c;
  }
  ASSERT_NO_FATAL_FAILURE(expectRoundTrip(g, h, rec, tally));
}

TEST(Property, RandomGamesOnEverySize) {
  TempDir dir;
  Record rec{dir.file("tirvo.sav")};
  Logged h;  // loads go into one long-lived game, so nothing of an earlier load may linger
  Tally tally;
  std::mt19937 rng(20240611);
  for (int32_t size = 2; size <= MAXBDSZ; ++size) {
    // A full check costs about size^4 on these boards, so the large ones play short games.
    const int games = size <= 5 ? 15 : size <= 9 ? 10 : size <= 13 ? 2 : 1;
    const int commands = size <= 5 ? 150 : size <= 9 ? 100 : size <= 13 ? 60 : 20;
    for (int i = 0; i < games; ++i)
      ASSERT_NO_FATAL_FAILURE(playRandomGame(size, commands, rng, h, rec, tally))
          << "size " << size << " game " << i;
  }
  // The games must have reached the cases they are for.
  EXPECT_GT(tally.captures, 200);
  EXPECT_GT(tally.suicides, 20);
  EXPECT_GT(tally.repetitions, 20);
  EXPECT_GT(tally.gameovers, 10);
  EXPECT_GT(tally.loads, 100);
  EXPECT_GT(tally.refusedLoads, 0);
}

}  // namespace
}  // namespace tirvo::record
