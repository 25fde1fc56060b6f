/*
 * Turns an SDL key press into a virtual-key code. virtualKey tries the keypad keys first, because
 * their codes follow NumLock. It then tries the letter, digit and function-key ranges of the
 * keycode, then namedKey's table. Only when all of these give 0 does keyAt name the key by its
 * physical position.
 */
#include "platform/sdl/sdl_keys.h"

#include <SDL.h>

#include <array>

namespace display::platform {
namespace {

// Keys whose code does not depend on the layout, and the punctuation characters that have a
// code of their own whatever key of the layout gives them.
uint32_t namedKey(int32_t key) {
  // Several SDL keys fold onto one code: both Shifts give 16, both Alts and Mode give 18, and all
  // three Enter keys give 13. A result of 0 means the key is not named here, which virtualKey uses
  // to fall back to the position.
  switch (key) {
    case SDLK_CANCEL:
      return 3;
    case SDLK_BACKSPACE:
      return 8;
    case SDLK_TAB:
      return 9;
    case SDLK_CLEAR:
      return 12;
    case SDLK_RETURN:
    case SDLK_RETURN2:
    case SDLK_KP_ENTER:
      return 13;
    case SDLK_LSHIFT:
    case SDLK_RSHIFT:
      return 16;
    case SDLK_LCTRL:
    case SDLK_RCTRL:
      return 17;
    case SDLK_LALT:
    case SDLK_RALT:
    case SDLK_MODE:
      return 18;
    case SDLK_PAUSE:
      return 19;
    case SDLK_CAPSLOCK:
      return 20;
    case SDLK_ESCAPE:
      return 27;
    case SDLK_SPACE:
      return 32;
    case SDLK_PAGEUP:
      return 33;
    case SDLK_PAGEDOWN:
      return 34;
    case SDLK_END:
      return 35;
    case SDLK_HOME:
      return 36;
    case SDLK_LEFT:
      return 37;
    case SDLK_UP:
      return 38;
    case SDLK_RIGHT:
      return 39;
    case SDLK_DOWN:
      return 40;
    case SDLK_SELECT:
      return 41;
    case SDLK_EXECUTE:
      return 43;
    case SDLK_PRINTSCREEN:
      return 44;
    case SDLK_INSERT:
      return 45;
    case SDLK_DELETE:
      return 46;
    case SDLK_HELP:
      return 47;
    case SDLK_LGUI:
      return 91;
    case SDLK_RGUI:
      return 92;
    case SDLK_APPLICATION:
    case SDLK_MENU:
      return 93;
    case SDLK_SLEEP:
      return 95;
    case SDLK_KP_MULTIPLY:
      return 106;
    case SDLK_KP_PLUS:
      return 107;
    case SDLK_KP_COMMA:
      return 108;
    case SDLK_KP_MINUS:
      return 109;
    case SDLK_KP_DECIMAL:
      return 110;
    case SDLK_KP_DIVIDE:
      return 111;
    case SDLK_NUMLOCKCLEAR:
      return 144;
    case SDLK_SCROLLLOCK:
      return 145;
    case SDLK_AUDIOMUTE:
      return 173;
    case SDLK_VOLUMEDOWN:
      return 174;
    case SDLK_VOLUMEUP:
      return 175;
    case SDLK_AUDIONEXT:
      return 176;
    case SDLK_AUDIOPREV:
      return 177;
    case SDLK_AUDIOSTOP:
      return 178;
    case SDLK_AUDIOPLAY:
      return 179;
    case SDLK_SEMICOLON:
      return 186;
    case SDLK_EQUALS:
    case SDLK_PLUS:
      return 187;
    case SDLK_COMMA:
      return 188;
    case SDLK_MINUS:
      return 189;
    case SDLK_PERIOD:
      return 190;
    case SDLK_SLASH:
      return 191;
    case SDLK_BACKQUOTE:
      return 192;
    case SDLK_LEFTBRACKET:
      return 219;
    case SDLK_BACKSLASH:
      return 220;
    case SDLK_RIGHTBRACKET:
      return 221;
    case SDLK_QUOTE:
      return 222;
    case SDLK_LESS:
      return 226;
    default:
      return 0;
  }
}

// A layout's own characters (accented letters, other scripts) get the code of the key at that
// position on a US keyboard.
uint32_t keyAt(int32_t scancode) {
  // SDL numbers scancodes A to Z in a row. A character typed on the D key, scancode A + 3,
  // therefore gives 65 + 3 = 68.
  if (scancode >= SDL_SCANCODE_A && scancode <= SDL_SCANCODE_Z) {
    return 65 + static_cast<uint32_t>(scancode - SDL_SCANCODE_A);
  }
  // In SDL's scancodes, 0 follows 9 rather than coming before 1. So 1 to 9 form this range, and 0
  // is matched on its own below.
  if (scancode >= SDL_SCANCODE_1 && scancode <= SDL_SCANCODE_9) {
    return 49 + static_cast<uint32_t>(scancode - SDL_SCANCODE_1);
  }
  switch (scancode) {
    case SDL_SCANCODE_0:
      return 48;
    case SDL_SCANCODE_MINUS:
      return 189;
    case SDL_SCANCODE_EQUALS:
      return 187;
    case SDL_SCANCODE_LEFTBRACKET:
      return 219;
    case SDL_SCANCODE_RIGHTBRACKET:
      return 221;
    case SDL_SCANCODE_BACKSLASH:
    case SDL_SCANCODE_NONUSHASH:
      return 220;
    case SDL_SCANCODE_SEMICOLON:
      return 186;
    case SDL_SCANCODE_APOSTROPHE:
      return 222;
    case SDL_SCANCODE_GRAVE:
      return 192;
    case SDL_SCANCODE_COMMA:
      return 188;
    case SDL_SCANCODE_PERIOD:
      return 190;
    case SDL_SCANCODE_SLASH:
      return 191;
    case SDL_SCANCODE_NONUSBACKSLASH:
      return 226;
    default:
      return 0;
  }
}

// Keypad 0 to 9 with NumLock off: Ins, End, Down, PgDn, Left, Clear, Right, Home, Up, PgUp.
constexpr std::array<uint32_t, 10> kKeypadNavigation{45, 35, 40, 34, 37, 12, 39, 36, 38, 33};

}  // namespace

uint32_t virtualKey(int32_t key, int32_t scancode, bool numlock) {
  // The keypad point gives 110, the same code as SDLK_KP_DECIMAL, with NumLock on, and 46,
  // Delete's code, with it off.
  if (key == SDLK_KP_PERIOD) return numlock ? 110 : 46;
  // SDL's KP_0 keycode follows KP_9 instead of coming before KP_1, so it is tested apart. Keypad 3
  // gives 96 + 3 = 99 with NumLock on, and kKeypadNavigation[3] = 34 with it off.
  if (key == SDLK_KP_0 || (key >= SDLK_KP_1 && key <= SDLK_KP_9)) {
    const auto digit = static_cast<size_t>(key == SDLK_KP_0 ? 0 : key - SDLK_KP_1 + 1);
    return numlock ? 96 + static_cast<uint32_t>(digit) : kKeypadNavigation[digit];
  }
  // A layout's Latin letters report lowercase keycodes. A letter outside a to z, such as an
  // accented one, falls through to its position.
  if (key >= SDLK_a && key <= SDLK_z) return 65 + static_cast<uint32_t>(key - SDLK_a);
  if (key >= SDLK_0 && key <= SDLK_9) return 48 + static_cast<uint32_t>(key - SDLK_0);
  if (key >= SDLK_F1 && key <= SDLK_F12) return 112 + static_cast<uint32_t>(key - SDLK_F1);
  // F13 to F24 lie apart from F1 to F12 in SDL's keycodes, so they have a range of their own that
  // continues the numbering: F12 gives 123, F13 gives 124.
  if (key >= SDLK_F13 && key <= SDLK_F24) return 124 + static_cast<uint32_t>(key - SDLK_F13);
  const uint32_t code = namedKey(key);
  // The position decides only for an unnamed keycode. If keyAt does not know the position either,
  // the result is 0.
  return code != 0 ? code : keyAt(scancode);
}

}  // namespace display::platform
