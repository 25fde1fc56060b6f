#include <SDL.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include "platform/audio_commands.h"
#include "platform/platform.h"
#include "platform/sdl/quiet_probes.h"

namespace display::platform {
namespace {

// Every sound is converted once, at open, to the one format the device plays.
constexpr int kRate = 44100;
constexpr Uint8 kChannels = 2;
constexpr SDL_AudioFormat kFormat = AUDIO_S16SYS;
constexpr Uint16 kBufferFrames = 512;  // small, so that closing the device waits little
constexpr Uint32 kLingerMs = 1000;     // silence after which restAudio closes the device

struct Sound {
  std::vector<int16_t> samples;  // interleaved, kChannels per frame
  uint32_t frames = 0;
  uint32_t lengthMs = 0;  // of the file as it was, before conversion
  // Playback state, shared with the mixing thread under the device lock.
  bool playing = false;
  bool repeat = false;
  uint32_t position = 0;  // next frame to play; stays where playback ended
  uint32_t begin = 0;     // where a repeat starts again
  uint32_t end = 0;       // one past the last frame to play
};

struct Service {
  std::map<std::string, Sound> sounds;
  SDL_AudioDeviceID device = 0;
  bool deviceTried = false;
  bool subsystemStarted = false;
  Uint32 lastBusy = 0;  // SDL ticks when a sound was last seen playing or started

  // Stops the mixing thread and the audio subsystem; the sounds stay for the next play.
  void closeDevice() {
    if (device != 0) SDL_CloseAudioDevice(device);
    if (subsystemStarted) SDL_QuitSubSystem(SDL_INIT_AUDIO);
    device = 0;
    deviceTried = false;
    subsystemStarted = false;
  }

  // The mixing thread reads the sounds, so it is stopped before they go: here, and at the
  // program's exit when nobody closed the device.
  void close() {
    closeDevice();
    sounds.clear();
  }
  ~Service() { close(); }
};
Service service;

// Holds the mixing thread off while the sounds change.
class DeviceLock {
 public:
  DeviceLock() {
    if (service.device != 0) SDL_LockAudioDevice(service.device);
  }
  ~DeviceLock() {
    if (service.device != 0) SDL_UnlockAudioDevice(service.device);
  }
  DeviceLock(const DeviceLock&) = delete;
  DeviceLock& operator=(const DeviceLock&) = delete;
};

// Adds up to `frames` frames of `s` into `mix`, advancing and looping it.
void mixSound(Sound& s, int32_t* mix, uint32_t frames) {
  uint32_t done = 0;
  while (s.playing && done < frames) {
    const uint32_t take = std::min(frames - done, s.end - s.position);
    const int16_t* from = s.samples.data() + size_t{s.position} * kChannels;
    for (size_t i = 0; i < size_t{take} * kChannels; ++i)
      mix[size_t{done} * kChannels + i] += from[i];
    done += take;
    s.position += take;
    if (s.position >= s.end) {
      if (s.repeat && s.end > s.begin) {
        s.position = s.begin;
      } else {
        s.playing = false;
      }
    }
  }
}

void mixAll(void*, Uint8* stream, int length) {
  constexpr uint32_t kChunk = kBufferFrames;
  std::array<int32_t, size_t{kChunk} * kChannels> mix;
  auto* out = reinterpret_cast<int16_t*>(stream);
  uint32_t left = static_cast<uint32_t>(length) / (sizeof(int16_t) * kChannels);
  while (left > 0) {
    const uint32_t frames = std::min(left, kChunk);
    mix.fill(0);
    for (auto& entry : service.sounds) mixSound(entry.second, mix.data(), frames);
    for (size_t i = 0; i < size_t{frames} * kChannels; ++i) {
      out[i] = static_cast<int16_t>(std::clamp<int32_t>(mix[i], INT16_MIN, INT16_MAX));
    }
    out += size_t{frames} * kChannels;
    left -= frames;
  }
}

// Opens the device once until it is closed; without one, sounds still open and answer, and
// nothing is heard.
void startDevice() {
  if (service.deviceTried) return;
  service.deviceTried = true;
  quietWhenNoSoundCard();
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return;
  service.subsystemStarted = true;
  SDL_AudioSpec want{};
  want.freq = kRate;
  want.format = kFormat;
  want.channels = kChannels;
  want.samples = kBufferFrames;
  want.callback = mixAll;
  SDL_AudioSpec have{};
  service.device = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
  if (service.device != 0) SDL_PauseAudioDevice(service.device, 0);
}

// Loads `file` and converts it to the device's format; false when it is no WAV file SDL reads.
bool loadSound(const std::string& file, Sound& sound) {
  SDL_AudioSpec wav{};
  Uint8* data = nullptr;
  Uint32 bytes = 0;
  if (SDL_LoadWAV(file.c_str(), &wav, &data, &bytes) == nullptr) return false;
  SDL_AudioCVT cvt{};
  const int frameBytes = SDL_AUDIO_BITSIZE(wav.format) / 8 * wav.channels;
  const bool ok =
      frameBytes > 0 && wav.freq > 0 &&
      SDL_BuildAudioCVT(&cvt, wav.format, wav.channels, wav.freq, kFormat, kChannels, kRate) >= 0;
  if (ok) {
    const uint64_t sourceFrames = bytes / static_cast<uint32_t>(frameBytes);
    sound.lengthMs = static_cast<uint32_t>(
        std::min<uint64_t>(sourceFrames * 1000 / static_cast<uint64_t>(wav.freq), UINT32_MAX));
    const size_t whole = sourceFrames * static_cast<uint32_t>(frameBytes);
    std::vector<Uint8> buffer(whole * static_cast<size_t>(std::max(cvt.len_mult, 1)));
    std::copy(data, data + whole, buffer.begin());
    cvt.buf = buffer.data();
    cvt.len = static_cast<int>(whole);
    int converted = cvt.len;
    if (cvt.needed != 0) {
      SDL_ConvertAudio(&cvt);
      converted = cvt.len_cvt;
    }
    const size_t frames = static_cast<size_t>(converted) / (sizeof(int16_t) * kChannels);
    sound.samples.resize(frames * kChannels);
    std::copy_n(buffer.data(), frames * kChannels * sizeof(int16_t),
                reinterpret_cast<Uint8*>(sound.samples.data()));
    sound.frames = static_cast<uint32_t>(frames);
  }
  SDL_FreeWAV(data);
  return ok;
}

uint32_t frameAt(const Sound& s, uint32_t ms) {
  if (ms >= s.lengthMs) return s.frames;
  return static_cast<uint32_t>(std::min<uint64_t>(uint64_t{ms} * kRate / 1000, s.frames));
}

void openSound(const AudioCommand& c) {
  if (service.sounds.count(c.alias) != 0) return;
  Sound sound;
  if (!loadSound(c.file, sound)) return;
  DeviceLock lock;
  service.sounds.emplace(c.alias, std::move(sound));
}

// A range beyond the sound's end, or running backwards, is refused and changes nothing.
void playSound(const AudioCommand& c) {
  const auto found = service.sounds.find(c.alias);
  if (found == service.sounds.end()) return;
  Sound& s = found->second;
  if ((c.hasFrom && c.from > s.lengthMs) || (c.hasTo && c.to > s.lengthMs)) return;
  startDevice();
  service.lastBusy = SDL_GetTicks();
  DeviceLock lock;
  const uint32_t begin = c.hasFrom ? frameAt(s, c.from) : s.position;
  const uint32_t end = c.hasTo ? frameAt(s, c.to) : s.frames;
  if (begin > end) return;
  s.begin = begin;
  s.end = end;
  s.position = begin;
  s.repeat = c.repeat;
  s.playing = begin < end;
}

void replyWith(const std::string& text, char* reply, uint32_t size) {
  if (reply != nullptr && size > 0) std::snprintf(reply, size, "%s", text.c_str());
}

}  // namespace

void sendAudioCommand(const char* command, char* reply, uint32_t size) {
  replyWith("", reply, size);
  const std::string text = command != nullptr ? command : "";
  if (onAudioCommand != nullptr) onAudioCommand(text.c_str());
  const AudioCommand c = parseAudioCommand(text);
  switch (c.kind) {
    case AudioCommand::Kind::Open:
      openSound(c);
      break;
    case AudioCommand::Kind::Play:
      playSound(c);
      break;
    case AudioCommand::Kind::StatusLength: {
      const auto found = service.sounds.find(c.alias);
      if (found != service.sounds.end()) {
        replyWith(std::to_string(found->second.lengthMs), reply, size);
      }
      break;
    }
    case AudioCommand::Kind::Unknown:
      break;
  }
}

void closeAudio() { service.close(); }

uint32_t restAudio() {
  if (service.device == 0) return UINT32_MAX;
  bool playing = false;
  {
    DeviceLock lock;
    for (const auto& entry : service.sounds) playing = playing || entry.second.playing;
  }
  const Uint32 now = SDL_GetTicks();
  if (playing) service.lastBusy = now;
  const Uint32 quiet = now - service.lastBusy;
  if (quiet < kLingerMs) return kLingerMs - quiet;
  service.closeDevice();
  return UINT32_MAX;
}

}  // namespace display::platform
