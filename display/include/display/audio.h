// Audio: sound files opened under aliases and played through command strings.
#pragma once

#include <cstdint>
#include <string>

namespace display {

inline constexpr uint32_t MAXCHAR = 256;  // size of the reply buffer
inline uint32_t _CID = 0;                 // the last audio id handed out

uint32_t LOADAUDIO(const std::string& S);                   // opens S as alias s<id>
void PLAYAUDIO(uint32_t ID, const std::string& S);          // "play s<ID>" + S
void PLAYAUDIO(uint32_t ID, const std::string& S, bool B);  // ... + " repeat" when B
void SETAUDIOPOS(uint32_t ID, uint32_t POS);                // plays from POS to the end
void SETAUDIOPOS(uint32_t ID, uint32_t POS, bool B);        // ... repeated when B
uint32_t GETAUDIOLEN(uint32_t ID);                          // length, 0 without an answer
bool audioOpened(uint32_t ID);  // the sound opened as ID loaded: it answers its length

}  // namespace display
