// The reference games of tests/data/gnugo_games.txt (made by tests/data/make_games.py): GNU Go
// self-play to two passes, with GNU Go's own list of the dead stones. Shared by the tests and
// the benchmark.
#pragma once

#include <cstdint>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "tirvo/rules/game.h"

namespace tirvo::score::reference {

struct Move {
  int32_t x, y;  // a pass is (size + 1, size + 1)
};

struct GnuGoGame {
  int32_t size = 0;
  std::string name;  // "size level seed", for messages
  std::vector<Move> moves;
  rules::Marks dead{};  // GNU Go's final_status_list dead
};

// A GTP vertex ("D4", "pass") as a point of the engine: column from the left, row from the top.
inline Move vertex(const std::string& word, int32_t size) {
  if (word == "pass" || word == "PASS") return {size + 1, size + 1};
  constexpr std::string_view kLetters = "ABCDEFGHJKLMNOPQRSTUVWXYZ";
  const int32_t x = static_cast<int32_t>(kLetters.find(word[0])) + 1;
  return {x, size - std::stoi(word.substr(1)) + 1};
}

// Every game of the file; none if it cannot be read.
inline std::vector<GnuGoGame> loadGnuGoGames(const std::string& path) {
  std::vector<GnuGoGame> games;
  std::ifstream in(path);
  std::string line;
  while (std::getline(in, line)) {
    if (line.empty() || line[0] == '#') continue;
    const size_t bar1 = line.find('|'), bar2 = line.find('|', bar1 + 1);
    GnuGoGame game;
    game.name = line.substr(0, bar1 - 1);
    std::istringstream head(game.name), moves(line.substr(bar1 + 1, bar2 - bar1 - 1)),
        dead(line.substr(bar2 + 1));
    head >> game.size;
    for (std::string word; moves >> word;) game.moves.push_back(vertex(word, game.size));
    for (std::string word; dead >> word;) {
      const Move m = vertex(word, game.size);
      game.dead[m.x][m.y] = true;
    }
    games.push_back(std::move(game));
  }
  return games;
}

// The game's moves played through the real engine; the moves refused by it are counted in
// `refused`.
inline std::unique_ptr<rules::Game> replayGnuGoGame(const GnuGoGame& ref, rules::Signals& signals,
                                                    int32_t& refused) {
  auto game = std::make_unique<rules::Game>(signals);
  game->SETSIZE(ref.size);
  refused = 0;
  for (const Move& m : ref.moves) {
    const int32_t before = game->STEP;
    game->PUT(m.x, m.y);
    if (game->STEP == before) refused += 1;
  }
  return game;
}

}  // namespace tirvo::score::reference
