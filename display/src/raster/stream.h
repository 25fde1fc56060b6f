// Rows of pixels stored past the cache, for memory the program will not read back soon (a
// window's buffer and surface after a whole frame): a store that misses the cache otherwise
// reads its line from memory first, so streaming spares a third of the memory traffic.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace display::raster {

inline constexpr size_t kStreamChunk = 16;  // pixels: one 64-byte cache line
// Buffers of at least this many pixels (4 MB) are streamed; smaller ones stay in the cache,
// where a streamed store would only push them out.
inline constexpr int64_t kStreamPixels = int64_t{1} << 20;

// Stores the kStreamChunk pixels of chunk at to (64-byte aligned), past the cache where the
// processor can; a plain copy elsewhere.
inline void streamChunk(uint32_t* to, const uint32_t* chunk) {
#if defined(__SSE2__)
  auto* d = reinterpret_cast<__m128i*>(to);
  const auto* s = reinterpret_cast<const __m128i*>(chunk);
  for (size_t i = 0; i < kStreamChunk / 4; ++i) _mm_stream_si128(d + i, _mm_loadu_si128(s + i));
#else
  std::memcpy(to, chunk, kStreamChunk * sizeof(uint32_t));
#endif
}

// Makes the streamed stores visible before whatever follows; once after a run of them.
inline void endStream() {
#if defined(__SSE2__)
  _mm_sfence();
#endif
}

// Whether any of the n pixels at p equals key.
inline bool holds(const uint32_t* p, size_t n, uint32_t key) {
  size_t i = 0;
#if defined(__SSE2__)
  const __m128i k = _mm_set1_epi32(static_cast<int>(key));
  for (; i + 8 <= n; i += 8) {
    const auto* v = reinterpret_cast<const __m128i*>(p + i);
    const __m128i hits = _mm_or_si128(_mm_cmpeq_epi32(_mm_loadu_si128(v), k),
                                      _mm_cmpeq_epi32(_mm_loadu_si128(v + 1), k));
    if (_mm_movemask_epi8(hits) != 0) return true;
  }
#endif
  for (; i < n; ++i) {
    if (p[i] == key) return true;
  }
  return false;
}

// Writes to[0..n) from from[0..n): chunk(to, from) for the whole cache lines of to, kStreamChunk
// pixels at a time (it may end with streamChunk), one(to, from) for the pixels around them.
template <class Chunk, class One>
void streamRow(uint32_t* to, const uint32_t* from, size_t n, Chunk chunk, One one) {
  constexpr uintptr_t kLine = kStreamChunk * sizeof(uint32_t);
  size_t i = 0;
  for (; i < n && reinterpret_cast<uintptr_t>(to + i) % kLine != 0; ++i) one(to + i, from + i);
  for (; i + kStreamChunk <= n; i += kStreamChunk) chunk(to + i, from + i);
  for (; i < n; ++i) one(to + i, from + i);
}

// Copies n pixels, the whole cache lines of `to` past the cache.
inline void streamCopy(uint32_t* to, const uint32_t* from, size_t n) {
  streamRow(to, from, n, streamChunk,
            [](uint32_t* pixel, const uint32_t* source) { *pixel = *source; });
}

}  // namespace display::raster
