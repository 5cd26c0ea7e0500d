#include "platform/Scene.h"

#include <stdexcept>
#include <string>
#include <string_view>
#include <typeinfo>

#include "platform/Component.h"
#include "platform/FadeGroup.h"
#include "platform/FocusRing.h"
#include "platform/InputRouter.h"
#include "platform/Log.h"
#include "platform/Resources.h"
#include "platform/RoutineRunner.h"
#include "platform/TouchList.h"

namespace zorvella {
namespace {

Scene* activeScene = nullptr;

// The readable class name of a component, for log lines: the nested names of its mangled
// type name joined with "::", without the leading "zorvella::". Components are plain classes in
// namespaces; a name of any other form (a template, a local class) is given as mangled. Reading
// only that much keeps the C++ library's whole demangler out of the browser's code.
std::string TypeName(const Component& component) {
  const std::string_view mangled = typeid(component).name();
  std::string_view rest = mangled;
  const bool nested = !rest.empty() && rest.front() == 'N';
  if (nested) rest.remove_prefix(1);
  std::string name;
  while (!rest.empty() && rest.front() >= '1' && rest.front() <= '9') {
    size_t length = 0;
    while (!rest.empty() && rest.front() >= '0' && rest.front() <= '9') {
      length = length * 10 + static_cast<size_t>(rest.front() - '0');
      rest.remove_prefix(1);
      if (length > rest.size()) return std::string(mangled);
    }
    const std::string_view part = rest.substr(0, length);
    rest.remove_prefix(length);
    if (!name.empty()) name += "::";
    name += part == "_GLOBAL__N_1" ? std::string_view("(anonymous namespace)") : part;
    if (!nested) break;
  }
  if (name.empty() || rest != (nested ? "E" : "")) return std::string(mangled);
  if (name.rfind("zorvella::", 0) == 0) name.erase(0, 10);
  return name;
}

float ClampFrameSeconds(float dt) {
  // A negative or NaN step (a clock that went back) counts as no time at all.
  if (!(dt > 0.0f)) return 0.0f;
  return dt < Scene::kMaxFrameSeconds ? dt : Scene::kMaxFrameSeconds;
}

}  // namespace

Scene::Scene(const Services& services)
    : services_(services),
      root_(std::make_unique<SceneObject>(*this, nullptr, "")),
      touches_(std::make_unique<TouchList>()),
      router_(std::make_unique<InputRouter>(*this)),
      resources_(std::make_unique<Resources>()),
      routines_(std::make_unique<RoutineRunner>(*this)) {
  destroyQueue_.reserve(16);
  destroyBatch_.reserve(16);
}

Scene::~Scene() {
  // A scope still naming this scene must not leave the facades reading a freed one.
  if (activeScene == this) activeScene = nullptr;
}

Scene* Scene::Active() { return activeScene; }

Scene::ActiveScope::ActiveScope(Scene& scene) : previous_(activeScene) { activeScene = &scene; }

Scene::ActiveScope::~ActiveScope() { activeScene = previous_; }

SceneObject* Scene::Find(std::string_view name) const {
  if (name.find('/') != std::string_view::npos) return root_->Find(name);
  // Depth-first with an explicit walk: the first object named `name`, active or not.
  struct Walker {
    std::string_view name;
    SceneObject* Visit(const SceneObject& object) const {
      for (int i = 0; i < object.childCount(); ++i) {
        SceneObject* child = object.child(i);
        if (child->name() == name) return child;
        if (SceneObject* found = Visit(*child)) return found;
      }
      return nullptr;
    }
  };
  return Walker{name}.Visit(*root_);
}

void Scene::Awake() { AwakeSubtree(*root_); }

void Scene::AwakeSubtree(SceneObject& object) {
  ActiveScope scope(*this);
  AwakeBelow(object);
}

void Scene::AwakeBelow(SceneObject& object) {
  // Every component is awoken, active or not: a hidden window still needs its Awake.
  for (size_t i = 0; i < object.components_.size(); ++i) {
    Component& component = *object.components_[i];
    if (component.awoken_) continue;
    component.awoken_ = true;
    Guard(component, "Awake", [&] { component.Awake(); });
  }
  for (size_t i = 0; i < object.children_.size(); ++i) AwakeBelow(*object.children_[i]);
}

void Scene::ForgetTouches() { touches_->Clear(); }

void Scene::ForgetCollider(const BoxCollider& collider) { std::erase(colliders_, &collider); }

const DrawList& Scene::Frame(const FrameInput& input, float dt) {
  if (inFrame_) throw std::logic_error("Scene::Frame called from inside a frame");
  struct InFrame {
    bool& flag;
    explicit InFrame(bool& f) : flag(f) { flag = true; }
    ~InFrame() { flag = false; }
  } inFrame{inFrame_};
  ActiveScope scope(*this);
  dt = ClampFrameSeconds(dt);
  camera_.SetScreenSize(input.screenSize);
  frameText_ = input.text;

  keepStepping_ = false;
  routines_->BeginFrame();
  touches_->Update(input.pointers);
  // Only a component attached, an object switched on or one moved can leave something to
  // start; otherwise the walk is skipped. The flag drops before the walk, so whatever a Start
  // attaches or switches on is looked at again in the next frame.
  if (startPending_) {
    startPending_ = false;
    StartBelow(*root_);
  }
  router_->Route(*touches_);
  activationChangesAtUpdate_ = activationChanges_;
  walk_ = {};
  UpdateBelow(*root_, dt);
  routines_->ResumeAll();
  RemoveDestroyed();

  drawList_.Clear();
  focusAlpha_ = 0.0f;
  DrawBelow(*root_, 1.0f);
  DrawFocusRing();
  frameText_ = {};
  return drawList_;
}

bool Scene::wantsNextStep() const { return keepStepping_ || routines_->count() > 0; }

void Scene::StartBelow(SceneObject& object) {
  if (!object.active_) return;
  for (size_t i = 0; i < object.components_.size(); ++i) {
    Component& component = *object.components_[i];
    // A component added after the scene's Awake (outside Instantiate) is awoken here first.
    if (!component.awoken_) {
      component.awoken_ = true;
      Guard(component, "Awake", [&] { component.Awake(); });
    }
    if (component.started_) continue;
    component.started_ = true;
    Guard(component, "Start", [&] { component.Start(); });
  }
  for (size_t i = 0; i < object.children_.size(); ++i) StartBelow(*object.children_[i]);
}

bool Scene::UpdateBelow(SceneObject& object, float dt) {
  // An inactive object is quiet until it is switched on, which stirs it.
  if (!object.active_ || object.quietBelow_) return true;
  ++walk_.objects;
  const unsigned stirs = stirs_;
  bool quiet = true;
  for (size_t i = 0; i < object.components_.size(); ++i) {
    Component& component = *object.components_[i];
    // Activated during this frame's Updates: it starts, then updates, next frame.
    if (!component.started_) {
      quiet = false;
      continue;
    }
    if (!component.updates_) continue;
    // An earlier Update may have switched this object or an ancestor off.
    if (activationChanges_ != activationChangesAtUpdate_ && !object.activeInHierarchy()) {
      return false;
    }
    ++walk_.updates;
    Guard(component, "Update", [&] { component.Update(dt); });
    // The empty Update clears the flag: such a component is not called again.
    if (component.updates_) quiet = false;
  }
  if (FadedOutAgain(object)) {
    // Its subtree rests: no Update below it is called while it stays faded out. The object
    // stays in the walk (its alpha may rise with no stir), quiet only if all below it is.
    for (size_t i = 0; quiet && i < object.children_.size(); ++i) {
      const SceneObject& child = *object.children_[i];
      if (child.active_ && !child.quietBelow_) quiet = false;
    }
  } else {
    for (size_t i = 0; i < object.children_.size(); ++i) {
      if (!UpdateBelow(*object.children_[i], dt)) quiet = false;
    }
  }
  object.quietBelow_ = quiet && stirs == stirs_;
  return object.quietBelow_;
}

float Scene::GroupAlpha(const SceneObject& object) {
  float alpha = 1.0f;
  for (size_t i = 0; object.hasFadeGroup_ && i < object.components_.size(); ++i) {
    if (const auto* group = dynamic_cast<const FadeGroup*>(object.components_[i].get())) {
      alpha *= group->alpha < 0.0f ? 0.0f : group->alpha > 1.0f ? 1.0f : group->alpha;
    }
  }
  return alpha;
}

bool Scene::FadedOutAgain(SceneObject& object) {
  if (!object.hasFadeGroup_) return false;
  const bool fadedOut = GroupAlpha(object) <= 0.0f;
  const bool again = fadedOut && object.fadedOut_;
  object.fadedOut_ = fadedOut;
  return again;
}

void Scene::DrawBelow(const SceneObject& object, float alpha) {
  if (!object.active_) return;
  alpha *= GroupAlpha(object);
  if (alpha <= 0.0f) return;
  DrawContext context{drawList_, alpha, readingsShown_};
  for (const auto& component : object.components_) {
    if (component->draws_) Guard(*component, "Draw", [&] { component->Draw(context); });
  }
  for (const auto& child : object.children_) DrawBelow(*child, alpha);
  if (&object == keyboardFocus_) {
    focusAlpha_ = alpha;
    focusDrawnUpTo_ = drawList_.commands().size();
  }
}

void Scene::DrawFocusRing() {
  if (keyboardFocus_ == nullptr || focusAlpha_ <= 0.0f) return;
  // Over all that comes after its object, so that no neighbour's edge cuts into it; but only
  // as much as what was drawn over the middle of its box (a veil, another window's backdrop)
  // lets that box show.
  float shown = focusAlpha_;
  const std::vector<DrawCommand>& commands = drawList_.commands();
  for (size_t i = focusDrawnUpTo_; i < commands.size(); ++i) {
    const DrawCommand& command = commands[i];
    const bool fills = command.kind == DrawKind::Rect || command.kind == DrawKind::RoundedRect ||
                       command.kind == DrawKind::Ellipse;
    if (fills && command.box.Contains(keyboardFocusBox_.center)) shown *= 1.0f - command.color.a;
  }
  if (shown > 0.0f) FocusRing::Draw(drawList_, keyboardFocusBox_, shown);
}

void Scene::SetKeyboardFocus(const SceneObject* object, const Rect& box) {
  keyboardFocus_ = object;
  keyboardFocusBox_ = box;
}

void Scene::Destroy(SceneObject& object) {
  if (&object == root_.get()) throw std::logic_error("the scene root cannot be destroyed");
  if (&object.scene() != this) {
    throw std::logic_error("'" + object.Path() + "' belongs to another scene");
  }
  // Already going, on its own or with an ancestor.
  if (QueuedForDestroy(&object)) return;
  object.destroyQueued_ = true;
  destroyQueue_.push_back(&object);
}

void Scene::RemoveDestroyed() {
  auto onDestroy = [this](auto& self, SceneObject& object) -> void {
    for (size_t i = 0; i < object.components_.size(); ++i) {
      Component& component = *object.components_[i];
      Guard(component, "OnDestroy", [&] { component.OnDestroy(); });
    }
    for (size_t i = 0; i < object.children_.size(); ++i) self(self, *object.children_[i]);
  };
  // OnDestroy may destroy more; those go in the next round.
  while (!destroyQueue_.empty()) {
    destroyBatch_.swap(destroyQueue_);
    destroyQueue_.clear();
    // Entries under another queued entry go with it; decide before anything is freed.
    std::erase_if(destroyBatch_,
                  [](SceneObject* object) { return QueuedForDestroy(object->parent()); });
    for (SceneObject* object : destroyBatch_) {
      onDestroy(onDestroy, *object);
      router_->Forget(*object);
      if (QueuedForDestroy(keyboardFocus_)) keyboardFocus_ = nullptr;
      routines_->Forget(*object);
      object->parent_->Detach(*object);
    }
    destroyBatch_.clear();
  }
}

bool Scene::QueuedForDestroy(const SceneObject* object) {
  for (; object != nullptr; object = object->parent_) {
    if (object->destroyQueued_) return true;
  }
  return false;
}

void Scene::StartRoutine(Routine routine) {
  ActiveScope scope(*this);
  routines_->Start(std::move(routine), nullptr);
}

void Scene::StartRoutine(Component& owner, Routine routine) {
  ActiveScope scope(*this);
  routines_->Start(std::move(routine), &owner);
}

void Scene::LogException(Component& component, const char* callback, const char* what) {
  if (services_.log == nullptr) return;
  services_.log->Error(std::string(callback) + " of '" + component.gameObject().Path() + "' (" +
                       TypeName(component) + ") threw: " + what);
}

}  // namespace zorvella
