/*
 * Scores a finished position by area. flood walks one connected set of points and reports its
 * border. owners uses it twice per region of empty or dead points: first to learn which live
 * colours surround the region, then to write that owner. countArea turns the owners into point
 * counts, and the remaining functions format results held in half points and step komi around a
 * fixed cycle.
 */
#include "tirvo/score/score.h"

#include <array>
#include <cstdlib>

namespace tirvo::score {

namespace {

constexpr int32_t kPoints = rules::MAXBDSZ * rules::MAXBDSZ;
constexpr std::array<int32_t, 4> kDx{1, -1, 0, 0};
constexpr std::array<int32_t, 4> kDy{0, 0, 1, -1};

struct Point {
  int32_t x, y;
};

// Floods the connected points (x, y) for which `inside` holds, marking them in `seen`; calls
// `visit` for each of them and `border` for each point next to them for which `inside` fails.
template <class Inside, class Visit, class Border>
void flood(int32_t bdsz, int32_t x, int32_t y, Marks& seen, Inside inside, Visit visit,
           Border border) {
  // Each point is marked seen before it is pushed, so the stack never holds more than kPoints
  // entries; `border` may see the same point once per neighbour inside.
  std::array<Point, kPoints> stack;
  int32_t top = 0;
  seen[x][y] = true;
  stack[top++] = {x, y};
  while (top > 0) {
    const Point p = stack[--top];
    visit(p.x, p.y);
    for (int32_t d = 0; d < 4; ++d) {
      const int32_t nx = p.x + kDx[d], ny = p.y + kDy[d];
      if (nx < 1 || ny < 1 || nx > bdsz || ny > bdsz) continue;
      if (!inside(nx, ny)) {
        border(nx, ny);
      } else if (!seen[nx][ny]) {
        seen[nx][ny] = true;
        stack[top++] = {nx, ny};
      }
    }
  }
}

}  // namespace

Board owners(const Board& bd, int32_t bdsz, const Marks& dead) {
  Board own{};
  Marks seen{};
  const auto open = [&](int32_t x, int32_t y) { return bd[x][y] == 0 || dead[x][y]; };
  for (int32_t x = 1; x <= bdsz; ++x)
    for (int32_t y = 1; y <= bdsz; ++y) {
      if (seen[x][y] || !open(x, y)) continue;
      // First the mask of the live colours around the region, then its owner on every point.
      int32_t mask = 0;
      Marks region{};
      flood(
          bdsz, x, y, region, open, [](int32_t, int32_t) {},
          [&](int32_t bx, int32_t by) { mask |= bd[bx][by]; });
      // Border points are live stones, so mask is 1, 2 or 3; both 3 (both colours) and 0 (no live
      // stone around, for example when every stone is dead) are neutral.
      const int32_t owner = (mask == 1 || mask == 2) ? mask : 3;
      flood(
          bdsz, x, y, seen, open, [&](int32_t px, int32_t py) { own[px][py] = owner; },
          [](int32_t, int32_t) {});
    }
  return own;
}

Area countArea(const Board& bd, int32_t bdsz, const Marks& dead) {
  const Board own = owners(bd, bdsz, dead);
  Area area;
  for (int32_t x = 1; x <= bdsz; ++x)
    for (int32_t y = 1; y <= bdsz; ++y) {
      // own is 0 only on live stones, which count for their own colour; every point counts once,
      // so the three totals add up to bdsz².
      const int32_t v = own[x][y] == 0 ? bd[x][y] : own[x][y];
      if (v == 1) area.black += 1;
      if (v == 2) area.white += 1;
      if (v == 3) area.neutral += 1;
    }
  return area;
}

Marks groupAt(const Board& bd, int32_t bdsz, int32_t x, int32_t y) {
  Marks group{};
  if (x < 1 || y < 1 || x > bdsz || y > bdsz || bd[x][y] == 0) return group;
  const int32_t colour = bd[x][y];
  flood(
      bdsz, x, y, group, [&](int32_t px, int32_t py) { return bd[px][py] == colour; },
      [](int32_t, int32_t) {}, [](int32_t, int32_t) {});
  return group;
}

// Komi is in half points, and so is the result: 184 to 173 with komi 15 gives 22 − 15 = 7, which
// is 3.5.
int32_t margin(const Area& area, int32_t komi) { return 2 * (area.black - area.white) - komi; }

std::string halves(int32_t value) {
  // The sign is written separately because the whole part of -1 is 0, so -1 still gives "-0.5".
  std::string text = value < 0 ? "-" : "";
  const int32_t magnitude = std::abs(value);
  text += std::to_string(magnitude / 2);
  if (magnitude % 2 != 0) text += ".5";
  return text;
}

std::string resultTitle(int32_t step, const Area& area, int32_t komi) {
  const int32_t lead = margin(area, komi);
  std::string outcome = "Draw";
  if (lead > 0) outcome = "Black wins by " + halves(lead);
  if (lead < 0) outcome = "White wins by " + halves(-lead);
  return "GO(" + std::to_string(step) + ") - " + outcome + " <" + std::to_string(area.black) + ":" +
         std::to_string(area.white) + "(" + std::to_string(area.neutral) + ")> komi " +
         halves(komi);
}

std::string sgfResult(const Area& area, int32_t komi) {
  const int32_t lead = margin(area, komi);
  if (lead == 0) return "0";
  return (lead > 0 ? "B+" : "W+") + halves(std::abs(lead));
}

int32_t nextKomi(int32_t komi) {
  constexpr std::array<int32_t, 6> kCycle{15, 13, 11, 1, 0, 14};
  // The differences are taken in 64 bits so abs cannot overflow for any komi. Strict < keeps the
  // earlier entry on a tie, so 12 picks 13 over 11 and returns 11.
  size_t nearest = 0;
  for (size_t i = 1; i < kCycle.size(); ++i)
    if (std::abs(int64_t{kCycle[i]} - komi) < std::abs(int64_t{kCycle[nearest]} - komi))
      nearest = i;
  return kCycle[(nearest + 1) % kCycle.size()];
}

std::string komiTitle(int32_t komi) { return "GO - Komi " + halves(komi); }

}  // namespace tirvo::score
