// Many random games: after every command the history, the region data and the count hold
// together, and saving then loading, or exporting then importing, gives the same game back.
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <sstream>

#include "game_files.h"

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
  // The game ends at a pass: a player's, at the end of the record, or a redone one where the
  // marks say a pass repeats (after a redone pass, or the J key), and the redo stops there.
  if (g.GAMEOVER) {
    ASSERT_TRUE(g.STEP >= 1 && isPass(g, g.STEP));
  }
}

struct Tally {
  int captures = 0, suicides = 0, repetitions = 0, gameovers = 0, loads = 0, imports = 0;
  int movesAfterAnEnd = 0;  // loads of records in which two passes in a row are followed by more
};

// Whether the record holds two passes in a row before its last step: the redo of the second
// ends the game, and the steps after it are still to be replayed.
bool goesOnAfterAnEnd(const Game& g) {
  for (int32_t s = 2; s < g.STEPEND; ++s)
    if (isPass(g, s - 1) && isPass(g, s)) return true;
  return false;
}

// The game saved (or exported) and loaded (or imported) into h comes back as the same line of
// play, shown at the same step, with the marks and the count of a game played to that step.
// On disk through the game's own commands, or else in memory: written, read and replayed.
void expectRoundTrip(Game& g, Recorded& h, GameFiles& doors, bool asSgf, bool onDisk,
                     Tally& tally) {
  h.log.take();
  (asSgf ? tally.imports : tally.loads) += 1;
  const GameFile& file = asSgf ? doors.sgf : doors.rec;
  if (onDisk) {
    ASSERT_TRUE(save(file, g));
    ASSERT_TRUE(doors.loader.load(*h, file)) << writeRecord(g);
  } else {
    std::istringstream text(file.write(g, {}, {}));
    const std::optional<Saved> saved = file.read(text);
    ASSERT_TRUE(saved && replay(*h, *saved)) << writeRecord(g);
  }
  tally.movesAfterAnEnd += goesOnAfterAnEnd(g);
  ASSERT_EQ(gameDifference(g, *h, Depth::Line), "") << writeRecord(g);
  expectSound(*h);
  // The file holds no end of the game: replayed, it ends at a second pass in a row that is the
  // last step, shown.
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

// What a random session does, by weight.
enum Command { Put, Pass, Undo, Redo, Check, Edge, Restart, Size, Save, Export };
using Mix = std::array<double, Export + 1>;

// Stones go into a small window of the board, so that even large boards see captures and kos.
void playRandomGame(int32_t size, int commands, const Mix& mix, bool onDisk,
                    support::RandomPlay& random, Recorded& h, GameFiles& doors, Tally& tally) {
  Recorded t(size);
  Game& g = *t;
  support::RandomPlay::Window window = random.window(g.BDSZ, 3, 6);
  for (int c = 0; c < commands; ++c) {
    const int32_t step = g.STEP, stepend = g.STEPEND;
    const Board board = g.BD[g.STEP];
    switch (static_cast<Command>(random.weighted(mix))) {
      case Put: {
        const auto [x, y] = random.in(window);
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
        break;
      }
      case Pass: {
        const bool over = g.GAMEOVER;
        g.PASS();
        tally.gameovers += !over && g.GAMEOVER;
        break;
      }
      case Undo:
        g.UNDO();
        break;
      case Redo:
        g.REDO();
        break;
      case Check:
        g.CHECKJ();
        break;
      case Edge: {  // clicks left of, above, right of or below the board
        const int32_t edge[] = {0, -1, g.BDSZ + 1, g.BDSZ + 5};
        g.PUT(edge[random.pick(0, 3)], random.pick(-1, g.BDSZ + 2));
        break;
      }
      case Restart:
        g.RESTART();
        break;
      case Size:
        g.SETSIZE(random.pick(std::max(1, size - 2), std::min(27, size + 2)));
        window = random.window(g.BDSZ, 3, 6);
        break;
      case Save:
        ASSERT_NO_FATAL_FAILURE(expectRoundTrip(g, h, doors, false, onDisk, tally));
        break;
      case Export:
        ASSERT_NO_FATAL_FAILURE(expectRoundTrip(g, h, doors, true, onDisk, tally));
        break;
    }
    ASSERT_NO_FATAL_FAILURE(expectSound(g)) << "command " << c;
  }
  ASSERT_NO_FATAL_FAILURE(expectRoundTrip(g, h, doors, false, true, tally));
  ASSERT_NO_FATAL_FAILURE(expectRoundTrip(g, h, doors, true, true, tally));
}

// A game leaves and comes back through the record file or the SGF file, saved and loaded.
struct Property : GameFiles {
  Recorded h;  // loads go into one long-lived game, so nothing of an earlier load may linger
  Tally tally;
};

TEST_F(Property, RandomGamesOnEverySize) {
  support::RandomPlay random(20240611);
  const Mix mix{70, 6, 10, 9, 1, 1, 1, 1, 1, 0};
  for (int32_t size = 2; size <= MAXBDSZ; ++size) {
    // A full check costs about size^4 on these boards, so the large ones play short games.
    const int games = size <= 5 ? 15 : size <= 9 ? 10 : size <= 13 ? 2 : 1;
    const int commands = size <= 5 ? 150 : size <= 9 ? 100 : size <= 13 ? 60 : 20;
    for (int i = 0; i < games; ++i)
      ASSERT_NO_FATAL_FAILURE(playRandomGame(size, commands, mix, true, random, h, *this, tally))
          << "size " << size << " game " << i;
  }
  // The games must have reached the cases they are for.
  EXPECT_GT(tally.captures, 200);
  EXPECT_GT(tally.suicides, 20);
  EXPECT_GT(tally.repetitions, 20);
  EXPECT_GT(tally.gameovers, 10);
  EXPECT_GT(tally.loads, 100);
}

// Sessions full of passes, undos and redos, saved and exported often: every save loads back and
// every export imports back as the game that was played, also where a pass that ended the game
// was taken back and the game went on.
TEST_F(Property, EverySaveLoadsBack) {
  support::RandomPlay random(12);
  const Mix mix{30, 22, 20, 14, 0, 1, 1, 0, 6, 6};
  for (int game = 0; game < 80; ++game) {
    const int32_t size = game % 4 == 3 ? 10 + game % 17 : 2 + game % 8;
    const int commands = size <= 9 ? 150 : 40;
    ASSERT_NO_FATAL_FAILURE(playRandomGame(size, commands, mix, false, random, h, *this, tally))
        << "game " << game;
  }
  EXPECT_GT(tally.gameovers, 300);
  EXPECT_GT(tally.loads, 500);
  EXPECT_GT(tally.imports, 500);
  EXPECT_GT(tally.movesAfterAnEnd, 300);
}

}  // namespace
}  // namespace tirvo::record
