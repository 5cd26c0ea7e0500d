#pragma once

#include <bit>
#include <cstring>
#include <type_traits>

// std::bit_cast as zorvella::compat::bit_cast, with a memcpy fallback for standard libraries
// that lack it (libc++ 13).
namespace zorvella::compat {

#if defined(__cpp_lib_bit_cast)
using std::bit_cast;
#else
template <class To, class From>
requires(sizeof(To) == sizeof(From) && std::is_trivially_copyable_v<To> &&
         std::is_trivially_copyable_v<From>) To bit_cast(const From& from)
noexcept {
  To to;
  std::memcpy(&to, &from, sizeof to);
  return to;
}
#endif

}  // namespace zorvella::compat
