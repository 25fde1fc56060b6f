#include "platform/audio_commands.h"

#include <algorithm>
#include <string_view>

namespace display::platform {
namespace {

// Reads the word that starts at `at` (up to the next blank or the end); false when empty.
bool take_word(std::string_view text, size_t& at, std::string_view& word) {
  const size_t end = std::min(text.find(' ', at), text.size());
  word = text.substr(at, end - at);
  at = end;
  return !word.empty();
}

// Steps over one blank, when there is one.
bool take_blank(std::string_view text, size_t& at) {
  if (at >= text.size() || text[at] != ' ') return false;
  ++at;
  return true;
}

bool is_alias(std::string_view word) {
  return !word.empty() && word.find('"') == std::string_view::npos;
}

bool to_number(std::string_view word, uint32_t& value) {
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

AudioCommand parse_open(std::string_view text, size_t at) {
  AudioCommand c;
  if (at >= text.size() || text[at] != '"') return c;
  const size_t close = text.find('"', at + 1);
  if (close == std::string_view::npos) return c;
  const std::string_view file = text.substr(at + 1, close - at - 1);
  constexpr std::string_view kAlias = " alias ";
  const std::string_view rest = text.substr(close + 1);
  if (rest.substr(0, kAlias.size()) != kAlias) return c;
  const std::string_view alias = rest.substr(kAlias.size());
  if (file.empty() || !is_alias(alias) || alias.find(' ') != std::string_view::npos) return c;
  c.kind = AudioCommand::Kind::Open;
  c.file = file;
  c.alias = alias;
  return c;
}

AudioCommand parse_play(std::string_view text, size_t at, std::string_view alias) {
  AudioCommand c;
  std::string_view word;
  while (take_blank(text, at)) {
    if (!take_word(text, at, word)) return c;
    uint32_t* number = nullptr;
    if (word == "from" && !c.has_from && !c.has_to && !c.repeat) {
      c.has_from = true;
      number = &c.from;
    } else if (word == "to" && !c.has_to && !c.repeat) {
      c.has_to = true;
      number = &c.to;
    } else if (word == "repeat" && !c.repeat) {
      c.repeat = true;
    } else {
      return AudioCommand{};
    }
    if (number != nullptr) {
      if (!take_blank(text, at) || !take_word(text, at, word) || !to_number(word, *number)) {
        return AudioCommand{};
      }
    }
  }
  if (at != text.size()) return AudioCommand{};
  c.kind = AudioCommand::Kind::Play;
  c.alias = alias;
  return c;
}

}  // namespace

AudioCommand parse_audio_command(const std::string& command) {
  const std::string_view text = command;
  size_t at = 0;
  std::string_view verb;
  if (!take_word(text, at, verb) || !take_blank(text, at)) return {};
  if (verb == "open") return parse_open(text, at);
  std::string_view alias;
  if (!take_word(text, at, alias) || !is_alias(alias)) return {};
  if (verb == "play") return parse_play(text, at, alias);
  if (verb == "status" && text.substr(at) == " length") {
    AudioCommand c;
    c.kind = AudioCommand::Kind::StatusLength;
    c.alias = alias;
    return c;
  }
  return {};
}

}  // namespace display::platform
