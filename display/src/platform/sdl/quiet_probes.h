// System libraries that SDL loads print to standard error when the device SDL probes for is not
// there at all. These calls silence exactly those cases; where the device exists, its library's
// messages stay, as they may tell of a real fault.
#pragma once

namespace display::platform {

void quietWhenNoSoundCard();       // ALSA, when it knows no sound card
void quietWhenNoWaylandRuntime();  // libwayland, when no runtime folder can hold its socket

}  // namespace display::platform
