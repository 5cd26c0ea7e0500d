// One frame step of the whole application scene, as the desktop host runs it every display
// refresh: at rest on the title, and while a finger drags a bead on the title and during a
// practice, with and without the bead coach lit (in lesson 1 and in a division lesson). Beside the time: the objects the walk of the
// Updates looked at and the Updates it called in the last frame.

#include <benchmark/benchmark.h>

#include <string>

#include "abacus/BeadCue.h"
#include "core/ApplicationData.h"
#include "hosts/automate/HeadlessAutomationHost.h"
#include "hosts/automate/SorobanHand.h"
#include "hosts/headless/AllocationCounter.h"
#include "hosts/headless/HeadlessHost.h"
#include "scene/ApplicationScene.h"

namespace zorvella {
namespace {

void Report(benchmark::State& state, HeadlessHost& host, long long allocationsBefore) {
  // Read before the counters are written: adding an entry to them allocates.
  const long long allocations = AllocationCount() - allocationsBefore;
  state.counters["commands"] = static_cast<double>(host.drawList().commands().size());
  state.counters["objects"] = host.scene().lastWalk().objects;
  state.counters["updates"] = host.scene().lastWalk().updates;
  state.counters["allocs/frame"] = benchmark::Counter(static_cast<double>(allocations) /
                                                      static_cast<double>(state.iterations()));
}

void BM_TitleAtRest(benchmark::State& state) {
  HeadlessHost host(BuildApplicationScene);
  host.Step(60);
  const long long before = AllocationCount();
  for (auto _ : state) {
    host.Step();
    benchmark::DoNotOptimize(host.drawList().commands().data());
  }
  Report(state, host, before);
}
BENCHMARK(BM_TitleAtRest)->Unit(benchmark::kMicrosecond);

// The practice of lesson `lesson` (0-based) with its first problem up, the lessons before it
// passed, the coach lit when `hint`.
void OpenPractice(HeadlessHost& host, bool hint, int lesson = 0) {
  auto* store = host.Object("AppData").GetComponent<ApplicationData>();
  for (int before = 0; before < lesson; ++before) store->SetTestFinished(before);
  store->SetExplainFinished(lesson);
  if (lesson > 0) host.Restart();
  host.Step();
  const std::string number = std::to_string(lesson + 1);
  host.Tap("Title/LessonButton" + std::to_string(lesson));
  host.Step(30);
  host.Tap("Lessons/Lesson" + number + "/Menu/PracticeButton");
  host.Tap("Drills/Practice" + number + "/StartButton");
  host.Step(30);
  if (!hint) return;
  host.Tap("Drills/Practice" + number + "/HintButton");
  host.Step(30);
}

// A finger on a bead, moved up and down inside its range: every frame moves beads and rewrites
// the answer.
void DragFrames(benchmark::State& state, HeadlessHost& host) {
  HeadlessAutomationHost adapter(host);
  SorobanHand hand(adapter);
  const Vector2 grab = hand.OneBeadPoint(1, 3);
  host.TouchDown(0, grab);
  host.Step();
  const float heights[] = {0.0f, 6.0f, 12.0f, 6.0f};
  int frame = 0;
  const long long before = AllocationCount();
  for (auto _ : state) {
    host.TouchMove(0, grab + Vector2{0.0f, heights[frame++ % 4]});
    host.Step();
    benchmark::DoNotOptimize(host.drawList().commands().data());
  }
  Report(state, host, before);
}

void BM_TitleDrag(benchmark::State& state) {
  HeadlessHost host(BuildApplicationScene);
  host.Step(60);
  DragFrames(state, host);
}
BENCHMARK(BM_TitleDrag)->Unit(benchmark::kMicrosecond);

void BM_PracticeDrag(benchmark::State& state) {
  HeadlessHost host(BuildApplicationScene);
  OpenPractice(host, false);
  DragFrames(state, host);
}
BENCHMARK(BM_PracticeDrag)->Unit(benchmark::kMicrosecond);

// The same drag with the coach lit: Hint tapped, the next move's beads glowing on the board.
void BM_PracticeDragCoachLit(benchmark::State& state) {
  HeadlessHost host(BuildApplicationScene);
  OpenPractice(host, true, static_cast<int>(state.range(0)));
  if (host.Object("Soroban").GetComponent<BoardCue>()->lit().empty()) {
    state.SkipWithError("the coach lit nothing");
    return;
  }
  DragFrames(state, host);
}
// Lesson 1, and lesson 12's division: its steps voiced by their 九九 on the board's unit point.
BENCHMARK(BM_PracticeDragCoachLit)->Arg(0)->Arg(11)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace zorvella
