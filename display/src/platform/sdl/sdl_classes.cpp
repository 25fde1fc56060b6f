// The window classes: a name, the procedure of its windows and their background colour.

#include <array>
#include <string>

#include "platform/platform.h"
#include "platform/sdl/sdl_window_list.h"

namespace display::platform {
namespace {

// The returned numbers start here and add the slot index, so slot 2 registers as 0xC002.
constexpr uint16_t kFirstAtom = 0xC000;

// At most eight classes; an empty name marks a free slot.
std::array<WindowClass, 8> classes;

}  // namespace

const WindowClass* findClass(const char* name) {
  if (name == nullptr || *name == '\0') return nullptr;
  for (const WindowClass& c : classes) {
    if (!c.name.empty() && c.name == name) return &c;
  }
  return nullptr;
}

uint16_t registerClass(const char* name, WindowProc proc, uint32_t background) {
  // An empty, null or already registered name, or a full table, returns 0.
  if (name == nullptr || *name == '\0' || findClass(name) != nullptr) return 0;
  for (size_t i = 0; i < classes.size(); ++i) {
    if (classes[i].name.empty()) {
      classes[i] = WindowClass{name, proc, background};
      return static_cast<uint16_t>(kFirstAtom + i);
    }
  }
  return 0;
}

}  // namespace display::platform
