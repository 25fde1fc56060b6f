#include <cstdint>
#include <string>

#include "sgf_parse.h"
#include "tirvo/record/sgf.h"

namespace tirvo::record {

using rules::MAXBDSZ;
using rules::MAXSTEP;

namespace {

constexpr int32_t DEFAULTSIZE = 19;  // SZ when the root gives none
constexpr int32_t TTSIZE = 19;       // the largest board on which [tt] is a pass
constexpr int32_t TT = 20;           // the column and row of "tt"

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

// 1 to 26 for 'a' to 'z', 27 to 52 for 'A' to 'Z' (beyond every board we hold), else 0.
int32_t coordinate(char c) {
  if (c >= 'a' && c <= 'z') return c - 'a' + 1;
  if (c >= 'A' && c <= 'Z') return c - 'A' + 27;
  return 0;
}

// Gathers the main line's record; the points stay as written until the size is known.
struct MainLine : SgfLine {
  Saved s;
  int32_t nodes = 0;
  int32_t size = DEFAULTSIZE;
  int32_t shown = -1;  // TV, when given
  bool moved = false;  // the current node has its move

  bool node() override {
    ++nodes;
    moved = false;
    return true;
  }

  bool value(const std::string& id, const std::string& text) override {
    if (id == "B" || id == "W") return move(id == "B", text);
    if (id == "AB" || id == "AW" || id == "AE") return false;  // setup stones
    int32_t v = 0;
    if (id == "HA") return number(text, v) && v <= 1;
    if (nodes != 1) return true;  // what else we read belongs to the root
    if (id == "GM") return number(text, v) && v == 1;
    if (id == "TV") return number(text, shown);
    if (id == "SZ") {
      const size_t colon = text.find(':');
      if (colon == std::string::npos) return number(text, size);
      int32_t rows = 0;
      return number(text.substr(0, colon), size) && number(text.substr(colon + 1), rows) &&
             rows == size;
    }
    return true;
  }

  bool move(bool black, const std::string& text) {
    const int32_t K = s.PSTEPEND + 1;
    if (moved || K > MAXSTEP || black != (K % 2 == 1)) return false;
    moved = true;
    s.PSTEPEND = K;
    if (text.empty()) return true;  // a pass, placed once the size is known
    if (text.size() != 2) return false;
    s.STEPX[K] = coordinate(text[0]);
    s.STEPY[K] = coordinate(text[1]);
    return s.STEPX[K] > 0 && s.STEPY[K] > 0;
  }

  // The record on the board of the root's size, or nothing.
  std::optional<Saved> finish() {
    if (size < 2 || size > MAXBDSZ) return std::nullopt;
    s.BDSZ = size;
    for (int32_t K = 1; K <= s.PSTEPEND; ++K) {
      int32_t& x = s.STEPX[K];
      int32_t& y = s.STEPY[K];
      const bool tt = x == TT && y == TT && size <= TTSIZE;
      if (x == 0 || tt)
        x = y = size + 1;
      else if (x > size || y > size)
        return std::nullopt;
    }
    s.PSTEP = shown < 0 ? s.PSTEPEND : shown;
    if (s.PSTEP > s.PSTEPEND) return std::nullopt;
    return s;
  }
};

}  // namespace

std::optional<Saved> READSGF(std::istream& in) {
  MainLine line;
  if (!PARSESGF(in, line)) return std::nullopt;
  return line.finish();
}

}  // namespace tirvo::record
