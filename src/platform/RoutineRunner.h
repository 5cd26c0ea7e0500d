#pragma once

#include <vector>

#include "platform/Routine.h"

namespace zorvella {

class Component;
class Scene;
class SceneObject;

// The routines of a scene. A routine started for a component ends with that component's
// object; one started without an owner runs until its body returns.
class RoutineRunner {
 public:
  explicit RoutineRunner(Scene& scene);

  // Runs the body up to its first co_await now, then keeps it for the frame steps.
  void Start(Routine routine, Component* owner);
  // Called as a frame step begins: routines started from now until ResumeAll have already run
  // their first stretch in this frame, so they wait for the next step's ResumeAll.
  void BeginFrame() { holdNew_ = true; }
  // Resumes every routine once, in the order they were started; ones started in this frame
  // wait for the next step.
  void ResumeAll();
  // Ends, without resuming, every routine owned by a component in the subtree of `object`.
  void Forget(const SceneObject& object);
  int count() const { return static_cast<int>(running_.size()); }

 private:
  struct Running {
    Routine routine;
    Component* owner = nullptr;
  };

  void Resume(Running& running);

  Scene& scene_;
  std::vector<Running> running_;
  std::vector<Running> started_;  // started during this frame, before or during ResumeAll
  bool holdNew_ = false;
};

}  // namespace zorvella
