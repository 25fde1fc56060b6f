/*
 * Marks the stones that Benson's reduction proves alive. For one colour, label numbers its chains
 * and the regions of all other points. aliveOf then finds, for each region, the chains that border
 * it and the chains that touch every one of its empty points. It repeatedly drops chains vital to
 * fewer than two regions, and regions next to a dropped chain, until a round changes nothing.
 * unconditionallyAlive runs this for black and then white into one Marks.
 */
#include "tirvo/score/src/benson.h"

#include <algorithm>
#include <array>
#include <vector>

namespace tirvo::score {

namespace {

constexpr std::array<int32_t, 4> kDx{1, -1, 0, 0};
constexpr std::array<int32_t, 4> kDy{0, 0, 1, -1};

struct Point {
  int32_t x, y;
};

// Numbers the connected parts of the points for which `inside` holds, from 1; 0 elsewhere.
template <class Inside>
int32_t label(int32_t bdsz, Inside inside, rules::Board& id) {
  // A nonzero id doubles as the visited mark, so each point is pushed once; resetting first leaves
  // 0 on every point outside `inside`.
  id = rules::Board{};
  int32_t count = 0;
  std::vector<Point> stack;
  for (int32_t x = 1; x <= bdsz; ++x)
    for (int32_t y = 1; y <= bdsz; ++y) {
      if (id[x][y] != 0 || !inside(x, y)) continue;
      id[x][y] = ++count;
      stack.push_back({x, y});
      while (!stack.empty()) {
        const Point p = stack.back();
        stack.pop_back();
        for (int32_t d = 0; d < 4; ++d) {
          const int32_t nx = p.x + kDx[d], ny = p.y + kDy[d];
          if (nx < 1 || ny < 1 || nx > bdsz || ny > bdsz) continue;
          if (id[nx][ny] == 0 && inside(nx, ny)) {
            id[nx][ny] = count;
            stack.push_back({nx, ny});
          }
        }
      }
    }
  return count;
}

// The chains of `colour` that survive Benson's reduction, marked on their points.
void aliveOf(const rules::Board& bd, int32_t bdsz, int32_t colour, rules::Marks& alive) {
  rules::Board chain, region;
  const int32_t chains = label(
      bdsz, [&](int32_t x, int32_t y) { return bd[x][y] == colour; }, chain);
  // Chains are the stones of `colour`; regions are the maximal connected sets of every other
  // point, whether empty or holding the opponent's stones.
  const int32_t regions = label(
      bdsz, [&](int32_t x, int32_t y) { return bd[x][y] != colour; }, region);
  // borders[r]: the chains next to region r; vital[r]: those next to every empty point of r.
  std::vector<std::vector<int32_t>> borders(regions + 1), vital(regions + 1);
  // A region made only of opponent stones never starts, so it is vital to no chain.
  std::vector<bool> started(regions + 1, false);
  for (int32_t x = 1; x <= bdsz; ++x)
    for (int32_t y = 1; y <= bdsz; ++y) {
      const int32_t r = region[x][y];
      if (r == 0) continue;
      std::array<int32_t, 4> near{};
      int32_t nears = 0;
      for (int32_t d = 0; d < 4; ++d) {
        const int32_t nx = x + kDx[d], ny = y + kDy[d];
        if (nx < 1 || ny < 1 || nx > bdsz || ny > bdsz || chain[nx][ny] == 0) continue;
        near[nears++] = chain[nx][ny];
        if (std::find(borders[r].begin(), borders[r].end(), chain[nx][ny]) == borders[r].end())
          borders[r].push_back(chain[nx][ny]);
      }
      if (bd[x][y] != 0) continue;
      const auto isNear = [&](int32_t c) {
        return std::find(near.begin(), near.begin() + nears, c) != near.begin() + nears;
      };
      if (!started[r]) {
        started[r] = true;
        vital[r].assign(near.begin(), near.begin() + nears);
        std::sort(vital[r].begin(), vital[r].end());
        vital[r].erase(std::unique(vital[r].begin(), vital[r].end()), vital[r].end());
      } else {
        // Keeps only the chains that are also next to this point, so after the scan vital[r] is
        // the intersection over all empty points of r.
        std::erase_if(vital[r], [&](int32_t c) { return !isNear(c); });
      }
    }
  std::vector<bool> chainIn(chains + 1, true), regionIn(regions + 1, true);
  for (bool changed = true; changed;) {
    changed = false;
    std::vector<int32_t> vitalCount(chains + 1, 0);
    for (int32_t r = 1; r <= regions; ++r)
      if (regionIn[r] && started[r])
        for (int32_t c : vital[r]) vitalCount[c] += 1;
    for (int32_t c = 1; c <= chains; ++c)
      if (chainIn[c] && vitalCount[c] < 2) {
        chainIn[c] = false;
        changed = true;
      }
    // Regions next to a dropped chain stop counting, which lowers the next round's counts; the
    // loop ends on a round that drops nothing.
    for (int32_t r = 1; r <= regions; ++r)
      if (regionIn[r])
        for (int32_t c : borders[r])
          if (!chainIn[c]) regionIn[r] = false;
  }
  for (int32_t x = 1; x <= bdsz; ++x)
    for (int32_t y = 1; y <= bdsz; ++y)
      if (chain[x][y] != 0 && chainIn[chain[x][y]]) alive[x][y] = true;
}

}  // namespace

rules::Marks unconditionallyAlive(const rules::Board& bd, int32_t bdsz) {
  rules::Marks alive{};
  aliveOf(bd, bdsz, 1, alive);
  aliveOf(bd, bdsz, 2, alive);
  return alive;
}

}  // namespace tirvo::score
