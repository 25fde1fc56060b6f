/*
 * Silences the error output of ALSA and libwayland, but only where the device SDL probes for is
 * absent: ALSA knows no sound card, or XDG_RUNTIME_DIR is unset or empty. Each library is opened
 * as SDL will find it and given a handler that prints nothing. A missing library or symbol leaves
 * output as it was.
 */
#include "platform/sdl/quiet_probes.h"

#include <dlfcn.h>

#include <cstdarg>
#include <cstdlib>

namespace display::platform {
namespace {

using AlsaHandler = void (*)(const char*, int, const char*, int, const char*, ...);
using WaylandHandler = void (*)(const char*, va_list);

void silentAlsa(const char*, int, const char*, int, const char*, ...) {}
void silentWayland(const char*, va_list) {}

// The library as SDL will find it; left loaded, since it keeps our handler.
void* library(const char* name) { return dlopen(name, RTLD_LAZY | RTLD_LOCAL); }

}  // namespace

void quietWhenNoSoundCard() {
  void* alsa = library("libasound.so.2");
  if (alsa == nullptr) return;
  const auto nextCard = reinterpret_cast<int (*)(int*)>(dlsym(alsa, "snd_card_next"));
  const auto setHandler =
      reinterpret_cast<int (*)(AlsaHandler)>(dlsym(alsa, "snd_lib_error_set_handler"));
  int card = -1;
  // From -1, snd_card_next leaves a negative number when no card exists, so only then is the
  // handler replaced.
  if (nextCard != nullptr && setHandler != nullptr && nextCard(&card) == 0 && card < 0) {
    setHandler(silentAlsa);
  }
}

void quietWhenNoWaylandRuntime() {
  const char* runtime = std::getenv("XDG_RUNTIME_DIR");
  if (runtime != nullptr && *runtime != '\0') return;
  void* wayland = library("libwayland-client.so.0");
  if (wayland == nullptr) return;
  const auto setHandler =
      reinterpret_cast<void (*)(WaylandHandler)>(dlsym(wayland, "wl_log_set_handler_client"));
  if (setHandler != nullptr) setHandler(silentWayland);
}

}  // namespace display::platform
