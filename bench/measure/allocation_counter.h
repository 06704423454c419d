#pragma once
// Counts the heap allocations of the calling thread: every malloc, calloc, realloc and
// aligned allocation, and so every operator new and every allocation of Qt's containers.
// Linking it in replaces the program's allocator entry points (or, under
// AddressSanitizer, hooks the sanitizer's allocator); it changes no allocation itself.

#include <cstdint>

namespace measure {

// Allocations made so far by the calling thread.
std::uint64_t AllocationsOfThisThread();

// Counts the calling thread's allocations from its construction on.
class AllocationCount {
 public:
  AllocationCount() : start_(AllocationsOfThisThread()) {}
  std::uint64_t Made() const { return AllocationsOfThisThread() - start_; }

 private:
  std::uint64_t start_;
};

}  // namespace measure
