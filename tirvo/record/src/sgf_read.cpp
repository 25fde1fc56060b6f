#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <istream>
#include <optional>
#include <string>
#include <vector>

#include "sgf_parse.h"
#include "sgf_settle.h"
#include "sgf_utf16.h"
#include "tirvo/record/sgf.h"

namespace tirvo::record {

using rules::MAXBDSZ;
using rules::MAXSTEP;

namespace {

constexpr int32_t kDefaultSize = 19;  // SZ when the root gives none
constexpr int32_t kTtSize = 19;       // the largest board on which [tt] is a pass
constexpr int32_t kTt = 20;           // the column and row of "tt"
constexpr int32_t kBlack = 1;
constexpr int32_t kWhite = 2;

// A whole decimal number of at most nine digits (and an optional '+'), blanks around it.
bool number(const std::string& text, int32_t& value) {
  size_t i = 0, end = text.size();
  while (i < end && text[i] == ' ') ++i;
  while (end > i && text[end - 1] == ' ') --end;
  if (i < end && text[i] == '+') ++i;
  if (i == end || end - i > 9) return false;
  value = 0;
  for (; i < end; ++i) {
    if (text[i] < '0' || text[i] > '9') return false;
    value = value * 10 + (text[i] - '0');
  }
  return true;
}

// A komi: a decimal number, rounded to half points; nothing for other text or beyond 10000.
std::optional<int32_t> komiOf(const std::string& text) {
  const char* first = text.data();
  const char* last = first + text.size();
  while (first < last && *first == ' ') ++first;
  while (last > first && last[-1] == ' ') --last;
  if (first < last && *first == '+') ++first;
  double value = 0;
  const auto [end, error] = std::from_chars(first, last, value, std::chars_format::fixed);
  if (error != std::errc{} || end != last || !(std::abs(value) <= 10000)) return std::nullopt;
  return static_cast<int32_t>(std::lround(value * 2));
}

// 1 to 26 for 'a' to 'z', 27 to 52 for 'A' to 'Z' (beyond every board we hold), else 0.
int32_t coordinate(char c) {
  if (c >= 'a' && c <= 'z') return c - 'a' + 1;
  if (c >= 'A' && c <= 'Z') return c - 'A' + 27;
  return 0;
}

// A stone or a pass (x = 0) of one colour, as written until the size is known.
struct Action {
  int32_t colour = kBlack;
  int32_t x = 0, y = 0;
};

// Setup stones of one colour: the corners of each point or rectangle ("ab" or "ab:cd").
struct Rect {
  int32_t x1, y1, x2, y2;
};

// Gathers the main line: its setup stones, moves and root properties, as written.
struct MainLine : SgfLine {
  int32_t nodes = 0;
  int32_t size = kDefaultSize;
  int32_t shown = -1;     // TV, when given
  int32_t toMove = 0;     // PL before the first move, when given
  bool ours = false;      // AP names this program: the record is kept as written
  bool moved = false;     // the current node has its move
  int32_t firstMove = 0;  // the node of the first move, 0 before it
  int32_t lastMove = 0;   // the node of the last move so far
  int32_t firstEdit = 0;  // the first node that changes the position by setup after it began
  std::vector<Action> moves;
  std::array<std::vector<Rect>, 3> setup;  // by colour
  int32_t setupStones = 0;                 // in all rectangles

  std::optional<int32_t> komi;  // KM, when given and a number

  bool node() override {
    ++nodes;
    moved = false;
    return true;
  }

  bool value(const std::string& id, const std::string& text) override {
    if (id == "B" || id == "W") return move(id == "B" ? kBlack : kWhite, text);
    const bool beforeMoves = firstMove == 0 || firstMove == nodes;
    if (id == "AB" || id == "AW") {
      if (beforeMoves) return stones(id == "AB" ? kBlack : kWhite, text);
      return edit();
    }
    if (id == "AE") return edit();
    if (id == "PL" && beforeMoves) {
      if (text == "B" || text == "W") toMove = text == "B" ? kBlack : kWhite;
      return true;
    }
    if (nodes != 1) return true;  // what else we read belongs to the root
    int32_t v = 0;
    if (id == "GM") return number(text, v) && v == 1;
    if (id == "TV") return number(text, shown);
    if (id == "KM") komi = komiOf(text);
    if (id == "AP") ours = text == "tirvo" || text.starts_with("tirvo:");
    if (id == "SZ") {
      const size_t colon = text.find(':');
      if (colon == std::string::npos) return number(text, size);
      int32_t rows = 0;
      return number(text.substr(0, colon), size) && number(text.substr(colon + 1), rows) &&
             rows == size;
    }
    return true;
  }

  bool edit() {
    if (firstEdit == 0) firstEdit = nodes;
    return true;
  }

  bool move(int32_t colour, const std::string& text) {
    if (moved || static_cast<int32_t>(moves.size()) >= MAXSTEP) return false;
    moved = true;
    if (firstMove == 0) firstMove = nodes;
    lastMove = nodes;
    Action a{colour};
    if (text.empty()) {  // a pass
      moves.push_back(a);
      return true;
    }
    if (text.size() != 2) return false;
    a.x = coordinate(text[0]);
    a.y = coordinate(text[1]);
    moves.push_back(a);
    return a.x > 0 && a.y > 0;
  }

  bool stones(int32_t colour, const std::string& text) {
    if (text.empty()) return true;  // no stone
    const bool rect = text.size() == 5 && text[2] == ':';
    if (text.size() != 2 && !rect) return false;
    Rect r{coordinate(text[0]), coordinate(text[1]), 0, 0};
    r.x2 = rect ? coordinate(text[3]) : r.x1;
    r.y2 = rect ? coordinate(text[4]) : r.y1;
    if (r.x1 == 0 || r.y1 == 0 || r.x2 == 0 || r.y2 == 0) return false;
    if (r.x1 > r.x2) std::swap(r.x1, r.x2);
    if (r.y1 > r.y2) std::swap(r.y1, r.y2);
    // Every stone is a step at least: more than the history holds is refused before listing.
    setupStones += (r.x2 - r.x1 + 1) * (r.y2 - r.y1 + 1);
    if (setupStones > MAXSTEP) return false;
    setup[colour].push_back(r);
    return true;
  }

  // The setup stones of one colour in file order, each rectangle row by row.
  std::vector<Action> listed(int32_t colour) const {
    std::vector<Action> out;
    for (const Rect& r : setup[colour])
      for (int32_t y = r.y1; y <= r.y2; ++y)
        for (int32_t x = r.x1; x <= r.x2; ++x) out.push_back({colour, x, y});
    return out;
  }

  // The record on the board of the root's size, or nothing. Setup stones first, black and
  // white in turn; then the moves; a pass of the other colour wherever the colour to play is
  // not the side to move.
  std::optional<Saved> finish() {
    if (size < 2 || size > MAXBDSZ) return std::nullopt;
    // Setup after the position began stands only in or after the node of the last move.
    if (firstEdit != 0 && (lastMove == 0 || firstEdit < lastMove)) return std::nullopt;
    Saved s;
    s.BDSZ = size;
    s.komi = komi;
    const int32_t pass = size + 1;
    auto step = [&](int32_t x, int32_t y) {
      if (s.PSTEPEND >= MAXSTEP) return false;
      s.PSTEPEND += 1;
      s.STEPX[s.PSTEPEND] = x;
      s.STEPY[s.PSTEPEND] = y;
      return true;
    };
    // Black makes the odd steps: a pass of the other colour gives the turn to `colour`.
    auto turn = [&](int32_t colour) {
      return (s.PSTEPEND + 1) % 2 == colour % 2 || step(pass, pass);
    };
    auto play = [&](int32_t colour, int32_t x, int32_t y) { return turn(colour) && step(x, y); };
    const std::vector<Action> black = listed(kBlack), white = listed(kWhite);
    for (size_t i = 0; i < std::max(black.size(), white.size()); ++i)
      for (const std::vector<Action>* stones : {&black, &white}) {
        if (i >= stones->size()) continue;
        const Action& a = (*stones)[i];
        if (a.x > size || a.y > size || !play(a.colour, a.x, a.y)) return std::nullopt;
      }
    const int32_t opening = s.PSTEPEND;
    for (const Action& a : moves) {
      const bool tt = a.x == kTt && a.y == kTt && size <= kTtSize;
      const bool passes = a.x == 0 || tt;
      if (!passes && (a.x > size || a.y > size)) return std::nullopt;
      if (!play(a.colour, passes ? pass : a.x, passes ? pass : a.y)) return std::nullopt;
    }
    if (moves.empty() && toMove != 0 && !turn(toMove)) return std::nullopt;
    s.PSTEP = shown < 0 ? s.PSTEPEND : shown;
    if (s.PSTEP > s.PSTEPEND) return std::nullopt;
    if (!settleOpening(s, opening, ours)) return std::nullopt;
    return s;
  }
};

}  // namespace

std::optional<Saved> readSgf(std::istream& in) {
  MainLine line;
  bool bigEndian = false;
  if (Utf16Text::byteOrderMark(in.rdbuf(), bigEndian)) {
    Utf16Text text(in.rdbuf(), bigEndian);
    std::istream utf8(&text);
    if (!parseSgf(utf8, line)) return std::nullopt;
  } else if (!parseSgf(in, line)) {
    return std::nullopt;
  }
  return line.finish();
}

}  // namespace tirvo::record
