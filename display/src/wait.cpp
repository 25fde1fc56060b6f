// The loop's pause: a wait for the next message with a time-out.
#include <algorithm>

#include "display/events.h"
#include "display/timer.h"
#include "platform/platform.h"

namespace display {

void waitForMessage(uint32_t T) {
  if (_MSI >= 1 && _MSI <= _MSUSRMAX && _MSUSR[_MSI].MESSAGE != 0) return;  // a user event
  platform::waitEvent(std::min(T, platform::restAudio()));
}

}  // namespace display
