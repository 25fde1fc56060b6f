// Counts every heap allocation of the process: malloc, calloc and realloc, and so operator new
// and what the libraries call. Include it in exactly one source file of a test or benchmark
// program. Under AddressSanitizer, which owns malloc, nothing is counted.
#pragma once

#include <cstddef>

namespace support {
inline size_t allocations = 0;  // every allocation of the process since it started
}  // namespace support

#if !defined(__SANITIZE_ADDRESS__)
extern "C" {
void* __libc_malloc(size_t size);
void* __libc_calloc(size_t n, size_t size);
void* __libc_realloc(void* p, size_t size);
void* malloc(size_t size) {
  ++support::allocations;
  return __libc_malloc(size);
}
void* calloc(size_t n, size_t size) {
  ++support::allocations;
  return __libc_calloc(n, size);
}
void* realloc(void* p, size_t size) {
  ++support::allocations;
  return __libc_realloc(p, size);
}
}
#endif
