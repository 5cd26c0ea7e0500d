// What the learner's progress costs: one answer's update of the mastery model, drawing one
// review problem under the aim at the least known techniques, writing ProgressData.xml after
// two years of daily practice, and a frame of the progress screen over those two years.
//
// The update and the draw are timed call by call as well: the counters give the median and the
// worst single call (nanoseconds) beside the benchmark's mean.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "SteadyFrames.h"
#include "coach/ProgressBook.h"
#include "coach/ReviewDraw.h"
#include "core/ApplicationData.h"
#include "hosts/headless/FakeAppServices.h"
#include "hosts/headless/HeadlessHost.h"
#include "hosts/headless/MemoryLog.h"
#include "platform/DiskFileSystem.h"
#include "platform/Random.h"
#include "platform/Services.h"
#include "progress/LearnerProgress.h"
#include "scene/ApplicationScene.h"

namespace zorvella {
namespace {

using Clock = std::chrono::steady_clock;

// Calls `fn` once per iteration, timing each call, and reports the median and the worst.
template <class Fn>
void TimeEachCall(benchmark::State& state, Fn&& fn) {
  std::vector<double> samples;
  samples.reserve(1 << 20);
  for (auto _ : state) {
    const Clock::time_point start = Clock::now();
    fn();
    const double ns = std::chrono::duration<double, std::nano>(Clock::now() - start).count();
    if (samples.size() < samples.capacity()) samples.push_back(ns);
  }
  std::sort(samples.begin(), samples.end());
  state.counters["median_ns"] = samples[samples.size() / 2];
  state.counters["worst_ns"] = samples.back();
}

// The tags of `count` problems drawn from the lessons' generators, lessons 2 to 7 in turn.
std::vector<coach::ProblemTags> DrawnTags(int count) {
  Random::InitState(7);
  std::vector<coach::ProblemTags> tags;
  for (int i = 0; i < count; ++i) {
    tags.push_back(coach::TagsOfRows(coach::ReviewDraw::Generate(2 + i % 6)));
  }
  return tags;
}

void BM_MasteryUpdate(benchmark::State& state) {
  const std::vector<coach::ProblemTags> tags = DrawnTags(1024);
  coach::MasteryModel model;
  size_t next = 0;
  TimeEachCall(state, [&] {
    model.Update({tags[next].Set(), next % 4 != 0, next % 7 == 0, false});
    next = (next + 1) % tags.size();
  });
  benchmark::DoNotOptimize(model.Of(coach::TechniqueId::Direct).known);
}
BENCHMARK(BM_MasteryUpdate);

// One review problem: 0, a friend of 10 is the weakest with lessons 1 to 5 open; 1, a carry
// onto a 4 with every lesson open; 2, the three weakest of a learner two months in.
void BM_ReviewDraw(benchmark::State& state) {
  using T = coach::TechniqueId;
  std::vector<int> open = {1, 2, 3, 4, 5, 6, 7};
  coach::TechniqueSet weakest;
  switch (state.range(0)) {
    case 0:
      open = {1, 2, 3, 4, 5};
      weakest.set(coach::IndexOf(T::TenPlus3));
      break;
    case 1:
      weakest.set(coach::IndexOf(T::CarryOnto4));
      break;
    default: {
      coach::MasteryModel model;
      const std::vector<coach::ProblemTags> tags = DrawnTags(600);
      for (size_t i = 0; i < tags.size(); ++i) model.Update({tags[i].Set(), i % 5 != 0});
      weakest = coach::ReviewDraw::Weakest(model, open, 0);
      break;
    }
  }
  Random::InitState(11);
  TimeEachCall(state, [&] { benchmark::DoNotOptimize(coach::ReviewDraw::Draw(open, weakest)); });
}
BENCHMARK(BM_ReviewDraw)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMicrosecond);

// Two years of days, thirty answers a day and a time-attack run on most.
Progress TwoYears() {
  const std::vector<coach::ProblemTags> tags = DrawnTags(997);
  coach::ProgressBook book;
  size_t next = 0;
  for (int32_t day = 20000; day < 20000 + Progress::kMostDays; ++day) {
    for (int i = 0; i < 30; ++i, next = (next + 1) % tags.size()) {
      book.RecordAnswer(tags[next], next % 6 != 0, next % 11 == 0, 9.0 + next % 13, day);
    }
    if (day % 4 != 0) book.RecordTimeAttack(1 + day % 3, 1500 + day % 977, day);
  }
  return book.record();
}

void BM_ProgressWriteTwoYears(benchmark::State& state) {
  std::string pattern = (std::filesystem::temp_directory_path() / "zorvella-bench-XXXXXX").string();
  if (::mkdtemp(pattern.data()) == nullptr) std::abort();
  FakeAppServices app;
  app.dataFolder = pattern;
  DiskFileSystem files;
  MemoryLog log;
  ApplicationData store;
  store.Load(Services{&app, &files, &log, nullptr, nullptr});
  const Progress progress = TwoYears();
  for (auto _ : state) store.SetProgress(progress);
  state.counters["file_bytes"] =
      static_cast<double>(std::filesystem::file_size(pattern + ApplicationData::PROGRESS_FILE));
  state.counters["days"] = static_cast<double>(progress.days.size());
  std::filesystem::remove_all(pattern);
}
BENCHMARK(BM_ProgressWriteTwoYears)->Unit(benchmark::kMillisecond);

// A frame of the progress screen on each of its pages: 0 calendar, 1 techniques, 2 times.
void BM_ProgressScreenFrame(benchmark::State& state) {
  HeadlessHost host(BuildApplicationScene);
  host.Step();
  host.Object("AppData").GetComponent<ApplicationData>()->SetProgress(TwoYears());
  host.Tap("Title/ProgressButton");
  host.Step(60);
  host.Tap("Progress/Tab" + std::to_string(state.range(0)));
  host.Step(30);
  StepSteadyFrames(state, host);
}
BENCHMARK(BM_ProgressScreenFrame)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace zorvella
