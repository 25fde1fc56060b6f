// System libraries that SDL loads print to standard error when the device SDL probes for is not
// there at all. These calls silence exactly those cases; where the device exists, its library's
// messages stay, as they may tell of a real fault.
#pragma once

namespace display::platform {

void quiet_when_no_sound_card();       // ALSA, when it knows no sound card
void quiet_when_no_wayland_runtime();  // libwayland, when no runtime folder can hold its socket

}  // namespace display::platform
