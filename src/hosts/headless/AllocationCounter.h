#pragma once

// Counts every allocation of the program, so a test or benchmark can show that a steady frame
// makes none. It replaces the global operator new and delete, so include it in exactly one
// source file of a test or benchmark program, and never in a library.

#include <cstdlib>
#include <new>

namespace zorvella {

inline long long& AllocationCount() {
  static long long count = 0;
  return count;
}

}  // namespace zorvella

// g++ cannot tell that these replacements pair malloc with free on purpose.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void* operator new(std::size_t size) {
  ++zorvella::AllocationCount();
  if (void* memory = std::malloc(size == 0 ? 1 : size)) return memory;
  throw std::bad_alloc();
}
// The no-throw and array forms too: the library's temporary buffers (std::stable_sort) take
// no-throw memory and give it back through the plain delete above, so a form left to the
// sanitizer's own allocator would be freed by the wrong one.
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
  ++zorvella::AllocationCount();
  return std::malloc(size == 0 ? 1 : size);
}
void* operator new[](std::size_t size) { return ::operator new(size); }
void* operator new[](std::size_t size, const std::nothrow_t& tag) noexcept {
  return ::operator new(size, tag);
}
void operator delete(void* memory) noexcept { std::free(memory); }
void operator delete(void* memory, std::size_t) noexcept { std::free(memory); }
void operator delete(void* memory, const std::nothrow_t&) noexcept { std::free(memory); }
void operator delete[](void* memory) noexcept { std::free(memory); }
void operator delete[](void* memory, std::size_t) noexcept { std::free(memory); }
void operator delete[](void* memory, const std::nothrow_t&) noexcept { std::free(memory); }
#pragma GCC diagnostic pop
