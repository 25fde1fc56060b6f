// The audio command service, over SDL2: WAV files opened under aliases and played, several at
// once, through one mixing device. It understands the strings of audio_commands.h:
//   open   loads the file (SDL_LoadWAV); a missing or bad file opens nothing
//   play   starts the alias at `from` (its current position when absent) up to `to` (its
//          end), looping over that range when asked to repeat; replaces what the alias played
//   status answers the length in milliseconds as decimal text
// Anything else, and any command on an alias that is not open, has no effect and an empty
// reply. Without an audio device everything works but nothing is heard.
#pragma once

#include <cstdint>

namespace display::platform {

// Carries out `command` and writes its reply, NUL-terminated and cut to `size` bytes.
void send_audio_command(const char* command, char* reply, uint32_t size);

// Sees every command string before it is carried out (for tests); nullptr for none.
inline void (*on_audio_command)(const char* command) = nullptr;

// Closes the device and forgets every alias; the next open starts afresh.
void close_audio();

// The device is opened by the first play and kept while sounds play. Called while the program
// waits: closes the device once it has played nothing for a second, so an idle program runs no
// mixing thread. Returns the milliseconds after which to call it again; UINT32_MAX while closed.
uint32_t rest_audio();

}  // namespace display::platform
