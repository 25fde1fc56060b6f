// Modal message boxes in the message-box numbering of buttons and icons.

#include <SDL.h>

#include <array>

#include "platform/platform.h"
#include "platform/sdl/sdl_window_list.h"

namespace display::platform {

uint32_t messageBox(uint32_t owner, const char* text, const char* caption, uint32_t flags) {
  struct Button {
    int id;
    const char* label;
  };
  constexpr int kOk = 1, kCancel = 2, kAbort = 3, kRetry = 4, kIgnore = 5, kYes = 6, kNo = 7,
                kTryAgain = 10, kContinue = 11;
  static constexpr std::array<std::array<Button, 3>, 7> kSets{{
      {{{kOk, "OK"}}},
      {{{kOk, "OK"}, {kCancel, "Cancel"}}},
      {{{kAbort, "Abort"}, {kRetry, "Retry"}, {kIgnore, "Ignore"}}},
      {{{kYes, "Yes"}, {kNo, "No"}, {kCancel, "Cancel"}}},
      {{{kYes, "Yes"}, {kNo, "No"}}},
      {{{kRetry, "Retry"}, {kCancel, "Cancel"}}},
      {{{kCancel, "Cancel"}, {kTryAgain, "Try Again"}, {kContinue, "Continue"}}},
  }};
  const uint32_t kind = (flags & 0xF) < kSets.size() ? flags & 0xF : 0;
  const uint32_t defaultIndex = (flags >> 8) & 0xF;
  std::array<SDL_MessageBoxButtonData, 3> buttons{};
  int count = 0;
  int escape = 0;
  for (const Button& b : kSets[kind]) {
    if (b.id == 0) break;
    SDL_MessageBoxButtonData& d = buttons[static_cast<size_t>(count)];
    d.buttonid = b.id;
    d.text = b.label;
    if (static_cast<uint32_t>(count) == defaultIndex) {
      d.flags |= SDL_MESSAGEBOX_BUTTON_RETURNKEY_DEFAULT;
    }
    if (b.id == kCancel || (kind == 0 && b.id == kOk)) {
      d.flags |= SDL_MESSAGEBOX_BUTTON_ESCAPEKEY_DEFAULT;
      escape = b.id;
    }
    ++count;
  }
  Uint32 icon = 0;
  switch (flags & 0xF0) {
    case 0x10:
      icon = SDL_MESSAGEBOX_ERROR;
      break;
    case 0x30:
      icon = SDL_MESSAGEBOX_WARNING;
      break;
    case 0x20:
    case 0x40:
      icon = SDL_MESSAGEBOX_INFORMATION;
      break;
    default:
      break;
  }
  const LiveWindow* w = findWindow(owner);
  const SDL_MessageBoxData data{icon,
                                w ? w->window : nullptr,
                                caption ? caption : "",
                                text ? text : "",
                                count,
                                buttons.data(),
                                nullptr};
  int hit = -1;
  if (SDL_ShowMessageBox(&data, &hit) != 0) return 0;
  // The box is modal: what was typed or clicked at the windows meanwhile is not theirs, and
  // SDL would hand it over now. A size changed meanwhile still reaches the window.
  dropInput();
  return static_cast<uint32_t>(hit >= 0 ? hit : escape);  // closed by its frame
}

}  // namespace display::platform
