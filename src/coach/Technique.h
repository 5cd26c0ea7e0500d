#pragma once

#include <array>
#include <bitset>
#include <cstdint>
#include <span>
#include <string_view>

namespace zorvella::coach {

// The abacus techniques a learner masters, one entry each: moving beads directly, each friend of
// 5 and of 10 in both directions, the 10's friend that needs the 5bead, and the carries and
// borrows that disturb the next digit; then each 段 of the 九九 placed as a product, the carries
// from one product into another, and the steps of a division. The order is the order of the
// lessons that teach them, which is also how the progress screen lists them.
enum class TechniqueId : uint8_t {
  Direct,
  FivePlus1,
  FivePlus2,
  FivePlus3,
  FivePlus4,
  FiveMinus1,
  FiveMinus2,
  FiveMinus3,
  FiveMinus4,
  TenPlus1,
  TenPlus2,
  TenPlus3,
  TenPlus4,
  TenPlus5,
  TenPlus6,
  TenPlus7,
  TenPlus8,
  TenPlus9,
  TenMinus1,
  TenMinus2,
  TenMinus3,
  TenMinus4,
  TenMinus5,
  TenMinus6,
  TenMinus7,
  TenMinus8,
  TenMinus9,
  TenPlusWithFive,
  TenMinusWithFive,
  CarryOnto4,
  CarryThrough9,
  BorrowFrom5,
  BorrowThrough0,
  Kuku1,
  Kuku2,
  Kuku3,
  Kuku4,
  Kuku5,
  Kuku6,
  Kuku7,
  Kuku8,
  Kuku9,
  ProductCarry,
  QuotientFits,
  QuotientBeside,
  ProductBorrow,
};

inline constexpr int kTechniqueCount = static_cast<int>(TechniqueId::ProductBorrow) + 1;

// The groups the lessons teach, in order; each names the lesson that first drills it.
enum class TechniqueGroup : uint8_t {
  Direct,
  FriendsOf5,
  FriendsOf10,
  TenWithFive,
  NextDigit,
  Kuku,
  Products,
  Division,
};

inline constexpr int kTechniqueGroupCount = static_cast<int>(TechniqueGroup::Division) + 1;

struct Technique {
  TechniqueId id;
  TechniqueGroup group;
  std::string_view key;     // the name it is stored under: stable, never translated
  std::string_view labelJ;  // short, beside a bar: "+4", "-7", "9をこえる"
  std::string_view labelE;
  std::string_view nameJ;  // one line in the hints' words
  std::string_view nameE;
};

struct TechniqueGroupInfo {
  TechniqueGroup group;
  int firstLesson;
  std::string_view nameJ;  // with readings over its kanji, as a label draws them
  std::string_view nameE;
  // The first half of the group's techniques add and the second half take away.
  bool addingThenTaking = true;
};

// A set of techniques, one bit per TechniqueId.
using TechniqueSet = std::bitset<kTechniqueCount>;

// Every technique, in TechniqueId order.
std::span<const Technique, kTechniqueCount> Techniques();
const Technique& TechniqueOf(TechniqueId id);
// The technique stored under `key`, or kTechniqueCount when none is.
int TechniqueIndexOfKey(std::string_view key);

std::span<const TechniqueGroupInfo, kTechniqueGroupCount> TechniqueGroups();
// The groups the progress screen and the parent's page show: those first drilled in lessons 1 to
// `lessons`, the lessons a learner can take (at least the first group).
std::span<const TechniqueGroupInfo> TechniqueGroupsUpTo(int lessons);
const TechniqueGroupInfo& GroupOf(TechniqueId id);

// The 5's friend technique that adds (or takes away) `digit` 1 to 4, and the 10's friend one
// for `digit` 1 to 9; throws std::out_of_range for any other digit.
TechniqueId FiveFriend(int digit, bool subtract);
TechniqueId TenFriend(int digit, bool subtract);
// The 九九 technique of the 段 `first` 1 to 9 (the first factor as it is chanted); throws
// std::out_of_range for any other.
TechniqueId KukuOf(int first);

constexpr int IndexOf(TechniqueId id) { return static_cast<int>(id); }

}  // namespace zorvella::coach
