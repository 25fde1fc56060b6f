// The positions of the current line of play by hash: which earlier steps may hold a given
// board. A hash match is only a candidate; the repetition check compares the boards to confirm.
//
// Steps are indexed in order from 0 and forgotten from the top (a new step replaces the ones
// above it), so the open-addressed table is only ever emptied in the reverse order of filling:
// clearing a slot then never cuts another entry's probe sequence.
#pragma once

#include <array>
#include <cstdint>

namespace tirvo::rules {

template <int32_t Capacity>
class PositionIndex {
 public:
  int32_t count() const { return count_; }  // steps 0..count() - 1 are indexed
  int32_t size() const { return size_; }    // the board size the hashes were made for
  uint64_t hash(int32_t step) const { return hash_[step]; }  // step < count()

  void forgetFrom(int32_t step) {  // drop steps >= step
    while (count_ > step) {
      --count_;
      slot_[where_[count_]] = 0;
    }
  }
  void resize(int32_t size) {  // drop every step; new hashes are for this board size
    forgetFrom(0);
    size_ = size;
  }
  bool add(uint64_t hash) {  // index the next step, count(); false when Capacity are held
    if (count_ >= Capacity) return false;
    uint32_t at = static_cast<uint32_t>(hash) & kMask;
    while (slot_[at] != 0) at = (at + 1) & kMask;
    slot_[at] = count_ + 1;
    where_[count_] = at;
    hash_[count_] = hash;
    ++count_;
    return true;
  }
  // Whether a step k <= last of the given parity has this hash and same(k) confirms it.
  template <typename Same>
  bool any(uint64_t hash, int32_t last, int32_t parity, Same&& same) const {
    for (uint32_t at = static_cast<uint32_t>(hash) & kMask; slot_[at] != 0; at = (at + 1) & kMask) {
      const int32_t k = slot_[at] - 1;
      if (hash_[k] == hash && k <= last && k % 2 == parity && same(k)) return true;
    }
    return false;
  }

 private:
  static constexpr uint32_t kSlots = 4096;  // a power of two, four times the steps held
  static constexpr uint32_t kMask = kSlots - 1;
  static_assert(kSlots >= 4 * Capacity);
  std::array<int32_t, kSlots> slot_{};      // step + 1 of the entry held, 0 for a free slot
  std::array<uint32_t, Capacity> where_{};  // the slot of each indexed step
  std::array<uint64_t, Capacity> hash_{};   // the hash of each indexed step
  int32_t count_ = 0;
  int32_t size_ = 0;
};

}  // namespace tirvo::rules
