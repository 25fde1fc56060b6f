/*
 * Writes a control, a side's time left and a loss on time as SGF-style text, and reads them back.
 * Cursor does the reading: it takes fields left to right, skipping blanks. Leftover text or a
 * malformed number makes a parse give the default control, nullopt or Player::None. Parsed
 * controls must pass valid, and parsed sides are clamped into their control.
 */
#include "tirvo/clock/sgf.h"

#include <algorithm>
#include <cctype>

namespace tirvo::clock {

namespace {

// Seconds with the milliseconds that are not zero: 600000 "600", 90500 "90.5".
std::string seconds(int64_t ms) {
  std::string text = std::to_string(ms / 1000);
  if (ms % 1000 == 0) return text;
  // Adding 1000 keeps the leading zeros: 90500 gives 1500, then "500", which is trimmed to "5" for
  // "90.5".
  std::string fraction = std::to_string(1000 + ms % 1000).substr(1);
  while (fraction.back() == '0') fraction.pop_back();
  return text + "." + fraction;
}

// Reads the text left to right; every read skips blanks before it.
struct Cursor {
  std::string_view rest;

  void blanks() {
    while (!rest.empty() && std::isspace(static_cast<unsigned char>(rest.front()))) {
      rest.remove_prefix(1);
    }
  }
  bool end() {
    blanks();
    return rest.empty();
  }
  bool take(std::string_view word) {
    blanks();
    if (!rest.starts_with(word)) return false;
    rest.remove_prefix(word.size());
    return true;
  }
  // A non-negative whole number of at most 9 digits.
  std::optional<int64_t> count() {
    blanks();
    int64_t n = 0;
    size_t digits = 0;
    while (digits < rest.size() && std::isdigit(static_cast<unsigned char>(rest[digits]))) {
      // A tenth digit refuses the number, which keeps it below 10^9 and well clear of overflow
      // once it is multiplied by 1000.
      if (digits == 9) return std::nullopt;
      n = n * 10 + (rest[digits++] - '0');
    }
    if (digits == 0) return std::nullopt;
    rest.remove_prefix(digits);
    return n;
  }
  // Non-negative seconds, with or without a fraction, as milliseconds rounded to the nearest.
  std::optional<int64_t> milliseconds() {
    const auto whole = count();
    if (!whole) return std::nullopt;
    int64_t ms = *whole * 1000;
    if (rest.starts_with('.')) {
      rest.remove_prefix(1);
      // scale is 100, 10 and 1 for the first three digits. The fourth digit, met when scale is 0,
      // rounds up at 5, and later digits are ignored: "600.0005" adds 1 ms to give 600001.
      int64_t scale = 100;
      size_t digits = 0;
      for (; digits < rest.size() && std::isdigit(static_cast<unsigned char>(rest[digits]));
           ++digits) {
        const int64_t d = rest[digits] - '0';
        if (scale > 0) ms += d * scale;
        if (scale == 0 && digits == 3 && d >= 5) ++ms;
        scale /= 10;
      }
      // A dot with no digit after it, as in "600.", is refused.
      if (digits == 0) return std::nullopt;
      rest.remove_prefix(digits);
    }
    return ms;
  }
};

}  // namespace

std::string sgfMainTime(const Control& c) { return c.kind == Kind::Off ? "" : seconds(c.mainMs); }

std::string sgfOvertime(const Control& c) {
  if (c.kind == Kind::ByoYomi) {
    return std::to_string(c.periods) + "x" + seconds(c.periodMs) + " byo-yomi";
  }
  if (c.kind == Kind::Canadian) {
    return std::to_string(c.stones) + "/" + seconds(c.periodMs) + " Canadian";
  }
  return "";
}

std::string sgfTimeLeft(const Side& s) {
  // Rounding up to tenths keeps a side with time left off 0.0: 25301 ms gives 254 tenths, "25.4",
  // and 1 ms gives "0.1".
  const int64_t tenths = std::max(int64_t{0}, (s.ms + 99) / 100);
  return std::to_string(tenths / 10) + "." + std::to_string(tenths % 10);
}

std::string sgfOvertimeLeft(const Control& c, const Side& s) {
  if (!s.overtime) return "";
  if (c.kind == Kind::ByoYomi) return std::to_string(s.periods);
  if (c.kind == Kind::Canadian) return std::to_string(s.stones);
  return "";
}

std::string sgfResult(Player loser) {
  if (loser == Player::White) return "B+T";
  if (loser == Player::Black) return "W+T";
  return "";
}

Control parseControl(std::string_view TM, std::string_view OT) {
  Cursor tm{TM};
  const auto mainMs = tm.milliseconds();
  // TM must be a bare number, so "600 s" leaves text behind and is refused.
  if (!mainMs || !tm.end()) return {};
  Control c;
  c.mainMs = *mainMs;
  Cursor ot{OT};
  if (ot.end()) {
    c.kind = Kind::Absolute;
  } else {
    const auto n = ot.count();
    if (!n) return {};
    if (ot.take("x")) {
      c.kind = Kind::ByoYomi;
      c.periods = static_cast<int32_t>(*n);
    } else if (ot.take("/")) {
      c.kind = Kind::Canadian;
      c.stones = static_cast<int32_t>(*n);
    } else {
      return {};
    }
    const auto periodMs = ot.milliseconds();
    // The word must match the separator and its case exactly.
    if (!periodMs || !ot.take(c.kind == Kind::ByoYomi ? "byo-yomi" : "Canadian") || !ot.end()) {
      return {};
    }
    c.periodMs = *periodMs;
  }
  // valid refuses, for example, "0" with no overtime, zero periods, or more than 100 hours.
  return valid(c) ? c : Control{};
}

std::optional<Side> parseTimeLeft(const Control& c, std::string_view BL, std::string_view OB) {
  Cursor bl{BL};
  const auto ms = bl.milliseconds();
  if (c.kind == Kind::Off || !ms || !bl.end()) return std::nullopt;
  Side s = start(c);
  Cursor ob{OB};
  // An absolute control ignores OB, so a stray count cannot put it into overtime.
  if (!ob.end() && c.kind != Kind::Absolute) {
    const auto left = ob.count();
    if (!left || !ob.end()) return std::nullopt;
    s.overtime = true;
    const int32_t most = c.kind == Kind::ByoYomi ? c.periods : c.stones;
    // The count is kept between 1 and the control's full count: 9 periods under a 5-period control
    // become 5, and 0 stones become 1.
    const auto kept = static_cast<int32_t>(std::clamp(*left, int64_t{1}, int64_t{most}));
    (c.kind == Kind::ByoYomi ? s.periods : s.stones) = kept;
  }
  // At least 1 ms keeps the restored side from being out, and the time never exceeds its stretch:
  // 45 s in a 30 s period becomes 30 s.
  s.ms = std::clamp(*ms, int64_t{1}, stretchMs(c, s));
  return s;
}

Player parseResult(std::string_view RE) {
  Cursor re{RE};
  Player loser = Player::None;
  if (re.take("B+")) loser = Player::White;
  if (loser == Player::None && re.take("W+")) loser = Player::Black;
  // "Time" is tried before "T", which would otherwise match and leave "ime" unread.
  if (loser == Player::None || !(re.take("Time") || re.take("T")) || !re.end()) {
    return Player::None;
  }
  return loser;
}

}  // namespace tirvo::clock
