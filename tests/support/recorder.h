// Test support: what a game makes the user see and hear, kept as the texts the window would show.
// Needs the title texts (tirvo_titles) and the rules, nothing of the display.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "tirvo/rules/game.h"
#include "tirvo/view/titles.h"

namespace support {

// Keeps the engine's signals in the order raised: "sound", "refit", and every title as its text
// ("GO(1) - D16 <361:0(0)>", "GO - New"). A title reads `game`, the game that raises it, at the
// moment it is raised; set it before the first signal.
struct Recorder : tirvo::rules::Signals {
  const tirvo::rules::Game* game = nullptr;
  std::vector<std::string> events;

  void PLAYWAV() override { events.push_back("sound"); }
  void statusTitle(tirvo::rules::Middle middle, int32_t stp) override {
    events.push_back(tirvo::view::statusTitle(*game, middle, stp));
  }
  void fixedTitle(tirvo::rules::Title title) override {
    events.push_back(tirvo::view::fixedTitle(*game, title));
  }
  void refit() override { events.push_back("refit"); }

  // The events so far; none are kept.
  std::vector<std::string> take() { return std::exchange(events, {}); }
  // The titles among the events, in order, and the last one ("" when none).
  std::vector<std::string> titles() const {
    std::vector<std::string> out;
    for (const std::string& e : events)
      if (e != "sound" && e != "refit") out.push_back(e);
    return out;
  }
  std::string lastTitle() const {
    const std::vector<std::string> all = titles();
    return all.empty() ? "" : all.back();
  }
};

// A game on `size` lines after its first new game, as the program starts, with its recorder
// watching it and holding nothing yet.
struct Recorded {
  Recorder log;
  std::unique_ptr<tirvo::rules::Game> game = std::make_unique<tirvo::rules::Game>(log);

  explicit Recorded(int32_t size = 19) {
    log.game = game.get();
    game->SETSIZE(size);
    log.events.clear();
  }
  tirvo::rules::Game& operator*() { return *game; }
  tirvo::rules::Game* operator->() { return game.get(); }
};

}  // namespace support
