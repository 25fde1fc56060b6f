// tirvo-replay: drives the real engine from a script on standard input, one command a line,
// and prints the state after each command as one JSON line. See README.md.
#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "tirvo/clock/clock.h"
#include "tirvo/clock/follow.h"
#include "tirvo/clock/texts.h"
#include "tirvo/record/clock_sgf.h"
#include "tirvo/record/game_file.h"
#include "tirvo/rules/game.h"
#include "tirvo/score/scoring.h"
#include "tirvo/view/titles.h"

namespace {

using tirvo::rules::Game;
using tirvo::score::Scoring;
using tirvo::view::Notice;
namespace clk = tirvo::clock;
namespace rec = tirvo::record;

// The game's two files and their loader, as the program has them.
struct Files {
  rec::GameFile record, sgf;
  rec::Loader loader;
};

// The clock on time that moves only by `tick MS`.
struct Timing {
  clk::ManualTime time;
  clk::Clock clock{time};
};

// What one command made the user see and hear.
struct Log : tirvo::rules::Signals {
  const Game* game = nullptr;
  std::optional<std::string> title;  // the last title set
  int sounds = 0;
  bool refitted = false;
  void PLAYWAV() override { sounds += 1; }
  void statusTitle(tirvo::rules::Middle middle, int32_t stp) override {
    title = tirvo::view::statusTitle(*game, middle, stp);
  }
  void fixedTitle(tirvo::rules::Title t) override { title = tirvo::view::fixedTitle(*game, t); }
  void refit() override { refitted = true; }
  void clear() {
    title.reset();
    sounds = 0;
    refitted = false;
  }
};

std::string quoted(const std::string& s) {
  std::string out = "\"";
  for (unsigned char c : s) {
    if (c == '"' || c == '\\') {
      out += '\\';
      out += static_cast<char>(c);
    } else if (c < 0x20 || c >= 0x7f) {
      char buf[8];
      std::snprintf(buf, sizeof buf, "\\u%04x", c);
      out += buf;
    } else {
      out += static_cast<char>(c);
    }
  }
  return out + "\"";
}

// A whole decimal word that fits 32 bits.
std::optional<int32_t> integer(const std::string& word) {
  if (word.empty()) return std::nullopt;
  char* end = nullptr;
  errno = 0;
  const long long v = std::strtoll(word.c_str(), &end, 10);
  if (*end != '\0' || errno != 0 || v < INT32_MIN || v > INT32_MAX) return std::nullopt;
  return static_cast<int32_t>(v);
}

// A komi word: a multiple of 0.5 from -100 to 100, in half points.
std::optional<int32_t> komiHalves(const std::string& word) {
  if (word.empty()) return std::nullopt;
  char* end = nullptr;
  const double v = std::strtod(word.c_str(), &end);
  if (*end != '\0' || !(v >= -100 && v <= 100) || v * 2 != static_cast<int32_t>(v * 2))
    return std::nullopt;
  return static_cast<int32_t>(v * 2);
}

// The scoring fields: komi, dead, result and scoredArea.
std::string scoringState(const Game& g, const Scoring& sc) {
  std::string out = ",\"komi\":" + tirvo::score::halves(sc.komi()) + ",\"dead\":[";
  bool first = true;
  for (int32_t x = 1; x <= g.BDSZ; ++x)
    for (int32_t y = 1; y <= g.BDSZ; ++y)
      if (sc.dead()[x][y]) {
        out += (first ? "[" : ",[") + std::to_string(x) + "," + std::to_string(y) + "]";
        first = false;
      }
  out += "],\"result\":";
  if (!sc.active()) return out + "null,\"scoredArea\":null";
  const tirvo::score::Area a = sc.area(g);
  return out + quoted(sc.sgfResult(g)) + ",\"scoredArea\":[" + std::to_string(a.black) + "," +
         std::to_string(a.white) + "," + std::to_string(a.neutral) + "]";
}

std::string countOrNull(bool shown, int32_t n) { return shown ? std::to_string(n) : "null"; }

// null while off; else the preset, both sides' clocks and whose clock runs.
std::string clockJson(clk::Clock& c) {
  if (!c.on()) return "null";
  const clk::Kind kind = c.control().kind;
  auto side = [&](clk::Player p) {
    const clk::Side s = c.state(p);
    return "{\"ms\":" + std::to_string(s.ms) +
           ",\"periods\":" + countOrNull(kind == clk::Kind::ByoYomi, s.periods) +
           ",\"stones\":" + countOrNull(kind == clk::Kind::Canadian && s.overtime, s.stones) + "}";
  };
  const clk::Player r = c.running();
  return "{\"preset\":" + std::to_string(c.preset()) + ",\"black\":" + side(clk::Player::Black) +
         ",\"white\":" + side(clk::Player::White) + ",\"running\":" +
         (r == clk::Player::Black   ? "\"black\""
          : r == clk::Player::White ? "\"white\""
                                    : "null") +
         "}";
}

std::string state(const Game& g, const Scoring& sc, const Log& log, clk::Clock& c,
                  const std::string& line, const std::string& error) {
  std::string out = "{\"command\":" + quoted(line);
  if (!error.empty()) out += ",\"error\":" + quoted(error);
  out += ",\"step\":" + std::to_string(g.STEP) + ",\"stepend\":" + std::to_string(g.STEPEND) +
         ",\"bdsz\":" + std::to_string(g.BDSZ) + ",\"board\":[";
  for (int32_t y = 1; y <= g.BDSZ; ++y) {
    std::string row;
    for (int32_t x = 1; x <= g.BDSZ; ++x) row += ".XO"[g.BD[g.STEP][x][y]];
    out += (y > 1 ? ",\"" : "\"") + row + "\"";
  }
  out += "],\"forbidden\":[";
  bool first = true;
  for (int32_t x = 1; x <= g.BDSZ; ++x)
    for (int32_t y = 1; y <= g.BDSZ; ++y)
      if (g.BDJ[x][y]) {
        out += (first ? "[" : ",[") + std::to_string(x) + "," + std::to_string(y) + "]";
        first = false;
      }
  out += std::string("],\"bdjpass\":") + (g.BDJPASS ? "true" : "false") +
         ",\"gameover\":" + (g.GAMEOVER ? "true" : "false") + ",\"area\":[" +
         std::to_string(g.SC[1]) + "," + std::to_string(g.SC[2]) + "," + std::to_string(g.SC[3]) +
         "]" + scoringState(g, sc) + ",\"title\":" + (log.title ? quoted(*log.title) : "null") +
         ",\"sounds\":" + std::to_string(log.sounds) +
         ",\"refit\":" + (log.refitted ? "true" : "false") + ",\"clock\":" + clockJson(c) + "}";
  return out;
}

// The scoring commands (score, dead X Y, komi V); nullopt for any other command.
std::optional<std::string> runScoring(Game& g, Scoring& sc, Log& log,
                                      const std::vector<std::string>& w) {
  const std::string& cmd = w[0];
  if (cmd == "score") {
    if (w.size() != 1) return "score takes no arguments";
    if (sc.start(g)) log.title = sc.resultTitle(g);
    return "";
  }
  if (cmd == "dead") {
    const auto x = w.size() == 3 ? integer(w[1]) : std::nullopt;
    const auto y = w.size() == 3 ? integer(w[2]) : std::nullopt;
    if (!x || !y) return "dead takes 2 integer(s)";
    if (sc.toggle(g, *x, *y)) log.title = sc.resultTitle(g);
    return "";
  }
  if (cmd == "komi") {
    const auto v = w.size() == 2 ? komiHalves(w[1]) : std::nullopt;
    if (!v) return "komi takes a multiple of 0.5 from -100 to 100";
    sc.setKomi(*v);
    log.title = sc.komiTitle(g);
    return "";
  }
  return std::nullopt;
}

// Loads `file` as the program does: the clock follows a new game; `done`, scoring ended and a
// refit, or else `failed`.
std::optional<rec::Saved> load(Game& g, Files& files, const rec::GameFile& file, Scoring& sc,
                               clk::Clock& c, Log& log, Notice done, Notice failed) {
  const uint32_t changes = g.changes;
  std::optional<rec::Saved> saved = files.loader.load(g, file);
  clk::replaced(c, g, changes);
  log.title = tirvo::view::fixedTitle(saved ? done : failed);
  if (saved) {
    sc.end();
    log.refitted = true;
  }
  return saved;
}

// Runs one command; the error text, or "" when the command was understood.
std::string run(Game& g, Files& files, Scoring& sc, Timing& t, Log& log,
                const std::vector<std::string>& w) {
  const std::string& cmd = w[0];
  clk::Clock& c = t.clock;
  auto args = [&](size_t n) { return w.size() == n + 1; };
  if (auto scored = runScoring(g, sc, log, w)) return *scored;
  if (cmd == "put" || cmd == "size" || cmd == "clock" || cmd == "tick") {
    const size_t n = cmd == "put" ? 2 : 1;
    std::vector<int32_t> v;
    for (size_t i = 1; i < w.size() && i <= n; ++i)
      if (auto x = integer(w[i])) v.push_back(*x);
    if (!args(n) || v.size() != n) return cmd + " takes " + std::to_string(n) + " integer(s)";
    const int32_t before = g.STEP;
    const uint32_t changes = g.changes;
    if (cmd == "put") {
      g.PUT(v[0], v[1]);
      clk::played(c, g, before);
    } else if (cmd == "size") {
      g.SETSIZE(v[0]);
      if (v[0] == g.BDSZ && log.refitted) sc.end();  // an accepted size change
      clk::replaced(c, g, changes);
    } else if (cmd == "clock") {
      if (v[0] < 0 || v[0] >= clk::kPresetCount) return "clock takes a preset 0 to 4";
      c.set(clk::preset(v[0]), g.STEP);
      log.title = clk::controlTitle(c.control());
    } else {
      if (v[0] < 0) return "tick takes a number of milliseconds, 0 or more";
      t.time.advance(v[0]);
    }
    return "";
  }
  if (!args(0)) {
    if (cmd != "pass" && cmd != "undo" && cmd != "redo" && cmd != "restart" && cmd != "check" &&
        cmd != "save" && cmd != "load" && cmd != "import" && cmd != "export" && cmd != "pause")
      return "unknown command";
    return cmd + " takes no arguments";
  }
  const int32_t before = g.STEP;
  const uint32_t changes = g.changes;
  if (cmd == "pass") {
    g.PASS();
    clk::played(c, g, before);
  } else if (cmd == "undo") {
    g.UNDO();
    sc.end();
    c.onUndo(g.STEP);
  } else if (cmd == "redo") {
    g.REDO();
    c.onRedo(g.STEP);
  } else if (cmd == "restart") {
    g.RESTART();
    sc.end();
    clk::replaced(c, g, changes);
  } else if (cmd == "check") {
    g.CHECKJ();
  } else if (cmd == "save") {
    log.title =
        tirvo::view::fixedTitle(rec::save(files.record, g) ? Notice::Save : Notice::SaveFailed);
  } else if (cmd == "load") {
    load(g, files, files.record, sc, c, log, Notice::Load, Notice::LoadFailed);
  } else if (cmd == "export") {
    const bool saved = rec::exportSgf(files.sgf, g, sc, c);
    log.title = tirvo::view::fixedTitle(saved ? Notice::SgfExport : Notice::SgfExportFailed);
  } else if (cmd == "import") {
    const std::optional<rec::Saved> saved =
        load(g, files, files.sgf, sc, c, log, Notice::SgfImport, Notice::SgfImportFailed);
    rec::importedSgf(saved, files.sgf, g, sc, c);
  } else if (cmd == "pause") {
    if (c.togglePause()) log.title = clk::pauseTitle(c.paused());
  } else {
    return "unknown command";
  }
  return "";
}

// As each turn of the program's loop: a side whose time ran out loses.
void checkTime(Game& g, Timing& t, Log& log) {
  const clk::Player loser = clk::endOnTime(t.clock, g);
  if (loser != clk::Player::None) log.title = clk::lostTitle(loser);
}

}  // namespace

int main(int argc, char** argv) {
  // --last prints only the state after the last command, so the engine's cost on a whole
  // record can be timed without the output of every step.
  std::vector<std::string> args(argv + 1, argv + argc);
  const auto last = std::find(args.begin(), args.end(), "--last");
  const bool onlyLast = last != args.end();
  if (onlyLast) args.erase(last);
  if (args.size() > 1) {
    std::cerr << "usage: tirvo-replay [--last] [record-file] < script\n";
    return 2;
  }
  Log log;
  auto game = std::make_unique<Game>(log);
  log.game = game.get();
  // "tirvo.sgf" in the current folder, whatever the record file is named.
  Files files{rec::recordFile(args.empty() ? rec::kRecordName : args[0]), rec::sgfFile(), {}};
  Scoring scoring;
  auto timing = std::make_unique<Timing>();  // the clock keeps a history as large as the game's
  game->RESTART();                           // as the game's main loop begins
  std::string line;
  std::string lastLine;
  std::string lastError;
  bool ran = false;
  while (std::getline(std::cin, line)) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    std::istringstream words(line);
    std::vector<std::string> w;
    for (std::string word; words >> word;) w.push_back(word);
    if (w.empty() || w[0][0] == '#') continue;
    log.clear();
    const std::string error = run(*game, files, scoring, *timing, log, w);
    checkTime(*game, *timing, log);
    if (!onlyLast) {
      std::cout << state(*game, scoring, log, timing->clock, line, error) << '\n';
      continue;
    }
    lastLine = line;
    lastError = error;
    ran = true;
  }
  if (ran) std::cout << state(*game, scoring, log, timing->clock, lastLine, lastError) << '\n';
  return 0;
}
