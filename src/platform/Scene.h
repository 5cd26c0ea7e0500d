#pragma once

#include <exception>
#include <memory>
#include <span>
#include <string_view>
#include <vector>

#include "platform/Camera.h"
#include "platform/Component.h"
#include "platform/DrawList.h"
#include "platform/Input.h"
#include "platform/SceneObject.h"
#include "platform/Services.h"

namespace zorvella {

class BoxCollider;
class InputRouter;
class TouchList;
class Resources;
class Routine;
class RoutineRunner;

// The tree of every object of the application and the frame that steps it.
//
// The host owns the main loop and calls Frame once per frame; the engine never loops itself.
// Frame order:
//   1. the frame's pointer samples update the touch list;
//   2. Start on every component whose object is active for the first time (Awake first for a
//      component added after the scene's Awake other than by Instantiate), so no component
//      gets a touch before it has started;
//   3. the touches are routed: UI first, topmost touch target taking the touch; unhandled
//      touches go to collider picking;
//   4. Update on every active, started component, depth-first in scene order; an object
//      switched on by a pointer handler or an Update starts and updates from the next frame,
//      one switched off by an earlier Update is skipped. Below an object whose own FadeGroup
//      is at alpha 0 (a hidden window) nothing is updated once its subtree has had one frame
//      step at alpha 0 to see it go out; the object's own components still are, and its
//      subtree updates again from the frame step whose walk finds its alpha above 0;
//   5. routines are resumed; one started during this frame waits for the next;
//   6. objects destroyed during the frame are removed;
//   7. the draw list is produced and returned.
// An exception escaping a callback is logged with the object's path and the frame goes on.
// Awake runs on every component, active or not (a hidden window still needs its Awake).
// Tearing the scene down (a restart) frees everything without calling OnDestroy.
class Scene {
  friend class SceneObject;

 public:
  // A host clamps nothing itself: Frame clamps dt to this, so a paused window does not jump.
  static constexpr float kMaxFrameSeconds = 1.0f / 3.0f;

  explicit Scene(const Services& services);
  Scene(const Scene&) = delete;
  Scene& operator=(const Scene&) = delete;
  ~Scene();

  SceneObject& root() { return *root_; }
  const Services& services() const { return services_; }
  Camera& camera() { return camera_; }
  Resources& resources() { return *resources_; }

  // The first object named `name`, active or not, depth-first from the root; null when there
  // is none. A name with "/" is a path from the root, as root().Find takes it.
  SceneObject* Find(std::string_view name) const;

  // Runs Awake on every component built so far, in scene order. Called once by the host after
  // the scene builder; objects instantiated later are awoken when they are created.
  void Awake();
  // Runs Awake on every component in the subtree of `object` that has not had it (Instantiate).
  void AwakeSubtree(SceneObject& object);

  // Steps one frame and returns its drawing (valid until the next call).
  const DrawList& Frame(const FrameInput& input, float dt);

  // Queues `object` and its subtree for removal at the end of the frame.
  void Destroy(SceneObject& object);

  // Asks for the next frame step even when this one draws what the last one drew: something
  // runs on the clock unseen (a countdown between its numbers, a caret between blinks), and a
  // host that rests while nothing changes must not stop it. Called from an Update, each frame.
  void KeepStepping() { keepStepping_ = true; }
  // Whether the last frame step asked for the next one: KeepStepping, or a routine waiting to
  // be resumed.
  bool wantsNextStep() const;

  // Runs `routine` up to its first co_await now, then resumes it once per frame step (after the
  // Updates), from the next frame step on, until it finishes.
  void StartRoutine(Routine routine);
  // The same for a routine of `owner`: it ends, unresumed, when the owner's object is destroyed,
  // and what it throws is logged with the owner's path.
  void StartRoutine(Component& owner, Routine routine);

  // The scene being awoken or stepped; the static facades (Input, Camera::main, Physics) read it.
  static Scene* Active();

  // Makes a scene the active one for the life of the scope (tests, and the host's Awake call).
  class ActiveScope {
   public:
    explicit ActiveScope(Scene& scene);
    ~ActiveScope();
    ActiveScope(const ActiveScope&) = delete;
    ActiveScope& operator=(const ActiveScope&) = delete;

   private:
    Scene* previous_;
  };

  // Every collider of the scene, active or not, in the order they were added.
  const std::vector<BoxCollider*>& colliders() const { return colliders_; }
  void ForgetCollider(const BoxCollider& collider);

  const TouchList& touches() const { return *touches_; }
  // Forgets every touch without an end, as a device does when it drops its touches: the next
  // frame's touch list is empty and no element gets an up or a click for them.
  void ForgetTouches();
  const InputRouter& router() const { return *router_; }
  // The text typed this frame, for the focused text input; empty outside Frame.
  std::span<const TextSample> frameText() const { return frameText_; }
  // Whether texts show the readings marked over their kanji; on until a learner turns them off.
  bool readingsShown() const { return readingsShown_; }
  void SetReadingsShown(bool shown) { readingsShown_ = shown; }
  // Whether what moves on its own moves less: fades are short, the coach's marks hold still
  // and a sweep's beads go home at once. Off unless the learner or the system asks for it.
  bool reducedMotion() const { return reducedMotion_; }
  void SetReducedMotion(bool reduced) { reducedMotion_ = reduced; }
  // The draw list of the last frame.
  const DrawList& drawList() const { return drawList_; }

  // What the keyboard's focus is on: a ring is drawn round `box` (reference units) over the
  // whole frame, faded with the object and by what is drawn over the box's middle. Null (the
  // default) draws none; the focus is forgotten when its object is destroyed.
  void SetKeyboardFocus(const SceneObject* object, const Rect& box);
  const SceneObject* keyboardFocus() const { return keyboardFocus_; }
  const Rect& keyboardFocusBox() const { return keyboardFocusBox_; }

  // What the last frame's walk of the Updates cost: the objects whose components it looked
  // at, and the Updates it called (for benchmarks and the tests of quiet subtrees).
  struct WalkCounts {
    int objects = 0;
    int updates = 0;
  };
  const WalkCounts& lastWalk() const { return walk_; }

  // Runs a callback of `component`, logging and containing anything it throws.
  template <class Fn>
  void Guard(Component& component, const char* callback, Fn&& fn);

 private:
  void LogException(Component& component, const char* callback, const char* what);
  void AwakeBelow(SceneObject& object);
  void StartBelow(SceneObject& object);
  // Returns whether everything at and below `object` turned out quiet (see SceneObject).
  bool UpdateBelow(SceneObject& object, float dt);
  // The product of the alphas of the FadeGroups on `object` itself, each clamped to [0, 1].
  static float GroupAlpha(const SceneObject& object);
  // Whether `object`'s own groups have it faded out now and had it so at its last visit too:
  // its subtree then rests (see Frame's step 4). Notes this visit's state for the next.
  static bool FadedOutAgain(SceneObject& object);
  void DrawBelow(const SceneObject& object, float alpha);
  // The keyboard's focus ring, last of the frame.
  void DrawFocusRing();
  void RemoveDestroyed();
  // Whether `object` or one of its ancestors waits for removal.
  static bool QueuedForDestroy(const SceneObject* object);

  Services services_;
  Camera camera_;
  // Declared before the tree, so it outlives the colliders that leave it as the tree goes.
  std::vector<BoxCollider*> colliders_;
  std::unique_ptr<SceneObject> root_;
  std::unique_ptr<TouchList> touches_;
  std::unique_ptr<InputRouter> router_;
  std::unique_ptr<Resources> resources_;
  std::unique_ptr<RoutineRunner> routines_;
  std::vector<SceneObject*> destroyQueue_;
  std::vector<SceneObject*> destroyBatch_;
  std::span<const TextSample> frameText_;
  bool inFrame_ = false;
  bool keepStepping_ = false;
  // Something may be waiting for its Start (see Frame).
  bool startPending_ = true;
  // Counts the objects switched off or moved to another parent: while it stays as it was when
  // this frame's Updates began, every object they reach is still active in the hierarchy.
  unsigned activationChanges_ = 0;
  unsigned activationChangesAtUpdate_ = 0;
  // Counts the stirred objects (SceneObject::Stir): a walk that saw one below it during its own
  // Updates does not call its subtree quiet.
  unsigned stirs_ = 0;
  WalkCounts walk_;
  DrawList drawList_;
  bool readingsShown_ = true;
  bool reducedMotion_ = false;
  const SceneObject* keyboardFocus_ = nullptr;
  Rect keyboardFocusBox_;
  // This frame's opacity of the focused object, and where its drawing ended in the list.
  float focusAlpha_ = 0.0f;
  size_t focusDrawnUpTo_ = 0;
};

template <class Fn>
void Scene::Guard(Component& component, const char* callback, Fn&& fn) {
  try {
    fn();
  } catch (const std::exception& e) {
    LogException(component, callback, e.what());
  } catch (...) {
    LogException(component, callback, "unknown exception");
  }
}

}  // namespace zorvella
