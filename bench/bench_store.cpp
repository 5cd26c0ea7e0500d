// What the data store costs on a real disk: a start-up checks each of the four files for
// temporary files that interrupted writes left and reads it, a progress query reads and parses
// its file afresh (the title window makes eight at once), a registration rewrites the ranking
// file with two syncs.

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "core/ApplicationData.h"
#include "hosts/headless/FakeAppServices.h"
#include "hosts/headless/MemoryLog.h"
#include "platform/DiskFileSystem.h"
#include "platform/Services.h"

namespace zorvella {
namespace {

// A store loaded on a fresh temporary folder, removed afterwards.
class StoreOnDisk {
 public:
  StoreOnDisk() {
    std::string pattern =
        (std::filesystem::temp_directory_path() / "zorvella-bench-XXXXXX").string();
    if (::mkdtemp(pattern.data()) == nullptr) std::abort();
    app_.dataFolder = folder_ = pattern;
    store_.Load(services());
  }
  ~StoreOnDisk() { std::filesystem::remove_all(folder_); }
  ApplicationData& store() { return store_; }
  Services services() { return Services{&app_, &files_, &log_, nullptr, nullptr}; }

 private:
  std::string folder_;
  FakeAppServices app_;
  DiskFileSystem files_;
  MemoryLog log_;
  ApplicationData store_;
};

// A start on a folder that already holds the four files, as every start but the first.
void BM_StartUp(benchmark::State& state) {
  StoreOnDisk disk;
  for (auto _ : state) {
    ApplicationData store;
    store.Load(disk.services());
  }
}
BENCHMARK(BM_StartUp)->Unit(benchmark::kMicrosecond);

void BM_LessonQuery(benchmark::State& state) {
  StoreOnDisk disk;
  int lesson = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(disk.store().GetLessonEnabled(lesson));
    lesson = (lesson + 1) % ApplicationData::kLessonCount;
  }
}
BENCHMARK(BM_LessonQuery);

void BM_AddRanking(benchmark::State& state) {
  StoreOnDisk disk;
  int time = 1000;
  for (auto _ : state) disk.store().AddRanking(0, "Player", time++ % 3000);
}
BENCHMARK(BM_AddRanking)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace zorvella
