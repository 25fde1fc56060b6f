#include "display/audio.h"

#include <array>

#include "display/conversions.h"
#include "platform/platform.h"

namespace display {
namespace {

// Sends one command string and returns its reply.
std::string reply(const std::string& S) {
  std::array<char, MAXCHAR> text{};
  platform::sendAudioCommand(AS2PC(S), text.data(), MAXCHAR);
  return PC2AS(text.data());
}

// Sends one command string and reads its reply as a number; an empty reply gives 0.
uint32_t SENDSTRING(const std::string& S) { return S2I(reply(S)); }

}  // namespace

uint32_t LOADAUDIO(const std::string& S) {
  _CID = _CID + 1;
  SENDSTRING("open \"" + S + "\" alias s" + I2S(_CID));
  return _CID;
}

void PLAYAUDIO(uint32_t ID, const std::string& S) { SENDSTRING("play s" + I2S(ID) + S); }

void PLAYAUDIO(uint32_t ID, const std::string& S, bool B) {
  if (B) {
    PLAYAUDIO(ID, S + " repeat");
  } else {
    PLAYAUDIO(ID, S);
  }
}

void SETAUDIOPOS(uint32_t ID, uint32_t POS, bool B) {
  const uint32_t L = GETAUDIOLEN(ID);
  PLAYAUDIO(ID, " from " + I2S(POS) + " to " + I2S(L), B);
}

void SETAUDIOPOS(uint32_t ID, uint32_t POS) { SETAUDIOPOS(ID, POS, false); }

uint32_t GETAUDIOLEN(uint32_t ID) { return SENDSTRING("status s" + I2S(ID) + " length"); }

bool audioOpened(uint32_t ID) { return !reply("status s" + I2S(ID) + " length").empty(); }

}  // namespace display
