/*
 * Reads a number aloud in hiragana by splitting it at 10,000 and passing both parts through the
 * same four-digit routine. Hundreds and thousands are looked up as whole words because their
 * sounds change irregularly.
 */
#include "problems/SpokenNumber.h"

#include <stdexcept>

namespace zorvella {
namespace {

constexpr const char* kDigits[] = {"",   "いち", "に",   "さん", "よん",
                                   "ご", "ろく", "なな", "はち", "きゅう"};
// Hundreds and thousands change their sound after some digits (さんびゃく, はっせん).
constexpr const char* kHundreds[] = {"",           "ひゃく",      "にひゃく",   "さんびゃく",
                                     "よんひゃく", "ごひゃく",    "ろっぴゃく", "ななひゃく",
                                     "はっぴゃく", "きゅうひゃく"};
constexpr const char* kThousands[] = {"",       "せん",     "にせん",   "さんぜん", "よんせん",
                                      "ごせん", "ろくせん", "ななせん", "はっせん", "きゅうせん"};

// 1 to 9999.
std::string BelowTenThousand(int32_t number) {
  std::string text = kThousands[number / 1000];
  text += kHundreds[number / 100 % 10];
  // A tens digit of 0 must skip this step, or 305 would gain a じゅう.
  if (const int tens = number / 10 % 10; tens != 0) {
    text += std::string(tens == 1 ? "" : kDigits[tens]) + "じゅう";
  }
  return text + kDigits[number % 10];
}

}  // namespace

std::string JapaneseReading(int32_t number) {
  // The upper limit keeps the part above 10,000 at 9999 or less, so the thousands digit stays
  // inside its ten-entry table.
  if (number < 0 || number > 99'999'999) {
    throw std::out_of_range("no reading for " + std::to_string(number));
  }
  if (number == 0) return "ぜろ";
  std::string text;
  // 120,000 splits into 12 and 0, so its reading ends at まん.
  if (const int32_t man = number / 10'000; man != 0) text = BelowTenThousand(man) + "まん";
  if (const int32_t rest = number % 10'000; rest != 0) text += BelowTenThousand(rest);
  return text;
}

}  // namespace zorvella
