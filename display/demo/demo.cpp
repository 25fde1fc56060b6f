// A small program to try the display library by hand: a window with shapes and
// text that react to keys, the mouse and the wheel. Not the game.
//   arrows   move the ball        + / - or the wheel   change its size
//   space    change its colour    left click           move it to the pointer
//   P        play tirvo.wav from the working directory, if there is one
//   Esc      close the window
#include <algorithm>
#include <array>
#include <string>

#include "display/display.h"

using namespace display;

namespace {

constexpr std::array<uint32_t, 5> kColours = {ORANGE, ROYALBLUE, FORESTGREEN, CRIMSON, GOLD};

struct Demo {
  int32_t x = 240;
  int32_t y = 180;
  int32_t r = 30;
  size_t colour = 0;
  uint32_t lastKey = 0;
  uint32_t sound = 0;
  uint32_t frames = 0;
};

void draw(const Demo& d) {
  CLEAR();
  const int32_t w = static_cast<int32_t>(GETWIDTH());
  const int32_t h = static_cast<int32_t>(GETHEIGHT());
  for (int32_t gx = 0; gx < w; gx += 40) LINE(static_cast<uint32_t>(gx), 0, 0, h, LIGHTGREY);
  for (int32_t gy = 0; gy < h; gy += 40) LINE(0, static_cast<uint32_t>(gy), w, 0, LIGHTGREY);
  BAR(10, 10, 150, 60, NAVY, LIGHTSTEELBLUE);
  ELLIPSE(w - 70, 60, 50, 35, PI / 2, 0, DARKGREEN, PALEGREEN);
  CIRCLE(d.x, d.y, d.r, BLACK, kColours[d.colour]);
  DRAWTEXTXY("display demo", 20, 20, BLACK);
  DRAWTEXTXY("last key: " + I2S(d.lastKey), 20, 42, BLACK);
  DRAWTEXTXY("arrows, + -, wheel, space, click, P, Esc", 10,
             static_cast<uint32_t>(std::max(h - 30, 0)), DIMGRAY);
}

void react(Demo& d) {
  if (ISKEY()) d.lastKey = GETKEY();
  if (ISKEY(K_LEFT)) d.x -= 10;
  if (ISKEY(K_RIGHT)) d.x += 10;
  if (ISKEY(K_UP)) d.y -= 10;
  if (ISKEY(K_DOWN)) d.y += 10;
  if (ISKEY(K_ADD) || ISKEY(187)) d.r = std::min(d.r + 5, 200);
  if (ISKEY(K_SUB) || ISKEY(189)) d.r = std::max(d.r - 5, 5);
  if (ISKEY(K_SPACE)) d.colour = (d.colour + 1) % kColours.size();
  if (ISKEY(K_P)) SETAUDIOPOS(d.sound, 0);
  if (ISKEY(K_ESC)) CLOSEWIN();
  if (ISMOUSEWHEEL()) d.r = std::clamp(d.r + (_MS.WPARAM > 0 ? 5 : -5), 5, 200);
  if (ISMOUSELEFT()) {
    d.x = GETMOUSEPOSX();
    d.y = GETMOUSEPOSY();
  }
}

}  // namespace

int main() {
  Demo d;
  d.sound = LOADAUDIO("tirvo.wav");
  CREATEWIN(480, 360, BLACK, WHITE);
  SETFONTNAME("DejaVu Sans");
  SETFONTSIZE(0, 18);
  uint32_t last = GETTIME();
  while (ISWIN()) {
    if (GETTIME() - last > 30) {
      last = GETTIME();
      draw(d);
      FRESHWIN();
      SETTITLE("display demo - " + I2S(++d.frames) + " frames");
    }
    if (ISNEXTMSG()) react(d);
    DELAY(1);
  }
  return 0;
}
