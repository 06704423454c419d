// The allocation counter. Without a sanitizer the C allocator's entry points are
// replaced by ones that count and then call glibc's own; the C++ allocation functions
// reach them through malloc. AddressSanitizer keeps its allocator and calls our hook.
#include "measure/allocation_counter.h"

#include <cerrno>
#include <cstddef>
#include <cstdlib>

namespace {

// Per thread, so that Qt's and the tone's threads do not count against the tick.
thread_local std::uint64_t allocations = 0;

}  // namespace

namespace measure {

std::uint64_t AllocationsOfThisThread() {
  return allocations;
}

}  // namespace measure

#if defined(__SANITIZE_ADDRESS__)

extern "C" int __sanitizer_install_malloc_and_free_hooks(void (*malloc_hook)(const volatile void*,
                                                                             std::size_t),
                                                         void (*free_hook)(const volatile void*));

namespace {

void CountAllocation(const volatile void*, std::size_t) {
  ++allocations;
}

// The sanitizer takes both hooks or neither.
void IgnoreRelease(const volatile void*) {}

[[maybe_unused]] const int hooksInstalled =
    __sanitizer_install_malloc_and_free_hooks(CountAllocation, IgnoreRelease);

}  // namespace

#else

extern "C" {
void* __libc_malloc(std::size_t size);
void* __libc_calloc(std::size_t count, std::size_t size);
void* __libc_realloc(void* pointer, std::size_t size);
void* __libc_memalign(std::size_t alignment, std::size_t size);
void __libc_free(void* pointer);

void* malloc(std::size_t size) noexcept {
  ++allocations;
  return __libc_malloc(size);
}

void* calloc(std::size_t count, std::size_t size) noexcept {
  ++allocations;
  return __libc_calloc(count, size);
}

// Counted even when glibc grows the block in place: the caller asked for memory.
void* realloc(void* pointer, std::size_t size) noexcept {
  if (size != 0) {
    ++allocations;
  }
  return __libc_realloc(pointer, size);
}

void free(void* pointer) noexcept {
  __libc_free(pointer);
}

void* memalign(std::size_t alignment, std::size_t size) noexcept {
  ++allocations;
  return __libc_memalign(alignment, size);
}

void* aligned_alloc(std::size_t alignment, std::size_t size) noexcept {
  ++allocations;
  return __libc_memalign(alignment, size);
}

int posix_memalign(void** result, std::size_t alignment, std::size_t size) noexcept {
  if (alignment % sizeof(void*) != 0 || (alignment & (alignment - 1)) != 0) {
    return EINVAL;
  }
  ++allocations;
  void* pointer = __libc_memalign(alignment, size);
  if (pointer == nullptr) {
    return ENOMEM;
  }
  *result = pointer;
  return 0;
}
}

#endif
