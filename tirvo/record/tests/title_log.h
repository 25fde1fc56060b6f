// Test support: a game whose signals are kept as the texts the user would see and hear.
#pragma once

#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "tirvo/rules/game.h"
#include "tirvo/view/titles.h"

namespace tirvo::record {

struct TitleLog : rules::Signals {
  const rules::Game* game = nullptr;
  std::vector<std::string> events;  // "sound", "refit" and title texts
  void PLAYWAV() override { events.push_back("sound"); }
  void statusTitle(rules::Middle middle, int32_t stp) override {
    events.push_back(view::statusTitle(*game, middle, stp));
  }
  void fixedTitle(rules::Title title) override { events.push_back(view::fixedTitle(*game, title)); }
  void refit() override { events.push_back("refit"); }
  std::vector<std::string> take() { return std::exchange(events, {}); }
};

// A game on `size` lines after its first new game, with nothing logged yet.
struct Logged {
  TitleLog log;
  std::unique_ptr<rules::Game> game = std::make_unique<rules::Game>(log);
  explicit Logged(int32_t size = 19) {
    log.game = game.get();
    game->SETSIZE(size);
    log.events.clear();
  }
  rules::Game& operator*() { return *game; }
  rules::Game* operator->() { return game.get(); }
};

// A fresh directory for one test's files, removed afterwards.
struct TempDir {
  std::filesystem::path path;
  TempDir() {
    std::random_device rd;
    path = std::filesystem::temp_directory_path() / ("tirvo-test-" + std::to_string(rd()));
    std::filesystem::create_directories(path);
  }
  ~TempDir() { std::filesystem::remove_all(path); }
  std::string file(const std::string& name) const { return (path / name).string(); }
};

inline std::string slurp(const std::string& name) {
  std::ifstream in(name, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

inline void spit(const std::string& name, const std::string& text) {
  std::ofstream(name, std::ios::binary) << text;
}

// Whether two games show the same line of play: size, counters, record and positions.
inline bool sameLine(const rules::Game& a, const rules::Game& b) {
  if (a.BDSZ != b.BDSZ || a.STEP != b.STEP || a.STEPEND != b.STEPEND) return false;
  for (int32_t s = 1; s <= a.STEPEND; ++s)
    if (a.STEPX[s] != b.STEPX[s] || a.STEPY[s] != b.STEPY[s]) return false;
  for (int32_t s = 0; s <= a.STEP; ++s)
    for (int32_t x = 1; x <= a.BDSZ; ++x)
      for (int32_t y = 1; y <= a.BDSZ; ++y)
        if (a.BD[s][x][y] != b.BD[s][x][y]) return false;
  return true;
}

}  // namespace tirvo::record
