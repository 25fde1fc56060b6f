/*
 * Writes an RGBA PNG without a compression library. writePng lays the pixels out as scanlines,
 * each led by a filter byte, and wraps them in a zlib stream of stored deflate blocks ending in an
 * Adler-32 checksum. It then assembles the signature and the IHDR, IDAT and IEND chunks, each with
 * a big-endian length and a CRC-32 over its type and data. The file is built whole in memory and
 * written with one call.
 */
#include "png.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <fstream>

namespace icon {

namespace {

using Bytes = std::vector<uint8_t>;

// Inverting on entry and exit lets a result be passed back in as crc, so that checksumming a
// buffer in pieces equals checksumming it whole.
uint32_t crc32(const uint8_t* data, size_t n, uint32_t crc = 0) {
  static const std::array<uint32_t, 256> kTable = [] {
    std::array<uint32_t, 256> t{};
    for (uint32_t i = 0; i < 256; ++i) {
      uint32_t c = i;
      for (int k = 0; k < 8; ++k) c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
      t[i] = c;
    }
    return t;
  }();
  crc = ~crc;
  for (size_t i = 0; i < n; ++i) crc = kTable[(crc ^ data[i]) & 0xFF] ^ (crc >> 8);
  return ~crc;
}

void put32(Bytes& out, uint32_t v) {
  // Big-endian, as PNG stores integers: 13 becomes 00 00 00 0D.
  for (int shift = 24; shift >= 0; shift -= 8) out.push_back(static_cast<uint8_t>(v >> shift));
}

// The length counts only the data, while the CRC starts after the length and covers type plus
// data.
void chunk(Bytes& out, const char (&type)[5], const Bytes& data) {
  put32(out, static_cast<uint32_t>(data.size()));
  const size_t start = out.size();
  out.insert(out.end(), type, type + 4);
  out.insert(out.end(), data.begin(), data.end());
  put32(out, crc32(out.data() + start, out.size() - start));
}

// The zlib stream of RAW in stored blocks of at most 65535 bytes.
Bytes zlibStored(const Bytes& raw) {
  Bytes z = {0x78, 0x01};
  size_t at = 0;
  // The do-while emits at least one block, so an empty RAW still ends in a final block of length
  // 0.
  do {
    const size_t n = std::min<size_t>(65535, raw.size() - at);
    // Low bit set marks the last block, and the zero bits above it select a stored block.
    z.push_back(at + n == raw.size() ? 1 : 0);
    // Deflate stores LEN little-endian and then its ones' complement NLEN. For n = 65535 the four
    // bytes are FF FF 00 00.
    z.push_back(static_cast<uint8_t>(n));
    z.push_back(static_cast<uint8_t>(n >> 8));
    z.push_back(static_cast<uint8_t>(~n));
    z.push_back(static_cast<uint8_t>(~n >> 8));
    z.insert(z.end(), raw.begin() + static_cast<ptrdiff_t>(at),
             raw.begin() + static_cast<ptrdiff_t>(at + n));
    at += n;
  } while (at < raw.size());
  // The Adler-32 of the uncompressed bytes, which the zlib stream carries big-endian after the
  // blocks.
  uint32_t a = 1, b = 0;
  for (uint8_t c : raw) {
    a = (a + c) % 65521;
    b = (b + a) % 65521;
  }
  put32(z, (b << 16) | a);
  return z;
}

}  // namespace

bool writePng(const std::string& path, int size, const std::vector<uint32_t>& pixels) {
  if (size <= 0 || pixels.size() != static_cast<size_t>(size) * size) return false;
  Bytes raw;
  // Each row takes one filter byte plus 4 bytes a pixel; size 32 gives 32 * 129 = 4128 bytes.
  raw.reserve(static_cast<size_t>(size) * (size * 4 + 1));
  for (int y = 0; y < size; ++y) {
    raw.push_back(0);  // filter: none
    for (int x = 0; x < size; ++x) {
      const uint32_t p = pixels[static_cast<size_t>(y) * size + x];
      // The shifts 16, 8, 0, 24 turn 0xAARRGGBB into the bytes R, G, B, A that PNG expects.
      for (int shift : {16, 8, 0, 24}) raw.push_back(static_cast<uint8_t>(p >> shift));
    }
  }
  Bytes header;
  put32(header, static_cast<uint32_t>(size));
  put32(header, static_cast<uint32_t>(size));
  header.insert(header.end(), {8, 6, 0, 0, 0});  // 8 bits, RGBA, deflate, no filter, no interlace
  Bytes png = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
  chunk(png, "IHDR", header);
  chunk(png, "IDAT", zlibStored(raw));
  chunk(png, "IEND", {});
  std::ofstream out(path, std::ios::binary);
  out.write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
  // A stream that failed to open or to write fails the flush, which reports false.
  return static_cast<bool>(out.flush());
}

}  // namespace icon
