/*
 * Parses the library's audio command strings into AudioCommand records. parseAudioCommand reads
 * the verb; open goes to parseOpen, while play and status first read an alias word. play then goes
 * to parsePlay, and status must end in exactly " length". Each helper advances a shared cursor
 * through a string_view of the command, and any failed step yields a default record of
 * Kind::Unknown.
 */
#include "platform/audio_commands.h"

#include <algorithm>
#include <string_view>

namespace display::platform {
namespace {

// Reads the word that starts at `at` (up to the next blank or the end); false when empty.
bool takeWord(std::string_view text, size_t& at, std::string_view& word) {
  const size_t end = std::min(text.find(' ', at), text.size());
  word = text.substr(at, end - at);
  at = end;
  return !word.empty();
}

// Steps over one blank, when there is one.
bool takeBlank(std::string_view text, size_t& at) {
  if (at >= text.size() || text[at] != ' ') return false;
  ++at;
  return true;
}

bool isAlias(std::string_view word) {
  return !word.empty() && word.find('"') == std::string_view::npos;
}

bool toNumber(std::string_view word, uint32_t& value) {
  // Ten digits may still exceed 32 bits: 4294967296 passes this length test and is rejected after
  // the loop by the UINT32_MAX check.
  if (word.empty() || word.size() > 10) return false;
  uint64_t v = 0;
  for (char c : word) {
    if (c < '0' || c > '9') return false;
    v = v * 10 + static_cast<uint64_t>(c - '0');
  }
  if (v > UINT32_MAX) return false;
  value = static_cast<uint32_t>(v);
  return true;
}

AudioCommand parseOpen(std::string_view text, size_t at) {
  AudioCommand c;
  // The file name must open with a quote right after the verb's blank and runs to the next quote.
  if (at >= text.size() || text[at] != '"') return c;
  const size_t close = text.find('"', at + 1);
  if (close == std::string_view::npos) return c;
  const std::string_view file = text.substr(at + 1, close - at - 1);
  constexpr std::string_view kAlias = " alias ";
  const std::string_view rest = text.substr(close + 1);
  if (rest.substr(0, kAlias.size()) != kAlias) return c;
  const std::string_view alias = rest.substr(kAlias.size());
  // The alias is all the text after " alias ", so one word only; an empty file name is refused.
  if (file.empty() || !isAlias(alias) || alias.find(' ') != std::string_view::npos) return c;
  c.kind = AudioCommand::Kind::Open;
  c.file = file;
  c.alias = alias;
  return c;
}

AudioCommand parsePlay(std::string_view text, size_t at, std::string_view alias) {
  AudioCommand c;
  std::string_view word;
  while (takeBlank(text, at)) {
    // An empty word means two blanks in a row or a trailing blank; c still has Kind::Unknown, so
    // returning it rejects the command.
    if (!takeWord(text, at, word)) return c;
    uint32_t* number = nullptr;
    // Options must come in the order from, to, repeat, each at most once: "play s1 repeat from 5"
    // is refused, while "play s1 to 9" leaves hasFrom false.
    if (word == "from" && !c.hasFrom && !c.hasTo && !c.repeat) {
      c.hasFrom = true;
      number = &c.from;
    } else if (word == "to" && !c.hasTo && !c.repeat) {
      c.hasTo = true;
      number = &c.to;
    } else if (word == "repeat" && !c.repeat) {
      c.repeat = true;
    } else {
      return AudioCommand{};
    }
    if (number != nullptr) {
      // A number must follow its keyword after exactly one blank.
      if (!takeBlank(text, at) || !takeWord(text, at, word) || !toNumber(word, *number)) {
        return AudioCommand{};
      }
    }
  }
  // Nothing may remain after the last word.
  if (at != text.size()) return AudioCommand{};
  c.kind = AudioCommand::Kind::Play;
  c.alias = alias;
  return c;
}

}  // namespace

AudioCommand parseAudioCommand(const std::string& command) {
  const std::string_view text = command;
  size_t at = 0;
  std::string_view verb;
  // The verb must be followed by a blank, so a bare "open" or "play" is refused.
  if (!takeWord(text, at, verb) || !takeBlank(text, at)) return {};
  if (verb == "open") return parseOpen(text, at);
  std::string_view alias;
  if (!takeWord(text, at, alias) || !isAlias(alias)) return {};
  if (verb == "play") return parsePlay(text, at, alias);
  if (verb == "status" && text.substr(at) == " length") {
    AudioCommand c;
    c.kind = AudioCommand::Kind::StatusLength;
    c.alias = alias;
    return c;
  }
  return {};
}

}  // namespace display::platform
