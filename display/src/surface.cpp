// Drawing surfaces: creation, release, fills, the current pen and brush, and copies.
#include "display/surface.h"

#include <cstdint>
#include <limits>
#include <memory>
#include <vector>

#include "raster/blit.h"
#include "raster/canvas.h"
#include "raster/raster.h"

namespace display {
namespace {

// Attempts at each platform object before CREATEBMP gives up on it. Our platform refuses only
// sizes it cannot hold (negative, or more than kMaxBitmapPixels), so retrying longer would not
// help.
constexpr int kCreateAttempts = 3;

// The records CREATEBMP hands out: owned here for the whole run, never freed.
std::vector<std::unique_ptr<BITMAP>>& records() {
  static std::vector<std::unique_ptr<BITMAP>> all;
  return all;
}

// Sizes and coordinates reach the platform as signed 32-bit values.
int32_t asSigned(uint32_t v) { return static_cast<int32_t>(v); }
int32_t clamped(uint32_t v) {
  return static_cast<int32_t>(std::min<uint32_t>(v, std::numeric_limits<int32_t>::max()));
}

// Gives record r its context and bitmap and fills it. When the platform keeps refusing, r is
// left with DC and HANDLE 0: a surface on which every operation does nothing.
void build(BITMAP& r) {
  _DC = raster::getDc(_HW);
  for (int i = 0; r.DC == 0 && i < kCreateAttempts; ++i) r.DC = raster::createDc();
  for (int i = 0; r.DC != 0 && r.HANDLE == 0 && i < kCreateAttempts; ++i) {
    r.HANDLE = raster::createBitmap(asSigned(r.WIDTH), asSigned(r.HEIGHT));
  }
  if (r.HANDLE == 0) {
    raster::deleteObject(r.DC);
    r.DC = 0;
    return;
  }
  raster::selectObject(r.DC, r.HANDLE);
  CLEAR(&r, r.COLOR);
}

// The blended copy: source pixels not of colour K blended over the destination. It stands for
// a blend through a temporary surface of the destination rectangle's size (the destination's
// pixels, the source keyed over them, the result blended back), so a rectangle too large for
// such a surface copies nothing.
void blend(PBITMAP BS, PBITMAP BD, int32_t xs, int32_t ys, int32_t ws, int32_t hs, int32_t xd,
           int32_t yd, int32_t wd, int32_t hd, uint32_t K, uint8_t A) {
  if (int64_t{wd} * hd > raster::kMaxBitmapPixels) return;
  raster::keyedBlendCopy(BD->DC, xd, yd, wd, hd, BS->DC, xs, ys, ws, hs, K, 255 - A);
}

}  // namespace

PBITMAP CREATEBMP(uint32_t W, uint32_t H, uint32_t C) {
  auto record = std::make_unique<BITMAP>();
  record->WIDTH = W;
  record->HEIGHT = H;
  record->COLOR = C;
  build(*record);
  records().push_back(std::move(record));
  return records().back().get();
}

PBITMAP CREATEBMP(PBITMAP B) {
  if (!B) return CREATEBMP(0, 0, TRANSPARENT);
  return CREATEBMP(B->WIDTH, B->HEIGHT, B->COLOR);
}

void RELEASEBMP(PBITMAP B) {
  if (!B) return;
  raster::releaseDc(B->HANDLE, B->DC);
  raster::deleteObject(B->DC);
  raster::deleteObject(B->HANDLE);
}

void RELEASEBMP() {
  RELEASEBMP(_PMSCR);
  RELEASEBMP(_PMAIN);
}

void CLEAR(PBITMAP B, uint32_t C) {
  if (!B) return;
  SETBRUSHCOLOR(B, C);
  raster::fillRect(B->DC, 0, 0, clamped(B->WIDTH), clamped(B->HEIGHT));
}

void CLEAR(PBITMAP B) { CLEAR(B, _CBG); }

void CLEAR() { CLEAR(_PMAIN); }

void SETPENCOLOR(PBITMAP B, uint32_t C) {
  raster::deleteObject(_PE);
  _PE = C == TRANSPARENT ? raster::nullPen() : raster::createPen(C);
  if (B) raster::selectObject(B->DC, _PE);
}

void SETBRUSHCOLOR(PBITMAP B, uint32_t C) {
  raster::deleteObject(_BR);
  _BR = C == TRANSPARENT ? raster::nullBrush() : raster::createBrush(C);
  if (B) raster::selectObject(B->DC, _BR);
}

uint8_t GETALPHA(uint32_t C) { return static_cast<uint8_t>(C >> 24); }

void DRAWBMP(PBITMAP BS, PBITMAP BD, uint32_t XS, uint32_t YS, uint32_t WS, uint32_t HS,
             uint32_t XD, uint32_t YD, uint32_t WD, uint32_t HD, uint32_t C) {
  if (!BS || !BD) return;
  const uint8_t A = GETALPHA(C);
  const uint32_t K = C & 0xFFFFFF;
  if (A == 0) {
    raster::keyedCopy(BD->DC, asSigned(XD), asSigned(YD), asSigned(WD), asSigned(HD), BS->DC,
                      asSigned(XS), asSigned(YS), asSigned(WS), asSigned(HS), K);
    return;
  }
  blend(BS, BD, asSigned(XS), asSigned(YS), asSigned(WS), asSigned(HS), asSigned(XD), asSigned(YD),
        asSigned(WD), asSigned(HD), K, A);
}

void DRAWBMP(PBITMAP BS, PBITMAP BD, uint32_t XD, uint32_t YD, uint32_t WD, uint32_t HD,
             uint32_t C) {
  if (!BS) return;
  DRAWBMP(BS, BD, 0, 0, BS->WIDTH, BS->HEIGHT, XD, YD, WD, HD, C);
}

void DRAWBMP(PBITMAP BS, PBITMAP BD, uint32_t XD, uint32_t YD, uint32_t C) {
  if (!BS) return;
  DRAWBMP(BS, BD, XD, YD, BS->WIDTH, BS->HEIGHT, C);
}

void DRAWBMP(PBITMAP BS, PBITMAP BD, uint32_t C) { DRAWBMP(BS, BD, 0, 0, C); }

void DRAWBMP(PBITMAP BS, PBITMAP BD) {
  if (!BS) return;
  DRAWBMP(BS, BD, BS->COLOR);
}

}  // namespace display
