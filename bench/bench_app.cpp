// One frame step of the whole application scene, as the desktop host runs it every display
// refresh: at rest on the title, and while a finger drags a bead on the title and during a
// practice, with and without the bead coach lit (in lesson 1 and in a division lesson), and a
// division's coach following a move made and taken back. Beside the time: the objects the walk
// of the Updates looked at and the Updates it called in the last frame.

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

// Lesson 12's coach at work: the lit bead group pushed and lifted, then pushed back, every
// eight frames, so the coach follows the board to its next point and back, its light and its
// words changing with it.
void BM_DivisionCoachFollowing(benchmark::State& state) {
  HeadlessHost host(BuildApplicationScene);
  OpenPractice(host, true, 11);
  const BoardCue& cue = *host.Object("Soroban").GetComponent<BoardCue>();
  if (cue.lit().empty()) {
    state.SkipWithError("the coach lit nothing");
    return;
  }
  HeadlessAutomationHost adapter(host);
  SorobanHand hand(adapter);
  const LitGroup lit = cue.lit().front();
  const int last = lit.first + lit.count - 1;
  const int forth = lit.toBar ? last : lit.first;
  const int back = lit.toBar ? lit.first : last;
  const float toBar = lit.five ? -hand.FiveBeadTravel(lit.rod) : hand.OneBeadTravel(lit.rod, forth);
  const float travel = lit.toBar ? toBar : -toBar;
  const auto point = [&](int bead) {
    return lit.five ? hand.FiveBeadPoint(lit.rod) : hand.OneBeadPoint(lit.rod, bead);
  };
  Vector2 finger;
  int frame = 0;
  const auto input = [&] {
    const int step = frame++ % 8;
    switch (step) {
      case 0:
      case 4:
        finger = point(step == 0 ? forth : back);
        host.TouchDown(0, finger);
        break;
      case 1:
      case 5:
        finger = finger + Vector2{0.0f, step == 1 ? travel : -travel};
        host.TouchMove(0, finger);
        break;
      case 2:
      case 6:
        host.TouchUp(0, finger);
        break;
      default:
        break;
    }
  };
  // Every light and phrase of the cycle said once before the count starts.
  for (int warm = 0; warm < 16; ++warm) {
    input();
    host.Step();
  }
  const long long before = AllocationCount();
  for (auto _ : state) {
    input();
    host.Step();
    benchmark::DoNotOptimize(host.drawList().commands().data());
  }
  Report(state, host, before);
}
BENCHMARK(BM_DivisionCoachFollowing)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace zorvella
