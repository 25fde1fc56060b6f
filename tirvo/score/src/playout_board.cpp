/*
 * Keeps a go position on a flat array framed by kBorder cells, so neighbours are fixed offsets and
 * need no bounds checks. A group is a circular list through next_, and its head cell holds the
 * stone count and the pseudo-liberty count, sum and sum of squares, which let inAtari spot a
 * single liberty in constant time. play refuses nothing; playable only reads, and the playouts ask
 * it first.
 */
#include "tirvo/score/src/playout_board.h"

namespace tirvo::score {

PlayoutBoard::PlayoutBoard(const rules::Board& bd, int32_t bdsz)
    : offsets_{1, -1, kWidth, -kWidth} {
  colour_.fill(kBorder);
  for (int32_t y = 1; y <= bdsz; ++y)
    for (int32_t x = 1; x <= bdsz; ++x) {
      const int32_t c = cell(x, y);
      colour_[c] = 0;
      emptyIndex_[c] = emptyCount_;
      empties_[emptyCount_++] = c;
    }
  // The stones go on one by one; a settled position has no group without liberties, so
  // nothing is captured.
  for (int32_t y = 1; y <= bdsz; ++y)
    for (int32_t x = 1; x <= bdsz; ++x)
      if (bd[x][y] == 1 || bd[x][y] == 2) play(cell(x, y), bd[x][y]);
  ko_ = 0;
}

bool PlayoutBoard::inAtari(int32_t head) const {
  const Group& g = groups_[head];
  // With n pseudo-liberties at cells c_i, n·Σc_i² equals (Σc_i)² only when every c_i is equal,
  // that is, when there is one distinct liberty. Liberties 5 and 5 give 2·50 = 100 = 10², while 5
  // and 7 give 148 against 144. The check libs > 0 rules out the empty case, where 0 = 0.
  return g.libs > 0 && g.libs * g.libSumSq == g.libSum * g.libSum;
}

bool PlayoutBoard::ownEye(int32_t c, int32_t colour) const {
  for (int32_t off : offsets_)
    if (colour_[c + off] != colour && colour_[c + off] != kBorder) return false;
  // A false eye: the other side holds two diagonals, or one where the point is on the edge.
  int32_t taken = 0;
  bool edge = false;
  for (int32_t off : {kWidth + 1, kWidth - 1, -kWidth + 1, -kWidth - 1}) {
    const int32_t v = colour_[c + off];
    if (v == kBorder) edge = true;
    if (v == 3 - colour) taken += 1;
  }
  // On the edge, one opponent diagonal already makes the eye false; inside the board it takes two.
  return edge ? taken == 0 : taken < 2;
}

bool PlayoutBoard::playable(int32_t c, int32_t colour, int32_t maxSacrifice) const {
  if (c == ko_ || ownEye(c, colour)) return false;
  std::array<int32_t, 4> own{};
  int32_t owns = 0;
  int32_t lib = 0;  // a liberty the new stone has of its own
  int32_t empties = 0;
  for (int32_t off : offsets_) {
    const int32_t n = c + off;
    const int32_t v = colour_[n];
    if (v == 0) {
      lib = n;
      empties += 1;
    } else if (v == 3 - colour) {
      if (inAtari(head_[n])) return true;  // captures: the captured points are liberties
    } else if (v == colour) {
      const int32_t h = head_[n];
      bool seen = false;
      for (int32_t i = 0; i < owns; ++i) seen = seen || own[i] == h;
      if (!seen) own[owns++] = h;
    }
  }
  if (empties >= 2) return true;
  // Count the distinct liberties of the joined group besides c, up to two.
  int32_t libs = empties;
  int32_t stones = 1;
  for (int32_t i = 0; i < owns; ++i) {
    stones += groups_[own[i]].stones;
    if (inAtari(own[i])) continue;  // its one liberty is c
    int32_t s = own[i];
    do {
      for (int32_t off : offsets_) {
        const int32_t n = s + off;
        // Skips c itself and, once one liberty is known, any repeat of it; a second distinct
        // liberty ends the search.
        if (colour_[n] != 0 || n == c || (libs == 1 && n == lib)) continue;
        if (libs == 1) return true;
        lib = n;
        libs = 1;
      }
      s = next_[s];
    } while (s != own[i]);
  }
  if (libs == 0) return false;  // suicide
  // Exactly one liberty is left and nothing is captured, so this is a self-atari; it is allowed
  // only for at most maxSacrifice stones, the new one included.
  return stones <= maxSacrifice;
}

void PlayoutBoard::addLib(int32_t head, int32_t c) {
  Group& g = groups_[head];
  g.libs += 1;
  g.libSum += c;
  g.libSumSq += int64_t{c} * c;
}

void PlayoutBoard::removeLib(int32_t head, int32_t c) {
  Group& g = groups_[head];
  g.libs -= 1;
  g.libSum -= c;
  g.libSumSq -= int64_t{c} * c;
}

void PlayoutBoard::merge(int32_t into, int32_t from) {
  int32_t s = from;
  do {
    head_[s] = into;
    s = next_[s];
  } while (s != from);
  const int32_t after = next_[into];
  next_[into] = next_[from];
  next_[from] = after;
  Group& g = groups_[into];
  const Group& f = groups_[from];
  g.stones += f.stones;
  g.libs += f.libs;
  g.libSum += f.libSum;
  g.libSumSq += f.libSumSq;
}

int32_t PlayoutBoard::capture(int32_t head) {
  int32_t count = 0;
  int32_t s = head;
  do {
    colour_[s] = 0;
    emptyIndex_[s] = emptyCount_;
    empties_[emptyCount_++] = s;
    count += 1;
    s = next_[s];
  } while (s != head);
  // The colours were cleared first, so only the surrounding opponent stones are found here; each
  // gains one pseudo-liberty per captured stone it touches.
  do {
    for (int32_t off : offsets_)
      if (colour_[s + off] == 1 || colour_[s + off] == 2) addLib(head_[s + off], s);
    s = next_[s];
  } while (s != head);
  return count;
}

void PlayoutBoard::play(int32_t c, int32_t colour) {
  // Swap-removes c from the empty list in constant time; if c is last, both writes are
  // self-assignments.
  const int32_t last = empties_[--emptyCount_];
  empties_[emptyIndex_[c]] = last;
  emptyIndex_[last] = emptyIndex_[c];

  colour_[c] = static_cast<int8_t>(colour);
  head_[c] = c;
  next_[c] = c;
  groups_[c] = Group{1, 0, 0, 0};
  for (int32_t off : offsets_) {
    const int32_t n = c + off;
    if (colour_[n] == 0) addLib(c, n);
    if (colour_[n] == 1 || colour_[n] == 2) removeLib(head_[n], c);
  }
  for (int32_t off : offsets_) {
    const int32_t n = c + off;
    if (colour_[n] != colour || head_[n] == head_[c]) continue;
    const int32_t a = head_[c], b = head_[n];
    // The smaller group is merged in, since merge walks only `from`'s stones; head_[c] is read
    // again each time because a merge may change it.
    if (groups_[a].stones >= groups_[b].stones)
      merge(a, b);
    else
      merge(b, a);
  }
  int32_t taken = 0, takenAt = 0;
  for (int32_t off : offsets_) {
    const int32_t n = c + off;
    if (colour_[n] == 3 - colour && groups_[head_[n]].libs == 0) {
      taken += capture(head_[n]);
      takenAt = n;
    }
  }
  const Group& mine = groups_[head_[c]];
  // A ko arises only when exactly one stone was taken and the capturer is a lone stone whose
  // single pseudo-liberty is the captured point.
  ko_ = (taken == 1 && mine.stones == 1 && mine.libs == 1) ? takenAt : 0;
}

int32_t PlayoutBoard::owner(int32_t c) const {
  if (colour_[c] == 1 || colour_[c] == 2) return colour_[c];
  int32_t around = 0;
  for (int32_t off : offsets_)
    if (colour_[c + off] != kBorder) around |= colour_[c + off];
  return (around == 1 || around == 2) ? around : 0;
}

}  // namespace tirvo::score
