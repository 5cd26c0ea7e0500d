/*
 * Holds the unfinished routines of a scene and steps them once per frame. Start runs a routine's
 * first stretch and stores it only if it is not done, ResumeAll steps the stored ones and drops
 * the finished, and Forget removes those under an object being destroyed.
 */
#include "platform/RoutineRunner.h"

#include <algorithm>

#include "platform/Component.h"
#include "platform/Log.h"
#include "platform/Scene.h"

namespace zorvella {

RoutineRunner::RoutineRunner(Scene& scene) : scene_(scene) {
  running_.reserve(8);
  started_.reserve(8);
}

void RoutineRunner::Start(Routine routine, Component* owner) {
  Running running{std::move(routine), owner};
  Resume(running);
  if (running.routine.done()) return;
  (holdNew_ ? started_ : running_).push_back(std::move(running));
}

void RoutineRunner::ResumeAll() {
  // Holding new routines in started_ also keeps running_ from growing, which could move its
  // elements while the loop below refers to them.
  holdNew_ = true;  // also for routines started by the ones resumed here
  for (Running& running : running_) Resume(running);
  holdNew_ = false;
  std::erase_if(running_, [](const Running& running) { return running.routine.done(); });
  for (Running& running : started_) running_.push_back(std::move(running));
  started_.clear();
}

void RoutineRunner::Resume(Running& running) {
  auto resume = [&] { running.routine.Resume(); };
  if (running.owner != nullptr) {
    scene_.Guard(*running.owner, "a routine", resume);
    return;
  }
  try {
    resume();
  } catch (const std::exception& e) {
    if (Log* log = scene_.services().log) log->Error(std::string("A routine threw: ") + e.what());
  } catch (...) {
    if (Log* log = scene_.services().log) log->Error("A routine threw an unknown exception");
  }
}

void RoutineRunner::Forget(const SceneObject& object) {
  auto owned = [&](const Running& running) {
    // Without an owner the walk starts at null and matches nothing. It relies on intact parent
    // links, so the scene calls Forget before it detaches the object.
    for (const SceneObject* up = running.owner ? &running.owner->gameObject() : nullptr;
         up != nullptr; up = up->parent()) {
      if (up == &object) return true;
    }
    return false;
  };
  std::erase_if(running_, owned);
  std::erase_if(started_, owned);
}

}  // namespace zorvella
