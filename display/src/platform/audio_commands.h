// The grammar of the audio command strings the display library sends:
//   open "<file>" alias <alias>
//   play <alias>[ from <ms>][ to <ms>][ repeat]
//   status <alias> length
// Words are separated by single blanks; numbers are decimal digits that fit in 32 bits.
#pragma once

#include <cstdint>
#include <string>

namespace display::platform {

struct AudioCommand {
  enum class Kind { Unknown, Open, Play, StatusLength };
  Kind kind = Kind::Unknown;
  std::string file;   // Open: the text between the double quotes
  std::string alias;  // a word without blanks or double quotes
  bool hasFrom = false;
  uint32_t from = 0;
  bool hasTo = false;
  uint32_t to = 0;
  bool repeat = false;
};

// The command `text` stands for; Kind::Unknown for anything outside the grammar (a file name
// holding a double quote, for one, leaves the open command outside it).
AudioCommand parseAudioCommand(const std::string& text);

}  // namespace display::platform
