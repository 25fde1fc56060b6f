// The input table: every row tested in order against the one message just taken.
#include <array>

#include "display/events.h"
#include "tirvo/shell/shell.h"

namespace tirvo::shell {

using namespace display;

namespace {

// A key code paired with a Shell member that takes no arguments; input runs the member through
// this->*action on the Shell that received the message.
struct KeyRow {
  uint32_t key;
  void (Shell::*action)();
};

}  // namespace

// Each test below is its own if, not an else-if chain, so the message is checked against the mouse
// tests, space and every key row in turn.
void Shell::input() {
  if (ISMOUSELEFT()) click();
  if (ISMOUSERIGHT()) undo();
  if (ISMOUSEWHEEL()) wheel();
  if (ISMSG(WM_MOUSEMOVE)) pointerMoved();
  // WPARAM alone would also match other messages with the same value, such as the character
  // message of a space press; only key-down and key-up change SHOWQ, so auto-repeat presses keep
  // it set.
  if (_MS.WPARAM == static_cast<int32_t>(K_SPACE)) {
    if (ISMSG(WM_KEYDOWN)) SHOWQ = true;
    if (ISMSG(WM_KEYUP)) SHOWQ = false;
  }
  // The key rows: key presses, each code in one row only.
  static constexpr std::array<KeyRow, 33> kKeys{{
      {K_LEFT, &Shell::undo},       {K_RIGHT, &Shell::redo},    {K_F1, &Shell::HELP},
      {K_F2, &Shell::restart},      {K_F3, &Shell::LOAD},       {K_F4, &Shell::SAVE},
      {K_F9, &Shell::pass},         {K_F5, &Shell::smaller},    {K_F6, &Shell::larger},
      {K_N, &Shell::restart},       {K_B, &Shell::restart},     {K_L, &Shell::LOAD},
      {K_O, &Shell::LOAD},          {K_S, &Shell::SAVE},        {K_J, &Shell::check},
      {K_TAB, &Shell::pass},        {K_BACK, &Shell::undo},     {K_INS, &Shell::redo},
      {K_DEL, &Shell::undo},        {K_M, &Shell::audioSwitch}, {K_ADD, &Shell::larger},
      {K_SUB, &Shell::smaller},     {187, &Shell::larger},      {189, &Shell::smaller},
      {K_ESC, &Shell::quit},        {K_F7, &Shell::exportSgf},  {K_F8, &Shell::importSgf},
      {K_V, &Shell::numbersSwitch}, {K_G, &Shell::ghostSwitch}, {K_R, &Shell::result},
      {K_K, &Shell::komi},          {K_C, &Shell::cycleClock},  {K_P, &Shell::pauseClock},
  }};
  // The loop does not stop at the first match, but each code sits in one row only, so a press runs
  // at most one action; two keys sharing an action (N and B, for example) need two rows.
  for (const KeyRow& row : kKeys) {
    if (ISKEY(row.key)) (this->*row.action)();
  }
}

}  // namespace tirvo::shell
