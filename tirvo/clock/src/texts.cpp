/*
 * Builds display strings: a duration as minutes and seconds, a control's summary, the window
 * titles and the text of one side's clock. An off control describes itself as "off", and its sides
 * show empty text.
 */
#include "tirvo/clock/texts.h"

namespace tirvo::clock {

std::string minutesSeconds(int64_t ms) {
  // Seconds round up, so 599001 ms shows 10:00 and 1 ms shows 0:01; zero or negative time shows
  // 0:00.
  const int64_t seconds = ms > 0 ? (ms + 999) / 1000 : 0;
  const int64_t ss = seconds % 60;
  return std::to_string(seconds / 60) + (ss < 10 ? ":0" : ":") + std::to_string(ss);
}

std::string describe(const Control& c) {
  const std::string main = minutesSeconds(c.mainMs);
  const std::string period = minutesSeconds(c.periodMs);
  switch (c.kind) {
    case Kind::Off:
      return "off";
    case Kind::Absolute:
      return main;
    case Kind::ByoYomi:
      return main + " + " + std::to_string(c.periods) + " x " + period;
    case Kind::Canadian:
      return main + " + " + std::to_string(c.stones) + " / " + period;
  }
  return "";
}

std::string controlTitle(const Control& control) { return "GO - Clock " + describe(control); }

std::string pauseTitle(bool paused) { return paused ? "GO - Clock paused" : "GO - Clock running"; }

std::string lostTitle(Player loser) {
  return loser == Player::White ? "GO - White lost on time" : "GO - Black lost on time";
}

std::string sideText(const Control& c, const Side& s) {
  if (c.kind == Kind::Off) return "";
  std::string text = minutesSeconds(s.ms);
  if (c.kind == Kind::ByoYomi) text += " (" + std::to_string(s.periods) + ")";
  // Stones appear only during a Canadian period, as those left out of the control's count.
  if (c.kind == Kind::Canadian && s.overtime) {
    text += " " + std::to_string(s.stones) + "/" + std::to_string(c.stones);
  }
  return text;
}

}  // namespace tirvo::clock
