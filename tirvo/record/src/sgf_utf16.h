// UTF-16 SGF files: a file that starts with a UTF-16 byte-order mark is read as UTF-8 text.
#pragma once

#include <array>
#include <cstdint>
#include <streambuf>

namespace tirvo::record {

// The UTF-16 text of `source` (after its byte-order mark) as UTF-8 bytes, read as it goes.
// A lone surrogate reads as U+FFFD; an odd last byte is dropped.
class Utf16Text : public std::streambuf {
 public:
  Utf16Text(std::streambuf* source, bool bigEndian) : source_(source), big_(bigEndian) {}

  // Consumes a UTF-16 byte-order mark at the start of `source`: whether there was one, and its
  // byte order. A first byte that starts no mark stays; one that does and is not followed by
  // the rest of it is consumed (it could not open an SGF tree either).
  static bool byteOrderMark(std::streambuf* source, bool& bigEndian);

 protected:
  int_type underflow() override;

 private:
  int32_t unit();  // the next 16-bit unit, or -1 at the end

  std::streambuf* source_;
  bool big_;
  int32_t held_ = -1;  // a unit read ahead after a high surrogate
  std::array<char, 4> out_{};
};

}  // namespace tirvo::record
