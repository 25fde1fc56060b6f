/*
 * Reads the record file byte by byte. peek latches an end flag at the end of the stream or at byte
 * 26, so later reads stay at the end. number skips blanks, collects a word and parses it in 64
 * bits, and endLine moves past one line end.
 */
#include "reader.h"

#include <string>

namespace tirvo::record {

namespace {
constexpr int kMaxWord = 255;  // the longest run of bytes one number may take
constexpr int kCtrlZ = 26;     // marks the end of the file
}  // namespace

int Reader::peek() {
  if (end_) return -1;
  const int c = in_.peek();
  if (c == std::char_traits<char>::eof() || c == kCtrlZ) end_ = true;
  return end_ ? -1 : static_cast<unsigned char>(c);
}

bool Reader::number(int32_t& value) {
  value = 0;
  while (peek() >= 0 && peek() <= 32) next();
  // An end before any number reads as 0 and counts as success.
  if (peek() < 0) return true;
  std::string word;
  while (peek() > 32) {
    if (static_cast<int>(word.size()) == kMaxWord) return false;
    word += static_cast<char>(peek());
    next();
  }
  size_t i = 0;
  // word is not empty here, because the loop above took at least one byte above 32.
  const bool minus = word[0] == '-';
  if (word[0] == '+' || word[0] == '-') i = 1;
  if (i == word.size()) return false;
  int64_t v = 0;
  for (; i < word.size(); ++i) {
    if (word[i] < '0' || word[i] > '9') return false;
    v = v * 10 + (word[i] - '0');
    // 2147483648 is let through so that "-2147483648" fits once negated; "2147483648" itself is
    // refused below.
    if (v > 2147483648LL) return false;  // beyond 32 bits, whatever follows
  }
  if (minus) v = -v;
  if (v > 2147483647LL) return false;
  value = static_cast<int32_t>(v);
  return true;
}

void Reader::endLine() {
  while (peek() >= 0 && peek() != '\r' && peek() != '\n') next();
  if (peek() == '\r') next();
  if (peek() == '\n') next();
}

}  // namespace tirvo::record
