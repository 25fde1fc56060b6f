// One board-sized frame of the display library: a 600 x 600 fill, 361 grid crosses, 361 stones
// (two circles each) and 400 three-digit numbers in a 10 x 22 font.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "display/display.h"

namespace {

using namespace display;

// 19 cells of 30 pixels span 570, inside the 600-pixel bitmap.
constexpr int32_t kCell = 30;
constexpr int32_t kLines = 19;

struct Frame {
  // Swaps _PMAIN for a 600 x 600 white bitmap until the destructor puts the saved one back; the
  // font and strings are set up here so the timed loops convert nothing.
  Frame() {
    saved = _PMAIN;
    _PMAIN = CREATEBMP(600, 600, WHITE);
    SETFONTNAME("Consolas");
    SETFONTSIZE(10, 22);
    // The texts "100" to "499", all three digits wide.
    for (int i = 0; i < 400; ++i) numbers.push_back(I2S(int32_t{100 + i}));
  }
  ~Frame() {
    RELEASEBMP(_PMAIN);
    _PMAIN = saved;
  }
  PBITMAP saved = nullptr;
  std::vector<std::string> numbers;
};

void fill(const Frame&) { CLEAR(_PMAIN, BURLYWOOD); }

void crosses(const Frame&) {
  for (int32_t i = 0; i < kLines; ++i) {
    for (int32_t j = 0; j < kLines; ++j) {
      const int32_t x = i * kCell + kCell / 2;
      const int32_t y = j * kCell + kCell / 2;
      // Each arm spans its whole cell: for i = 0, x = 15 and the line runs from 0 for 30 pixels.
      LINE(static_cast<uint32_t>(x - kCell / 2), static_cast<uint32_t>(y), kCell, 0, BLACK);
      LINE(static_cast<uint32_t>(x), static_cast<uint32_t>(y - kCell / 2), 0, kCell, BLACK);
    }
  }
}

void stones(const Frame&) {
  for (int32_t i = 0; i < kLines; ++i) {
    for (int32_t j = 0; j < kLines; ++j) {
      const int32_t x = i * kCell + kCell / 2;
      const int32_t y = j * kCell + kCell / 2;
      // Colours alternate by parity, so (0, 0) is black and (0, 1) white.
      const uint32_t c = (i + j) % 2 ? WHITE : BLACK;
      CIRCLE(x, y, 14, c, c);
      // A TRANSPARENT brush paints nothing, so this pass adds only the black outline.
      CIRCLE(x, y, 14, BLACK, TRANSPARENT);
    }
  }
}

void numbers(const Frame& f) {
  for (int32_t k = 0; k < 400; ++k) {
    // 20 columns by 20 rows: k = 21 lands at x = 30, y = 34.
    const uint32_t x = static_cast<uint32_t>((k % 20) * kCell);
    const uint32_t y = static_cast<uint32_t>((k / 20) * kCell + 4);
    DRAWTEXTXY(f.numbers[k], x, y, RED);
  }
}

void draw(const Frame& f) {
  fill(f);
  crosses(f);
  stones(f);
  numbers(f);
}

template <void (*Part)(const Frame&)>
void BM_Part(benchmark::State& state) {
  // The frame is built outside the timed loop, so its setup is not measured.
  Frame f;
  for (auto _ : state) {
    Part(f);
    benchmark::DoNotOptimize(getPixel(_PMAIN, 300, 300));
  }
}
BENCHMARK(BM_Part<draw>)->Name("BoardFrame")->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Part<fill>)->Name("Fill")->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Part<crosses>)->Name("GridCrosses")->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Part<stones>)->Name("Stones")->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Part<numbers>)->Name("Numbers")->Unit(benchmark::kMicrosecond);

}  // namespace
