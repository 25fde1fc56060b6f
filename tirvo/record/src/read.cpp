#include "reader.h"
#include "tirvo/record/record.h"

namespace tirvo::record {

using rules::MAXBDSZ;
using rules::MAXSTEP;

namespace {

// A move of the record: a point of the board, or the pass point just beyond its corner.
bool validMove(int32_t size, int32_t x, int32_t y) {
  const bool point = x >= 1 && x <= size && y >= 1 && y <= size;
  return point || (x == size + 1 && y == size + 1);
}

}  // namespace

std::optional<Saved> readRecord(std::istream& in) {
  Reader r(in);
  Saved s;
  if (!r.number(s.BDSZ)) return std::nullopt;
  r.endLine();
  if (s.BDSZ < 2 || s.BDSZ > MAXBDSZ) return std::nullopt;
  if (!r.number(s.PSTEPEND) || !r.number(s.PSTEP)) return std::nullopt;
  r.endLine();
  if (s.PSTEPEND < 0 || s.PSTEPEND > MAXSTEP || s.PSTEP < 0 || s.PSTEP > s.PSTEPEND)
    return std::nullopt;
  for (int32_t K = 1; K <= s.PSTEPEND; ++K) {
    if (!r.number(s.STEPX[K]) || !r.number(s.STEPY[K])) return std::nullopt;
    r.endLine();
    if (!validMove(s.BDSZ, s.STEPX[K], s.STEPY[K])) return std::nullopt;
  }
  if (r.failed()) return std::nullopt;
  return s;
}

}  // namespace tirvo::record
