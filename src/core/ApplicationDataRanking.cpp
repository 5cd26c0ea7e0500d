#include <algorithm>
#include <cstddef>
#include <string>
#include <utility>
#include <vector>

#include "core/ApplicationData.h"
#include "core/ApplicationDataBounds.h"

// The accessors of the time-attack rankings: a category's entries, the rank of a time, and the
// registering of a run with its re-ranking.

namespace zorvella {

ApplicationData::TimeAttackRank& ApplicationData::Category(int cat) {
  return EntryAt(Refresh(RANKING_FILE, _ranking), cat, "ranking category");
}

int ApplicationData::GetTimeByRanking(int cat, int rank) {
  return EntryAt(Category(cat).ranking, rank, "ranking position").time;
}

int ApplicationData::GetRankingByTime(int cat, int time) {
  int last = 0;
  for (const TimeAttackResult& entry : Category(cat).ranking) {
    // A run that ties an entry shares its rank; a faster one takes it.
    if (entry.time >= time) return entry.rank;
    last = entry.rank;
  }
  return last < kLastKeptRank ? last + 1 : -1;
}

void ApplicationData::AddRanking(int cat, std::string name, int time) {
  std::vector<TimeAttackResult>& entries = Category(cat).ranking;
  entries.push_back({std::move(name), time, 1});
  RankEntries(entries);
  Save(RANKING_FILE, _ranking);
}

std::vector<ApplicationData::TimeAttackResult> ApplicationData::GetRankingList(int cat) {
  return Category(cat).ranking;
}

void ApplicationData::RankEntries(std::vector<TimeAttackResult>& entries) {
  // Stable, so a run that ties earlier ones is listed after them.
  std::stable_sort(entries.begin(), entries.end(),
                   [](const TimeAttackResult& a, const TimeAttackResult& b) {
                     return descendingCompare(a, b) < 0;
                   });
  for (size_t i = 0; i < entries.size(); ++i) {
    if (i == 0) {
      entries[i].rank = 1;
    } else if (entries[i].time == entries[i - 1].time) {
      entries[i].rank = entries[i - 1].rank;
    } else if (entries[i - 1].rank >= kLastKeptRank) {
      entries.erase(entries.begin() + static_cast<std::ptrdiff_t>(i), entries.end());
      break;
    } else {
      entries[i].rank = entries[i - 1].rank + 1;
    }
  }
}

int ApplicationData::descendingCompare(const TimeAttackResult& a, const TimeAttackResult& b) {
  return (a.time > b.time) - (a.time < b.time);
}

int ApplicationData::Compare(const TimeAttackResult& a, const TimeAttackResult& b) {
  return descendingCompare(b, a);
}

}  // namespace zorvella
