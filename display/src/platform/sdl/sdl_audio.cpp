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
constexpr Uint32 kLingerMs = 1000;     // silence after which rest_audio closes the device

struct Sound {
  std::vector<int16_t> samples;  // interleaved, kChannels per frame
  uint32_t frames = 0;
  uint32_t length_ms = 0;  // of the file as it was, before conversion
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
  bool device_tried = false;
  bool subsystem_started = false;
  Uint32 last_busy = 0;  // SDL ticks when a sound was last seen playing or started

  // Stops the mixing thread and the audio subsystem; the sounds stay for the next play.
  void close_device() {
    if (device != 0) SDL_CloseAudioDevice(device);
    if (subsystem_started) SDL_QuitSubSystem(SDL_INIT_AUDIO);
    device = 0;
    device_tried = false;
    subsystem_started = false;
  }

  // The mixing thread reads the sounds, so it is stopped before they go: here, and at the
  // program's exit when nobody closed the device.
  void close() {
    close_device();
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
void mix_sound(Sound& s, int32_t* mix, uint32_t frames) {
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

void mix_all(void*, Uint8* stream, int length) {
  constexpr uint32_t kChunk = kBufferFrames;
  std::array<int32_t, size_t{kChunk} * kChannels> mix;
  auto* out = reinterpret_cast<int16_t*>(stream);
  uint32_t left = static_cast<uint32_t>(length) / (sizeof(int16_t) * kChannels);
  while (left > 0) {
    const uint32_t frames = std::min(left, kChunk);
    mix.fill(0);
    for (auto& entry : service.sounds) mix_sound(entry.second, mix.data(), frames);
    for (size_t i = 0; i < size_t{frames} * kChannels; ++i) {
      out[i] = static_cast<int16_t>(std::clamp<int32_t>(mix[i], INT16_MIN, INT16_MAX));
    }
    out += size_t{frames} * kChannels;
    left -= frames;
  }
}

// Opens the device once until it is closed; without one, sounds still open and answer, and
// nothing is heard.
void start_device() {
  if (service.device_tried) return;
  service.device_tried = true;
  quiet_when_no_sound_card();
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return;
  service.subsystem_started = true;
  SDL_AudioSpec want{};
  want.freq = kRate;
  want.format = kFormat;
  want.channels = kChannels;
  want.samples = kBufferFrames;
  want.callback = mix_all;
  SDL_AudioSpec have{};
  service.device = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
  if (service.device != 0) SDL_PauseAudioDevice(service.device, 0);
}

// Loads `file` and converts it to the device's format; false when it is no WAV file SDL reads.
bool load_sound(const std::string& file, Sound& sound) {
  SDL_AudioSpec wav{};
  Uint8* data = nullptr;
  Uint32 bytes = 0;
  if (SDL_LoadWAV(file.c_str(), &wav, &data, &bytes) == nullptr) return false;
  SDL_AudioCVT cvt{};
  const int frame_bytes = SDL_AUDIO_BITSIZE(wav.format) / 8 * wav.channels;
  const bool ok =
      frame_bytes > 0 && wav.freq > 0 &&
      SDL_BuildAudioCVT(&cvt, wav.format, wav.channels, wav.freq, kFormat, kChannels, kRate) >= 0;
  if (ok) {
    const uint64_t source_frames = bytes / static_cast<uint32_t>(frame_bytes);
    sound.length_ms = static_cast<uint32_t>(
        std::min<uint64_t>(source_frames * 1000 / static_cast<uint64_t>(wav.freq), UINT32_MAX));
    const size_t whole = source_frames * static_cast<uint32_t>(frame_bytes);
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

uint32_t frame_at(const Sound& s, uint32_t ms) {
  if (ms >= s.length_ms) return s.frames;
  return static_cast<uint32_t>(std::min<uint64_t>(uint64_t{ms} * kRate / 1000, s.frames));
}

void open_sound(const AudioCommand& c) {
  if (service.sounds.count(c.alias) != 0) return;
  Sound sound;
  if (!load_sound(c.file, sound)) return;
  DeviceLock lock;
  service.sounds.emplace(c.alias, std::move(sound));
}

// A range beyond the sound's end, or running backwards, is refused and changes nothing.
void play_sound(const AudioCommand& c) {
  const auto found = service.sounds.find(c.alias);
  if (found == service.sounds.end()) return;
  Sound& s = found->second;
  if ((c.has_from && c.from > s.length_ms) || (c.has_to && c.to > s.length_ms)) return;
  start_device();
  service.last_busy = SDL_GetTicks();
  DeviceLock lock;
  const uint32_t begin = c.has_from ? frame_at(s, c.from) : s.position;
  const uint32_t end = c.has_to ? frame_at(s, c.to) : s.frames;
  if (begin > end) return;
  s.begin = begin;
  s.end = end;
  s.position = begin;
  s.repeat = c.repeat;
  s.playing = begin < end;
}

void reply_with(const std::string& text, char* reply, uint32_t size) {
  if (reply != nullptr && size > 0) std::snprintf(reply, size, "%s", text.c_str());
}

}  // namespace

void send_audio_command(const char* command, char* reply, uint32_t size) {
  reply_with("", reply, size);
  const std::string text = command != nullptr ? command : "";
  if (on_audio_command != nullptr) on_audio_command(text.c_str());
  const AudioCommand c = parse_audio_command(text);
  switch (c.kind) {
    case AudioCommand::Kind::Open:
      open_sound(c);
      break;
    case AudioCommand::Kind::Play:
      play_sound(c);
      break;
    case AudioCommand::Kind::StatusLength: {
      const auto found = service.sounds.find(c.alias);
      if (found != service.sounds.end()) {
        reply_with(std::to_string(found->second.length_ms), reply, size);
      }
      break;
    }
    case AudioCommand::Kind::Unknown:
      break;
  }
}

void close_audio() { service.close(); }

uint32_t rest_audio() {
  if (service.device == 0) return UINT32_MAX;
  bool playing = false;
  {
    DeviceLock lock;
    for (const auto& entry : service.sounds) playing = playing || entry.second.playing;
  }
  const Uint32 now = SDL_GetTicks();
  if (playing) service.last_busy = now;
  const Uint32 quiet = now - service.last_busy;
  if (quiet < kLingerMs) return kLingerMs - quiet;
  service.close_device();
  return UINT32_MAX;
}

}  // namespace display::platform
