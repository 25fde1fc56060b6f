/*
 * Links the Go clock to SGF records in both directions. On export, addClock turns the clock's
 * control into the root's TM and OT text and gives a node callback that reads the clock's recorded
 * sides for each move, writing the mover's BL or WL and OB or OW. On import, TimesLine gathers the
 * main line's root and move properties, readSgfTimes pairs each move node with its mover's values,
 * and restoreClock parses them back into a control and per-step sides. exportSgf and importedSgf
 * fit these into saving and loading.
 */
#include "tirvo/record/clock_sgf.h"

#include <fstream>

#include "sgf_parse.h"
#include "tirvo/clock/sgf.h"

namespace tirvo::record {

using clock::Player;

SgfExtra addClock(SgfRoot& root, clock::Clock& c, const rules::Game& game) {
  SgfExtra extra;
  if (!c.on()) return extra;
  const clock::Control& control = c.control();
  extra.root += "TM[" + clock::sgfMainTime(control) + "]";
  if (const std::string ot = clock::sgfOvertime(control); !ot.empty())
    extra.root += "OT[" + ot + "]";
  // The result is replaced only when the game is over and the clock names a loser, so a scored
  // result stands otherwise.
  if (game.GAMEOVER && c.loser() != Player::None) root.result = clock::sgfResult(c.loser());
  extra.node = [&c](int32_t K) {
    const bool black = clock::mover(K) == Player::Black;
    // recorded(K) holds both sides, index 0 for black and 1 for white; only the mover's side is
    // written.
    const clock::Side& side = c.recorded(K)[black ? 0 : 1];
    std::string text = (black ? "BL[" : "WL[") + clock::sgfTimeLeft(side) + "]";
    if (const std::string left = clock::sgfOvertimeLeft(c.control(), side); !left.empty())
      text += (black ? "OB[" : "OW[") + left + "]";
    return text;
  };
  return extra;
}

namespace {

// Gathers the root's TM, OT and RE and each node's move and time properties.
struct TimesLine : SgfLine {
  struct Node {
    int colour = 0;  // 1 black, 2 white: the node's move; 0 none
    std::string BL, WL, OB, OW;
  };
  SgfTimes times;
  std::vector<Node> nodes;

  // parseSgf calls node() before a main-line node's values, so nodes.back() in value() always
  // exists.
  bool node() override {
    nodes.emplace_back();
    return true;
  }
  bool value(const std::string& id, const std::string& text) override {
    Node& n = nodes.back();
    // A node holding both B and W takes the colour of whichever value comes last.
    if (id == "B" || id == "W") n.colour = id == "B" ? 1 : 2;
    if (id == "BL") n.BL = text;
    if (id == "WL") n.WL = text;
    if (id == "OB") n.OB = text;
    if (id == "OW") n.OW = text;
    // Only the first node, the root, supplies TM, OT and RE.
    if (nodes.size() == 1) {
      if (id == "TM") times.TM = text;
      if (id == "OT") times.OT = text;
      if (id == "RE") times.RE = text;
    }
    return true;
  }
};

}  // namespace

std::optional<SgfTimes> readSgfTimes(std::istream& in) {
  TimesLine line;
  if (!parseSgf(in, line)) return std::nullopt;
  // Nodes without a move add no entry, so movers counts move nodes only; a move without BL gives
  // an empty time.
  for (const TimesLine::Node& n : line.nodes) {
    if (n.colour == 1) line.times.movers.emplace_back(n.BL, n.OB);
    if (n.colour == 2) line.times.movers.emplace_back(n.WL, n.OW);
  }
  return line.times;
}

void restoreClock(clock::Clock& c, const rules::Game& game, const SgfTimes& times) {
  const clock::Control control = clock::parseControl(times.TM, times.OT);
  if (control.kind == clock::Kind::Off) return;
  c.set(control, game.STEP);
  // Setup stones or inserted passes make the counts differ, and then only the control is set.
  if (static_cast<int32_t>(times.movers.size()) != game.STEPEND) return;
  std::vector<std::optional<clock::Side>> sides;
  for (const auto& [left, overtime] : times.movers)
    sides.push_back(clock::parseTimeLeft(control, left, overtime));
  c.restore(sides, game.STEP);
}

void restoreClock(clock::Clock& c, const rules::Game& game, const std::string& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) return;
  if (const auto times = readSgfTimes(in)) restoreClock(c, game, *times);
}

bool exportSgf(const GameFile& file, const rules::Game& game, const score::Scoring& scoring,
               clock::Clock& clock) {
  // The result comes from scoring only while it is active; addClock may still overwrite it.
  SgfRoot root{scoring.komi(), scoring.active() ? scoring.sgfResult(game) : ""};
  const SgfExtra times = addClock(root, clock, game);
  return save(file, game, root, times);
}

void importedSgf(const std::optional<Saved>& saved, const GameFile& file, const rules::Game& game,
                 score::Scoring& scoring, clock::Clock& clock) {
  if (!saved) return;
  if (saved->komi) scoring.setKomi(*saved->komi);
  // The file is read again by name, since Saved carries no clock properties.
  restoreClock(clock, game, file.name);
}

}  // namespace tirvo::record
