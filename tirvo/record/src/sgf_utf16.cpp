/*
 * Turns a UTF-16 byte stream into UTF-8 text one code point at a time. byteOrderMark consumes the
 * mark and gives the byte order. Each underflow then reads one or two 16-bit units through unit(),
 * joins a surrogate pair, and encodes the code point into the four-byte out_ buffer that the get
 * area points at. A unit read after a high surrogate that turns out not to be a low one waits in
 * held_ for the next underflow.
 */
#include "sgf_utf16.h"

#include <utility>

namespace tirvo::record {

namespace {

using Traits = std::streambuf::traits_type;

constexpr int32_t kReplacement = 0xFFFD;

int byteOf(std::streambuf::int_type c) {
  // End of stream becomes -1, so callers can tell it from any byte 0 to 255.
  return c == Traits::eof() ? -1 : static_cast<unsigned char>(Traits::to_char_type(c));
}

bool highSurrogate(int32_t u) { return u >= 0xD800 && u <= 0xDBFF; }
bool lowSurrogate(int32_t u) { return u >= 0xDC00 && u <= 0xDFFF; }

}  // namespace

bool Utf16Text::byteOrderMark(std::streambuf* source, bool& bigEndian) {
  if (!source) return false;
  const int first = byteOf(source->sgetc());
  if (first != 0xFF && first != 0xFE) return false;
  source->sbumpc();
  const int second = byteOf(source->sgetc());
  if (second != (first == 0xFF ? 0xFE : 0xFF)) return false;
  source->sbumpc();
  bigEndian = first == 0xFE;
  return true;
}

int32_t Utf16Text::unit() {
  // A held unit comes before any new bytes, so nothing read ahead is lost.
  if (held_ >= 0) return std::exchange(held_, -1);
  const int a = byteOf(source_->sbumpc());
  if (a < 0) return -1;
  const int b = byteOf(source_->sbumpc());
  if (b < 0) return -1;
  return big_ ? (a << 8 | b) : (b << 8 | a);
}

Utf16Text::int_type Utf16Text::underflow() {
  if (gptr() < egptr()) return Traits::to_int_type(*gptr());
  int32_t c = unit();
  if (c < 0) return Traits::eof();
  if (highSurrogate(c)) {
    const int32_t low = unit();
    if (lowSurrogate(low)) {
      // For example, D83D then DE00 gives 0x10000 + 0xF400 + 0x200 = 0x1F600, which takes the
      // four-byte branch below.
      c = 0x10000 + ((c - 0xD800) << 10) + (low - 0xDC00);
    } else {
      // At end of stream low is -1, so held_ stays empty and the next call reports the end.
      held_ = low;
      c = kReplacement;
    }
  } else if (lowSurrogate(c)) {
    c = kReplacement;
  }
  size_t n = 0;
  auto put = [&](int32_t byte) { out_[n++] = static_cast<char>(byte); };
  if (c < 0x80) {
    put(c);
  } else if (c < 0x800) {
    put(0xC0 | c >> 6);
    put(0x80 | (c & 0x3F));
  } else if (c < 0x10000) {
    put(0xE0 | c >> 12);
    put(0x80 | (c >> 6 & 0x3F));
    put(0x80 | (c & 0x3F));
  } else {
    put(0xF0 | c >> 18);
    put(0x80 | (c >> 12 & 0x3F));
    put(0x80 | (c >> 6 & 0x3F));
    put(0x80 | (c & 0x3F));
  }
  setg(out_.data(), out_.data(), out_.data() + n);
  return Traits::to_int_type(out_[0]);
}

}  // namespace tirvo::record
