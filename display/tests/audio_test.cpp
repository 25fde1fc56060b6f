// Audio: the exact command strings sent, the command interpreter, and real playback through
// SDL's disk audio driver, which writes every mixed sample to a file.
#include "display/audio.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "platform/audio_commands.h"
#include "platform/platform.h"
#include "tests/support/scratch.h"

namespace fs = std::filesystem;
using display::platform::AudioCommand;

namespace {

// Every command string handed to the hook lands here in order; SetUp clears it and installs
// record, so each test compares only the commands it caused.
std::vector<std::string> sent;
void record(const char* command) { sent.emplace_back(command); }

// Writes the low 16 bits least significant byte first, the byte order of WAV headers; put32 is two
// such halves, low half first.
void put16(std::ofstream& out, uint32_t v) {
  out.put(static_cast<char>(v & 0xFF));
  out.put(static_cast<char>((v >> 8) & 0xFF));
}
void put32(std::ofstream& out, uint32_t v) {
  put16(out, v & 0xFFFF);
  put16(out, v >> 16);
}

// A 16-bit PCM WAV file of `samples` (interleaved over `channels`) at `rate`.
void writeWav(const fs::path& path, uint32_t rate, uint16_t channels,
              const std::vector<int16_t>& samples) {
  std::ofstream out(path, std::ios::binary);
  // Two bytes per sample, and samples counts every channel: 4410 stereo frames are 8820 samples,
  // 17640 bytes.
  const uint32_t dataBytes = static_cast<uint32_t>(samples.size() * 2);
  out.write("RIFF", 4);
  // The RIFF size counts what follows this field: "WAVE" (4 bytes), the fmt chunk with its header
  // (24) and the data header (8) make 36, plus the data.
  put32(out, 36 + dataBytes);
  out.write("WAVEfmt ", 8);
  // A 16-byte fmt chunk is the basic PCM layout with no extension.
  put32(out, 16);
  put16(out, 1);  // PCM
  put16(out, channels);
  put32(out, rate);
  // Byte rate is rate x channels x 2; at 44100 Hz stereo that is 176400. The next field is the
  // bytes per frame, 4 for stereo.
  put32(out, rate * channels * 2);
  put16(out, channels * 2);
  put16(out, 16);
  out.write("data", 4);
  put32(out, dataBytes);
  // The cast keeps the two's-complement bits, so -1 is written as 0xFFFF.
  for (int16_t s : samples) put16(out, static_cast<uint16_t>(s));
}

// A mono sound of `ms` milliseconds holding `value` throughout.
void writeTone(const fs::path& path, uint32_t ms, int16_t value, uint32_t rate = 8000) {
  // The sample count is ms x rate / 1000, truncated: 2000 ms at 8000 Hz gives 16000 samples, 10 ms
  // at 44100 Hz gives 441.
  writeWav(path, rate, 1, std::vector<int16_t>(ms * rate / 1000, value));
}

// Each test runs in a fresh directory with no audio ids handed out and no device open.
class Audio : public ::testing::Test {
 protected:
  // Closing any device left over and zeroing _CID make the first LOADAUDIO of every test hand out
  // id 1, which the expectations rely on.
  void SetUp() override {
    dir_.enter();
    display::platform::closeAudio();
    display::_CID = 0;
    sent.clear();
    display::platform::onAudioCommand = record;
  }
  // Uninstalls the hook and closes the device, so nothing from this test carries into the next.
  void TearDown() override {
    display::platform::onAudioCommand = nullptr;
    display::platform::closeAudio();
  }
  support::ScratchDir dir_{"audio"};
};

// Ids are handed out in sequence whether or not the file opens, and a repeating play appends
// "repeat" to the command.
TEST_F(Audio, SendsTheCommandStringsExactly) {
  writeTone("tirvo.wav", 2000, 1000);
  EXPECT_EQ(display::LOADAUDIO("tirvo.wav"), 1u);
  EXPECT_EQ(display::LOADAUDIO("missing.wav"), 2u);
  display::PLAYAUDIO(1, "");
  display::PLAYAUDIO(1, "", true);
  display::SETAUDIOPOS(1, 500);
  display::SETAUDIOPOS(1, 0, true);
  display::SETAUDIOPOS(2, 500);
  // Each SETAUDIOPOS asks "status sN length" before playing up to that length: 2000 for the tone,
  // 0 for s2, whose file never opened.
  const std::vector<std::string> expected = {
      "open \"tirvo.wav\" alias s1",
      "open \"missing.wav\" alias s2",
      "play s1",
      "play s1 repeat",
      "status s1 length",
      "play s1 from 500 to 2000",
      "status s1 length",
      "play s1 from 0 to 2000 repeat",
      "status s2 length",
      "play s2 from 500 to 0",
  };
  EXPECT_EQ(sent, expected);
}

// A failed open still uses up its id; its length, like that of an id never handed out, reads as 0.
TEST_F(Audio, LengthsAndFailedOpens) {
  writeTone("with blanks.wav", 1500, 1000);
  std::ofstream("not a wav.wav") << "this is text, not a sound\n";
  writeTone("tirvo.wav", 250, 1000);
  EXPECT_EQ(display::LOADAUDIO("with blanks.wav"), 1u);
  EXPECT_EQ(display::LOADAUDIO("not a wav.wav"), 2u);
  EXPECT_EQ(display::LOADAUDIO("tir\"vo.wav"), 3u);  // the quote ends the name early
  EXPECT_EQ(display::LOADAUDIO("tirvo.wav"), 4u);
  EXPECT_EQ(display::GETAUDIOLEN(1), 1500u);
  EXPECT_EQ(display::GETAUDIOLEN(2), 0u);
  EXPECT_EQ(display::GETAUDIOLEN(3), 0u);
  EXPECT_EQ(display::GETAUDIOLEN(4), 250u);
  EXPECT_EQ(display::GETAUDIOLEN(99), 0u);  // never handed out
  // The name is sent between quotes as given, with no escaping of the inner quote.
  EXPECT_EQ(sent[2], "open \"tir\"vo.wav\" alias s3");
  // Plays on aliases that did not open, or never existed, do nothing.
  display::PLAYAUDIO(2, "");
  // No expectation follows: these calls need only return without failing.
  display::SETAUDIOPOS(99, 0, true);
}

// Only a length query gets a reply, the length in decimal milliseconds; the reply buffer holds 8
// bytes.
TEST_F(Audio, RepliesOnlyToTheLengthQuery) {
  writeTone("a.wav", 1234, 1000);
  char reply[8];
  display::platform::sendAudioCommand("open \"a.wav\" alias x", reply, sizeof reply);
  EXPECT_STREQ(reply, "");
  display::platform::sendAudioCommand("status x length", reply, sizeof reply);
  EXPECT_STREQ(reply, "1234");
  display::platform::sendAudioCommand("status x length", reply, 3);  // cut to the buffer
  EXPECT_STREQ(reply, "12");
  for (const char* other : {"status x mode", "close x", "", "play x from 10 to 5",
                            "play x from 0 to 1235", "open \"a.wav\" alias x"}) {
    // Filling the reply first shows that the call empties it rather than leaving it untouched.
    std::snprintf(reply, sizeof reply, "junk");
    display::platform::sendAudioCommand(other, reply, sizeof reply);
    EXPECT_STREQ(reply, "") << other;
  }
  // A null command still empties the reply.
  display::platform::sendAudioCommand(nullptr, reply, sizeof reply);
  EXPECT_STREQ(reply, "");
}

// Accepted: single spaces, lower-case keywords, "from" before "to", either optional, values up to
// 4294967295, "repeat" at most once and last. Anything else, even a trailing space, is Unknown.
TEST(AudioCommands, AcceptsExactlyTheGrammar) {
  using K = AudioCommand::Kind;
  struct Case {
    const char* text;
    K kind;
    const char* alias;
    bool hasFrom;
    uint32_t from;
    bool hasTo;
    uint32_t to;
    bool repeat;
  };
  const Case cases[] = {
      {"play s1", K::Play, "s1", false, 0, false, 0, false},
      {"play s1 repeat", K::Play, "s1", false, 0, false, 0, true},
      {"play s12 from 500 to 2000", K::Play, "s12", true, 500, true, 2000, false},
      {"play s1 from 0 to 4294967295 repeat", K::Play, "s1", true, 0, true, 4294967295u, true},
      {"play s1 from 7", K::Play, "s1", true, 7, false, 0, false},
      {"status s3 length", K::StatusLength, "s3", false, 0, false, 0, false},
      {"play s1 ", K::Unknown, "", false, 0, false, 0, false},
      {"play  s1", K::Unknown, "", false, 0, false, 0, false},
      {"play s1 from 4294967296 to 5", K::Unknown, "", false, 0, false, 0, false},
      {"play s1 from -1 to 5", K::Unknown, "", false, 0, false, 0, false},
      {"play s1 to 5 from 1", K::Unknown, "", false, 0, false, 0, false},
      {"play s1 repeat repeat", K::Unknown, "", false, 0, false, 0, false},
      {"play s1 wait", K::Unknown, "", false, 0, false, 0, false},
      {"play s1 from", K::Unknown, "", false, 0, false, 0, false},
      {"status s1 length ", K::Unknown, "", false, 0, false, 0, false},
      {"status s1", K::Unknown, "", false, 0, false, 0, false},
      {"Play s1", K::Unknown, "", false, 0, false, 0, false},
      {"play", K::Unknown, "", false, 0, false, 0, false},
  };
  for (const Case& c : cases) {
    const AudioCommand got = display::platform::parseAudioCommand(c.text);
    EXPECT_EQ(got.kind, c.kind) << c.text;
    // For rejected text only the kind is checked; the other fields are not compared.
    if (c.kind == K::Unknown) continue;
    EXPECT_EQ(got.alias, c.alias) << c.text;
    EXPECT_EQ(got.hasFrom, c.hasFrom) << c.text;
    EXPECT_EQ(got.from, c.from) << c.text;
    EXPECT_EQ(got.hasTo, c.hasTo) << c.text;
    EXPECT_EQ(got.to, c.to) << c.text;
    EXPECT_EQ(got.repeat, c.repeat) << c.text;
  }
}

// The name is what lies between the first quote and the next; an inner quote, missing or empty
// quotes, a missing or trailing alias, or no space after the closing quote make the command
// Unknown.
TEST(AudioCommands, OpenTakesTheNameBetweenTheQuotes) {
  using K = AudioCommand::Kind;
  AudioCommand c = display::platform::parseAudioCommand("open \"my sound.wav\" alias s2");
  EXPECT_EQ(c.kind, K::Open);
  EXPECT_EQ(c.file, "my sound.wav");
  EXPECT_EQ(c.alias, "s2");
  for (const char* bad :
       {"open \"a\"b.wav\" alias s1", "open \"a.wav\" alias s1\" alias s2", "open a.wav alias s1",
        "open \"a.wav alias s1", "open \"\" alias s1", "open \"a.wav\" alias ",
        "open \"a.wav\" alias s1 x", "open \"a.wav\"alias s1"}) {
    EXPECT_EQ(display::platform::parseAudioCommand(bad).kind, K::Unknown) << bad;
  }
}

// Playback through the disk driver, which writes the mixed samples (16-bit stereo) to a file
// in real time.
class DiskAudio : public Audio {
 protected:
  // The variables are set after Audio::SetUp has closed any device, so the disk driver and file
  // apply to the next device opened.
  void SetUp() override {
    Audio::SetUp();
    output_ = dir_.path() / "played.raw";
    setenv("SDL_AUDIODRIVER", "disk", 1);
    setenv("SDL_DISKAUDIOFILE", output_.c_str(), 1);
  }
  // Lets the device write `frames` more frames (or gives up after a minute), then closes it
  // and returns everything it wrote.
  std::vector<int16_t> playedAfter(size_t frames) {
    // Polls every 20 ms until the file has grown by frames x 4 bytes (a 16-bit stereo frame) plus
    // 65536 bytes of slack past its size on entry.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::minutes(1);
    std::error_code error;
    const uintmax_t start = fs::file_size(output_, error);
    while (std::chrono::steady_clock::now() < deadline &&
           fs::file_size(output_, error) < start + frames * 4 + 65536) {
      std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    // The device is closed before the read, so the file no longer grows while it is copied.
    display::platform::closeAudio();
    const std::string bytes = support::readFile(output_);
    // Bytes become native 16-bit samples; an odd trailing byte is dropped by the halving.
    std::vector<int16_t> samples(bytes.size() / 2);
    std::memcpy(samples.data(), bytes.data(), samples.size() * 2);
    return samples;
  }
  static size_t count(const std::vector<int16_t>& samples, int16_t value) {
    return static_cast<size_t>(std::count(samples.begin(), samples.end(), value));
  }
  fs::path output_;
};

TEST_F(DiskAudio, PlaysTheWavFile) {
  std::vector<int16_t> ramp;
  // Left samples run 1 to 4410 and right -1 to -4410, all distinct and nonzero, so the exact run
  // can be found among any silence around it.
  for (int i = 0; i < 4410; ++i) {  // 0.1 s of stereo at the device's own rate
    ramp.push_back(static_cast<int16_t>(1 + i));
    ramp.push_back(static_cast<int16_t>(-1 - i));
  }
  writeWav("tirvo.wav", 44100, 2, ramp);
  const uint32_t id = display::LOADAUDIO("tirvo.wav");
  // 4410 frames at 44100 Hz last 100 ms.
  EXPECT_EQ(display::GETAUDIOLEN(id), 100u);
  display::PLAYAUDIO(id, "");
  const std::vector<int16_t> played = playedAfter(4410);
  const auto at = std::search(played.begin(), played.end(), ramp.begin(), ramp.end());
  EXPECT_NE(at, played.end()) << "the whole sound, sample for sample, in " << played.size();
}

TEST_F(DiskAudio, PlaysARangeAndSeveralAliasesAtOnce) {
  // At the device's rate, so that only the channels are converted and the values stay exact.
  std::vector<int16_t> halves(4410, 100);  // 100 ms: 50 ms of 100, then 50 ms of 200
  // From sample 2205, that is from 50 ms, the value is 200.
  std::fill(halves.begin() + 2205, halves.end(), 200);
  writeWav("halves.wav", 44100, 1, halves);
  writeTone("low.wav", 200, 1000, 44100);
  writeTone("high.wav", 200, 30, 44100);
  const uint32_t h = display::LOADAUDIO("halves.wav");
  const uint32_t low = display::LOADAUDIO("low.wav");
  const uint32_t high = display::LOADAUDIO("high.wav");
  // Starting at 50 ms leaves only the 200 half to play.
  display::SETAUDIOPOS(h, 50);
  display::PLAYAUDIO(low, "");
  display::PLAYAUDIO(high, "");
  // 22050 frames, half a second, covers every sound: the longest, the two tones, last 200 ms.
  const std::vector<int16_t> played = playedAfter(44100 / 2);
  // The halves play alone or over both tones (which add 1030).
  EXPECT_EQ(count(played, 100) + count(played, 1130), 0u);  // the first half was skipped
  // The second half alone gives 2205 frames x 2 channels = 4410 samples, well above 2000.
  EXPECT_GT(count(played, 200) + count(played, 1230), 2000u);
  // Each tone gives 8820 frames, 17640 samples, so over 4000 samples at 1030 shows both were
  // summed.
  EXPECT_GT(count(played, 1030), 4000u);  // both tones mixed together
}

TEST_F(DiskAudio, RepeatLoopsUntilTheNextPlay) {
  writeTone("short.wav", 10, 300, 44100);  // 441 frames
  const uint32_t id = display::LOADAUDIO("short.wav");
  display::PLAYAUDIO(id, "", true);
  const std::vector<int16_t> played = playedAfter(44100 / 5);
  // 2 x 441 x 4 = 3528 samples is four passes of 882, more than one play without repeat could
  // write.
  EXPECT_GT(count(played, 300), 2u * 441 * 4);  // stereo: two samples per frame
}

// With a driver that cannot open, the length still comes from the file, and playing and seeking
// return without failing.
TEST_F(Audio, WithoutADeviceAllIsSilentAndAnswered) {
  setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
  writeTone("tirvo.wav", 300, 1000);
  const uint32_t id = display::LOADAUDIO("tirvo.wav");
  EXPECT_EQ(display::GETAUDIOLEN(id), 300u);
  display::PLAYAUDIO(id, "", true);
  display::SETAUDIOPOS(id, 100);
}

}  // namespace
