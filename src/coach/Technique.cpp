/*
 * Holds the fixed tables of techniques and technique groups and the lookups over them. Both tables
 * are indexed directly by enum value, which a compile-time check guards, so finding a technique or
 * its group takes no search; only the lookup by stored key scans. FiveFriend, TenFriend and KukuOf
 * go the other way and compute an id from a digit by counting on from the first id of a run. The
 * tables are constant, so the references and spans handed out stay valid for the whole program.
 */
#include "coach/Technique.h"

#include <stdexcept>
#include <string>

namespace zorvella::coach {

namespace {

constexpr std::array<Technique, kTechniqueCount> kTechniques = {{
    {TechniqueId::Direct, TechniqueGroup::Direct, "direct", "そのまま", "direct",
     "珠を\u200bそのまま\u200b入れる・払う", "Beads moved to the bar or away directly"},
    {TechniqueId::FivePlus1, TechniqueGroup::FriendsOf5, "five+1", "+1", "+1",
     "1を\u200b足す：五珠を\u200b入れて\u200b4を\u200b払う", "Add 1: five-bead down, take away 4"},
    {TechniqueId::FivePlus2, TechniqueGroup::FriendsOf5, "five+2", "+2", "+2",
     "2を\u200b足す：五珠を\u200b入れて\u200b3を\u200b払う", "Add 2: five-bead down, take away 3"},
    {TechniqueId::FivePlus3, TechniqueGroup::FriendsOf5, "five+3", "+3", "+3",
     "3を\u200b足す：五珠を\u200b入れて\u200b2を\u200b払う", "Add 3: five-bead down, take away 2"},
    {TechniqueId::FivePlus4, TechniqueGroup::FriendsOf5, "five+4", "+4", "+4",
     "4を\u200b足す：五珠を\u200b入れて\u200b1を\u200b払う", "Add 4: five-bead down, take away 1"},
    {TechniqueId::FiveMinus1, TechniqueGroup::FriendsOf5, "five-1", "-1", "-1",
     "1を\u200b引く：4を\u200b入れて\u200b五珠を\u200b払う", "Take 1: add 4, five-bead away"},
    {TechniqueId::FiveMinus2, TechniqueGroup::FriendsOf5, "five-2", "-2", "-2",
     "2を\u200b引く：3を\u200b入れて\u200b五珠を\u200b払う", "Take 2: add 3, five-bead away"},
    {TechniqueId::FiveMinus3, TechniqueGroup::FriendsOf5, "five-3", "-3", "-3",
     "3を\u200b引く：2を\u200b入れて\u200b五珠を\u200b払う", "Take 3: add 2, five-bead away"},
    {TechniqueId::FiveMinus4, TechniqueGroup::FriendsOf5, "five-4", "-4", "-4",
     "4を\u200b引く：1を\u200b入れて\u200b五珠を\u200b払う", "Take 4: add 1, five-bead away"},
    {TechniqueId::TenPlus1, TechniqueGroup::FriendsOf10, "ten+1", "+1", "+1",
     "1を\u200b足す：9を\u200b払って\u200b上の桁に\u200b1を\u200b入れる",
     "Add 1: take away 9, 1 on the next rod"},
    {TechniqueId::TenPlus2, TechniqueGroup::FriendsOf10, "ten+2", "+2", "+2",
     "2を\u200b足す：8を\u200b払って\u200b上の桁に\u200b1を\u200b入れる",
     "Add 2: take away 8, 1 on the next rod"},
    {TechniqueId::TenPlus3, TechniqueGroup::FriendsOf10, "ten+3", "+3", "+3",
     "3を\u200b足す：7を\u200b払って\u200b上の桁に\u200b1を\u200b入れる",
     "Add 3: take away 7, 1 on the next rod"},
    {TechniqueId::TenPlus4, TechniqueGroup::FriendsOf10, "ten+4", "+4", "+4",
     "4を\u200b足す：6を\u200b払って\u200b上の桁に\u200b1を\u200b入れる",
     "Add 4: take away 6, 1 on the next rod"},
    {TechniqueId::TenPlus5, TechniqueGroup::FriendsOf10, "ten+5", "+5", "+5",
     "5を\u200b足す：五珠を\u200b払って\u200b上の桁に\u200b1を\u200b入れる",
     "Add 5: five-bead away, 1 on the next rod"},
    {TechniqueId::TenPlus6, TechniqueGroup::FriendsOf10, "ten+6", "+6", "+6",
     "6を\u200b足す：4を\u200b払って\u200b上の桁に\u200b1を\u200b入れる",
     "Add 6: take away 4, 1 on the next rod"},
    {TechniqueId::TenPlus7, TechniqueGroup::FriendsOf10, "ten+7", "+7", "+7",
     "7を\u200b足す：3を\u200b払って\u200b上の桁に\u200b1を\u200b入れる",
     "Add 7: take away 3, 1 on the next rod"},
    {TechniqueId::TenPlus8, TechniqueGroup::FriendsOf10, "ten+8", "+8", "+8",
     "8を\u200b足す：2を\u200b払って\u200b上の桁に\u200b1を\u200b入れる",
     "Add 8: take away 2, 1 on the next rod"},
    {TechniqueId::TenPlus9, TechniqueGroup::FriendsOf10, "ten+9", "+9", "+9",
     "9を\u200b足す：1を\u200b払って\u200b上の桁に\u200b1を\u200b入れる",
     "Add 9: take away 1, 1 on the next rod"},
    {TechniqueId::TenMinus1, TechniqueGroup::FriendsOf10, "ten-1", "-1", "-1",
     "1を\u200b引く：上の桁から\u200b1を\u200b払って\u200b9を\u200b入れる",
     "Take 1: 1 from the next rod, add 9"},
    {TechniqueId::TenMinus2, TechniqueGroup::FriendsOf10, "ten-2", "-2", "-2",
     "2を\u200b引く：上の桁から\u200b1を\u200b払って\u200b8を\u200b入れる",
     "Take 2: 1 from the next rod, add 8"},
    {TechniqueId::TenMinus3, TechniqueGroup::FriendsOf10, "ten-3", "-3", "-3",
     "3を\u200b引く：上の桁から\u200b1を\u200b払って\u200b7を\u200b入れる",
     "Take 3: 1 from the next rod, add 7"},
    {TechniqueId::TenMinus4, TechniqueGroup::FriendsOf10, "ten-4", "-4", "-4",
     "4を\u200b引く：上の桁から\u200b1を\u200b払って\u200b6を\u200b入れる",
     "Take 4: 1 from the next rod, add 6"},
    {TechniqueId::TenMinus5, TechniqueGroup::FriendsOf10, "ten-5", "-5", "-5",
     "5を\u200b引く：上の桁から\u200b1を\u200b払って\u200b五珠を\u200b入れる",
     "Take 5: 1 from the next rod, five-bead down"},
    {TechniqueId::TenMinus6, TechniqueGroup::FriendsOf10, "ten-6", "-6", "-6",
     "6を\u200b引く：上の桁から\u200b1を\u200b払って\u200b4を\u200b入れる",
     "Take 6: 1 from the next rod, add 4"},
    {TechniqueId::TenMinus7, TechniqueGroup::FriendsOf10, "ten-7", "-7", "-7",
     "7を\u200b引く：上の桁から\u200b1を\u200b払って\u200b3を\u200b入れる",
     "Take 7: 1 from the next rod, add 3"},
    {TechniqueId::TenMinus8, TechniqueGroup::FriendsOf10, "ten-8", "-8", "-8",
     "8を\u200b引く：上の桁から\u200b1を\u200b払って\u200b2を\u200b入れる",
     "Take 8: 1 from the next rod, add 2"},
    {TechniqueId::TenMinus9, TechniqueGroup::FriendsOf10, "ten-9", "-9", "-9",
     "9を\u200b引く：上の桁から\u200b1を\u200b払って\u200b1を\u200b入れる",
     "Take 9: 1 from the next rod, add 1"},
    {TechniqueId::TenPlusWithFive, TechniqueGroup::TenWithFive, "ten+with5", "足す", "adding",
     "足すとき、\u200b友達を\u200b払うのに\u200b五珠を\u200b使う",
     "Adding: the friend is taken away with the five-bead"},
    {TechniqueId::TenMinusWithFive, TechniqueGroup::TenWithFive, "ten-with5", "引く", "taking",
     "引く\u200bとき、\u200b友達を\u200b入れるのに\u200b五珠を\u200b使う",
     "Taking: the friend is added with the five-bead"},
    {TechniqueId::CarryOnto4, TechniqueGroup::NextDigit, "carry-onto-4", "上の桁が\u200b4",
     "onto a 4", "上の桁が\u200b4：1を\u200b入れるのに\u200b五珠を\u200b使う",
     "Carry onto a 4: the next rod needs its five-bead"},
    {TechniqueId::CarryThrough9, TechniqueGroup::NextDigit, "carry-through-9", "上の桁が\u200b9",
     "past a 9", "上の桁が\u200b9：0に\u200bして、\u200bもう\u200b1つ上の桁に\u200b1を\u200b入れる",
     "Carry through a 9: it becomes 0, 1 goes one rod further"},
    {TechniqueId::BorrowFrom5, TechniqueGroup::NextDigit, "borrow-from-5", "上の桁が\u200b5",
     "from a 5", "上の桁が\u200b5：1を\u200b払うのに\u200b五珠を\u200b使う",
     "Borrow from a 5: the next rod needs its five-bead"},
    {TechniqueId::BorrowThrough0, TechniqueGroup::NextDigit, "borrow-through-0", "上の桁が\u200b0",
     "past a 0", "上の桁が\u200b0：9に\u200bして、\u200bもう\u200b1つ上の桁から\u200b1を\u200b払う",
     "Borrow through a 0: it becomes 9, 1 comes from one rod further"},
    {TechniqueId::Kuku1, TechniqueGroup::Kuku, "kuku-1", "1の\u200bだん", "1s",
     "1の\u200bだんの\u200b九九を、\u200b定位で\u200b置く",
     "The 1s of the times table, placed by the unit dot"},
    {TechniqueId::Kuku2, TechniqueGroup::Kuku, "kuku-2", "2の\u200bだん", "2s",
     "2の\u200bだんの\u200b九九を、\u200b定位で\u200b置く",
     "The 2s of the times table, placed by the unit dot"},
    {TechniqueId::Kuku3, TechniqueGroup::Kuku, "kuku-3", "3の\u200bだん", "3s",
     "3の\u200bだんの\u200b九九を、\u200b定位で\u200b置く",
     "The 3s of the times table, placed by the unit dot"},
    {TechniqueId::Kuku4, TechniqueGroup::Kuku, "kuku-4", "4の\u200bだん", "4s",
     "4の\u200bだんの\u200b九九を、\u200b定位で\u200b置く",
     "The 4s of the times table, placed by the unit dot"},
    {TechniqueId::Kuku5, TechniqueGroup::Kuku, "kuku-5", "5の\u200bだん", "5s",
     "5の\u200bだんの\u200b九九を、\u200b定位で\u200b置く",
     "The 5s of the times table, placed by the unit dot"},
    {TechniqueId::Kuku6, TechniqueGroup::Kuku, "kuku-6", "6の\u200bだん", "6s",
     "6の\u200bだんの\u200b九九を、\u200b定位で\u200b置く",
     "The 6s of the times table, placed by the unit dot"},
    {TechniqueId::Kuku7, TechniqueGroup::Kuku, "kuku-7", "7の\u200bだん", "7s",
     "7の\u200bだんの\u200b九九を、\u200b定位で\u200b置く",
     "The 7s of the times table, placed by the unit dot"},
    {TechniqueId::Kuku8, TechniqueGroup::Kuku, "kuku-8", "8の\u200bだん", "8s",
     "8の\u200bだんの\u200b九九を、\u200b定位で\u200b置く",
     "The 8s of the times table, placed by the unit dot"},
    {TechniqueId::Kuku9, TechniqueGroup::Kuku, "kuku-9", "9の\u200bだん", "9s",
     "9の\u200bだんの\u200b九九を、\u200b定位で\u200b置く",
     "The 9s of the times table, placed by the unit dot"},
    {TechniqueId::ProductCarry, TechniqueGroup::Products, "product-carry", "くり上がり", "carry",
     "九九を\u200b足して、\u200b上の桁に\u200b1がくり上がる",
     "Adding a product carries into the digits of the one before"},
    {TechniqueId::QuotientFits, TechniqueGroup::Division, "quotient-fits", "2つ左", "two left",
     "割れる\u200bときは、\u200b2つ左に\u200b答えを\u200b立てる",
     "The divisor fits: the answer digit goes two rods left"},
    {TechniqueId::QuotientBeside, TechniqueGroup::Division, "quotient-beside", "すぐ\u200b左",
     "just left", "割れない\u200bときは、\u200bすぐ\u200b左に\u200b答えを\u200b立てる",
     "The divisor does not fit: the answer digit goes just left"},
    {TechniqueId::ProductBorrow, TechniqueGroup::Division, "product-borrow", "くり下がり", "borrow",
     "九九を\u200b引いて、\u200b上の桁から\u200b1が\u200bくり下がる",
     "Taking a product away borrows from the next digit"},
}};

// One row per TechniqueGroup, in enum order. The first lessons must also never decrease from row
// to row, because TechniqueGroupsUpTo stops at the first group that starts too late; the
// compile-time check does not cover this. The four rows that leave out the last field take its
// default of true, and their techniques do split evenly: FriendsOf10, for example, has nine that
// add followed by nine that take away. The other groups have no such halves and say false.
constexpr std::array<TechniqueGroupInfo, kTechniqueGroupCount> kGroups = {{
    {TechniqueGroup::Direct, 1, "{珠|たま}を\u200bそのまま\u200b{動|うご}かす",
     "Moving beads directly", false},
    {TechniqueGroup::FriendsOf5, 3, "5の\u200b{友達|ともだち}", "Friends of 5"},
    {TechniqueGroup::FriendsOf10, 5, "10の\u200b{友達|ともだち}", "Friends of 10"},
    {TechniqueGroup::TenWithFive, 6, "10の\u200b{友達|ともだち}と\u200b{五珠|ごだま}",
     "Friends of 10 with the five-bead"},
    {TechniqueGroup::NextDigit, 7, "{上|うえ}の{桁|けた}が\u200b{動|うご}く",
     "When the next rod moves too"},
    {TechniqueGroup::Kuku, 8, "{九九|くく}と\u200b{定位|ていい}",
     "The times table and the unit dot", false},
    {TechniqueGroup::Products, 9, "かけ{算|ざん}のくり{上|あ}がり", "Carries in multiplication",
     false},
    {TechniqueGroup::Division, 12, "わり{算|ざん}", "Division", false},
}};

// Compares each row's id with its position. A row left off the end of a table is caught as well:
// the array fills the gap with zeroed entries, whose id reads as Direct, or 0, and that does not
// match the last position. Surplus rows already fail to compile, as the array sizes are fixed.
constexpr bool InIdOrder() {
  for (int i = 0; i < kTechniqueCount; ++i) {
    if (IndexOf(kTechniques[i].id) != i) return false;
  }
  for (int i = 0; i < kTechniqueGroupCount; ++i) {
    if (static_cast<int>(kGroups[i].group) != i) return false;
  }
  return true;
}
static_assert(InIdOrder(), "the tables are indexed by their ids");

}  // namespace

// The element count is part of the span's type, so callers can rely on kTechniqueCount entries
// without checking the size.
std::span<const Technique, kTechniqueCount> Techniques() { return kTechniques; }

// The index is not range-checked, so the id must be a real enumerator. The kTechniqueCount that
// TechniqueIndexOfKey returns for an unknown key must be ruled out before it is cast to an id and
// passed here.
const Technique& TechniqueOf(TechniqueId id) { return kTechniques[IndexOf(id)]; }

// Compares the whole key, case included, row by row. The result for an unknown key is one past the
// last valid index, so callers must test for it before they index a table or a TechniqueSet with
// it.
int TechniqueIndexOfKey(std::string_view key) {
  for (const Technique& technique : kTechniques) {
    if (technique.key == key) return IndexOf(technique.id);
  }
  return kTechniqueCount;
}

std::span<const TechniqueGroupInfo, kTechniqueGroupCount> TechniqueGroups() { return kGroups; }

// Two table steps: the id gives the technique's row, and that row's group gives the group's row.
// TenMinus5 leads to FriendsOf10, at position 2, and so to first lesson 5.
const TechniqueGroupInfo& GroupOf(TechniqueId id) {
  return kGroups[static_cast<int>(TechniqueOf(id).group)];
}

std::span<const TechniqueGroupInfo> TechniqueGroupsUpTo(int lessons) {
  // Starting at 1 keeps the first group in the result even when lessons is 0 or negative. For 6
  // lessons the groups starting at 3, 5 and 6 are added and the one starting at 7 ends the loop,
  // which leaves four groups. For 11 it is seven, since Division starts at 12.
  size_t count = 1;
  while (count < kGroups.size() && kGroups[count].firstLesson <= lessons) ++count;
  return std::span<const TechniqueGroupInfo>(kGroups).first(count);
}

// Relies on the four adding ids standing next to each other in digit order, and the four taking
// ids likewise. Taking 3 starts from FiveMinus1, at index 5, and goes on by 2 to index 7,
// FiveMinus3. Reordering the enum and the table together would still compile but break this.
TechniqueId FiveFriend(int digit, bool subtract) {
  // Must come before the arithmetic: adding 5 would otherwise give index 1 + 4 = 5, which is
  // FiveMinus1, a valid id in the wrong direction.
  if (digit < 1 || digit > 4) throw std::out_of_range("5's friend of " + std::to_string(digit));
  const TechniqueId first = subtract ? TechniqueId::FiveMinus1 : TechniqueId::FivePlus1;
  return static_cast<TechniqueId>(IndexOf(first) + digit - 1);
}

// The same counting over the two runs of nine: adding 7 starts from TenPlus1, at index 9, and goes
// on by 6 to index 15, TenPlus7. Unchecked, a digit of 10 would run on into TenMinus1, and 0 would
// fall back to FiveMinus4.
TechniqueId TenFriend(int digit, bool subtract) {
  if (digit < 1 || digit > 9) throw std::out_of_range("10's friend of " + std::to_string(digit));
  const TechniqueId first = subtract ? TechniqueId::TenMinus1 : TechniqueId::TenPlus1;
  return static_cast<TechniqueId>(IndexOf(first) + digit - 1);
}

// Kuku1 is at index 33, so 6 gives index 38, Kuku6. Unchecked, 10 would land on ProductCarry.
TechniqueId KukuOf(int first) {
  if (first < 1 || first > 9) throw std::out_of_range("九九 of " + std::to_string(first));
  return static_cast<TechniqueId>(IndexOf(TechniqueId::Kuku1) + first - 1);
}

}  // namespace zorvella::coach
