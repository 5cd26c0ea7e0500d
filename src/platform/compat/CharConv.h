#pragma once

#include <charconv>
#include <version>

// std::to_chars and std::from_chars as zorvella::compat names, integers and floats alike.
// Standard libraries without the floating-point overloads (libc++ 13) get a fallback over the
// C library: the shortest "%g" text that reads back to the same float, and strtof limited to
// the text std::from_chars accepts.
#if !defined(__cpp_lib_to_chars)
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#endif

namespace zorvella::compat {

using std::from_chars;
using std::to_chars;

#if !defined(__cpp_lib_to_chars)
namespace detail {

template <class Real>
bool SameBits(Real a, Real b) {
  return std::memcmp(&a, &b, sizeof a) == 0;
}

inline bool IsDigit(char c) { return c >= '0' && c <= '9'; }

inline float Parse(const char* text, char** end, float) { return std::strtof(text, end); }
inline double Parse(const char* text, char** end, double) { return std::strtod(text, end); }

// The shortest "%g" text that reads back to the same value: 9 significant digits always
// round-trip a float and 17 a double; fewer usually do.
template <class Real>
std::to_chars_result ShortestToChars(char* first, char* last, Real value) {
  constexpr int kMostDigits = sizeof(Real) == sizeof(float) ? 9 : 17;
  char buffer[48];
  int length = 0;
  for (int precision = 1; precision <= kMostDigits; ++precision) {
    length = std::snprintf(buffer, sizeof buffer, "%.*g", precision, static_cast<double>(value));
    if (SameBits(Parse(buffer, nullptr, Real{}), value)) break;
  }
  if (length < 0 || length > last - first) return {last, std::errc::value_too_large};
  std::memcpy(first, buffer, static_cast<size_t>(length));
  return {first + length, std::errc()};
}

template <class Real>
std::from_chars_result RealFromChars(const char* first, const char* last, Real& value) {
  // std::from_chars takes no leading space or '+', and no hexadecimal in its general format:
  // strtod would, so such text is refused (or cut after the "0" of "0x") before it gets there.
  const char* digits = first != last && *first == '-' ? first + 1 : first;
  if (digits == last || !(IsDigit(*digits) || *digits == '.' || *digits == 'i' || *digits == 'I' ||
                          *digits == 'n' || *digits == 'N')) {
    return {first, std::errc::invalid_argument};
  }
  std::string text(first, last);
  if (digits + 1 < last && digits[0] == '0' && (digits[1] == 'x' || digits[1] == 'X')) {
    text.resize(static_cast<size_t>(digits - first) + 1);
  }
  errno = 0;
  char* end = nullptr;
  const Real parsed = Parse(text.c_str(), &end, Real{});
  if (end == text.c_str()) return {first, std::errc::invalid_argument};
  const char* stop = first + (end - text.c_str());
  // Overflow to infinity and underflow to zero are out of range; a subnormal result is kept.
  if (errno == ERANGE && (std::isinf(parsed) || parsed == Real{0})) {
    return {stop, std::errc::result_out_of_range};
  }
  value = parsed;
  return {stop, std::errc()};
}

}  // namespace detail

inline std::to_chars_result to_chars(char* first, char* last, float value) {
  return detail::ShortestToChars(first, last, value);
}
inline std::to_chars_result to_chars(char* first, char* last, double value) {
  return detail::ShortestToChars(first, last, value);
}
inline std::from_chars_result from_chars(const char* first, const char* last, float& value) {
  return detail::RealFromChars(first, last, value);
}
inline std::from_chars_result from_chars(const char* first, const char* last, double& value) {
  return detail::RealFromChars(first, last, value);
}
#endif

}  // namespace zorvella::compat
