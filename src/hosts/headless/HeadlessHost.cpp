/*
 * Owns the fake services, the data folder and the scene that uses them, and turns simulated user
 * actions into frame input. Build wires pointers to the services into a new Scene, and both the
 * constructor and Restart go through it. Touch and text calls only queue samples; Step hands them
 * to the scene and empties the queues, while Tap and Drag call Step themselves. Paths are resolved
 * from the scene's root at the moment of each call.
 */
#include "hosts/headless/HeadlessHost.h"

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <stdexcept>
#include <system_error>

#include "platform/BoxCollider.h"
#include "platform/FadeGroup.h"
#include "platform/LabelButton.h"
#include "platform/TextInput.h"
#include "platform/TextLabel.h"
#include "platform/TouchList.h"
#include "platform/Widget.h"

namespace zorvella {
namespace {

std::string MakeTemporaryFolder() {
  std::string pattern = (std::filesystem::temp_directory_path() / "zorvella-XXXXXX").string();
  // mkdtemp replaces the X's in place, so on success pattern holds the name of the new folder.
  if (mkdtemp(pattern.data()) == nullptr) {
    throw std::system_error(errno, std::generic_category(), "cannot create a folder " + pattern);
  }
  return pattern;
}

}  // namespace

HeadlessHost::HeadlessHost(SceneBuilder builder) : HeadlessHost(std::move(builder), Options{}) {}

HeadlessHost::HeadlessHost(SceneBuilder builder, Options options)
    : builder_(std::move(builder)), options_(std::move(options)) {
  if (options_.dataDir.empty()) {
    dataDir_ = MakeTemporaryFolder();
    // Only a folder made here is removed later; one named in the options outlives the host.
    ownsDataDir_ = true;
  } else {
    dataDir_ = options_.dataDir;
    std::filesystem::create_directories(dataDir_);
  }
  app_.runtimePlatform = options_.platform;
  app_.language = options_.language;
  app_.persistentDataFolder = dataDir_;
  app_.dataFolder = dataDir_;
  try {
    Build();
  } catch (...) {
    // No destructor runs for a host that failed to build; take its folder away here.
    RemoveOwnedFolder();
    throw;
  }
}

void HeadlessHost::RemoveOwnedFolder() {
  if (!ownsDataDir_) return;
  // The error_code overload keeps a failed removal from throwing, which would end the program when
  // called from the destructor.
  std::error_code ignored;
  std::filesystem::remove_all(dataDir_, ignored);
}

HeadlessHost::~HeadlessHost() {
  // Members are destroyed only after this body, so without the reset the scene would outlive its
  // data folder.
  scene_.reset();
  RemoveOwnedFolder();
}

void HeadlessHost::Build() {
  Services services;
  services.app = &app_;
  services.files = &files_;
  services.log = &log_;
  services.review = &review_;
  services.ads = &ads_;
  services.sound = &sound_;
  scene_ = std::make_unique<Scene>(services);
  // The camera maps touches before the first frame sets it, so set it now.
  scene_->camera().SetScreenSize(options_.screenSize);
  // Stays in force to the end of Build, so it covers Awake as well as the builder.
  Scene::ActiveScope scope(*scene_);
  if (builder_) builder_(*scene_);
  scene_->Awake();
}

void HeadlessHost::Restart() {
  // The scene goes before the services are reset, so any advert or review call made during its
  // teardown is forgotten too.
  scene_.reset();
  pointers_.clear();
  text_.clear();
  fingersDown_.clear();
  review_.Reset();
  ads_.Reset();
  Build();
}

void HeadlessHost::Step(int frames, float dt) {
  for (int frame = 0; frame < frames; ++frame) {
    textSamples_.clear();
    // text_ owns the strings and stays untouched until the frame is over, so a sample that merely
    // refers to its text remains valid.
    for (const auto& [action, text] : text_) textSamples_.push_back({action, text});
    FrameInput input;
    input.screenSize = options_.screenSize;
    input.pointers = pointers_;
    input.text = textSamples_;
    scene_->Frame(input, dt);
    // Queued input reaches the first frame only: with Step(3), the second and third frames get no
    // new samples.
    pointers_.clear();
    text_.clear();
  }
}

void HeadlessHost::Queue(int finger, PointerAction action, Vector2 position) {
  // Converted with the camera as it is now, not as it will be when Step delivers the sample.
  pointers_.push_back(
      {finger, action, scene_->camera().WorldToScreenPoint({position.x, position.y, 0})});
}

void HeadlessHost::TouchDown(int finger, Vector2 position) {
  Queue(finger, PointerAction::Down, position);
  // A repeated Down is queued again, but the finger is listed once.
  if (std::find(fingersDown_.begin(), fingersDown_.end(), finger) == fingersDown_.end()) {
    fingersDown_.push_back(finger);
  }
}

void HeadlessHost::TouchMove(int finger, Vector2 position) {
  Queue(finger, PointerAction::Move, position);
}

void HeadlessHost::TouchUp(int finger, Vector2 position) {
  Queue(finger, PointerAction::Up, position);
  std::erase(fingersDown_, finger);
}

void HeadlessHost::DropAllTouches() {
  pointers_.clear();
  fingersDown_.clear();
  scene_->ForgetTouches();
}

void HeadlessHost::TouchCancel(int finger) {
  pointers_.push_back({finger, PointerAction::Cancel, {}});
  // A cancel carries no position; the touch keeps its last one.
  if (const Touch* touch = scene_->touches().FindFinger(finger)) {
    pointers_.back().screenPosition = touch->position;
  }
  std::erase(fingersDown_, finger);
}

// The lowest number not held down, so Tap does not disturb a touch in progress: with 0 and 2 down
// it returns 1.
int HeadlessHost::FreeFinger() const {
  int finger = 0;
  while (std::find(fingersDown_.begin(), fingersDown_.end(), finger) != fingersDown_.end()) {
    ++finger;
  }
  return finger;
}

void HeadlessHost::Tap(std::string_view path) {
  // Looked up once, so the release lands where the press did even if the element moves in between.
  const Vector2 centre = CentreOf(path);
  const int finger = FreeFinger();
  TouchDown(finger, centre);
  Step();
  TouchUp(finger, centre);
  Step();
}

void HeadlessHost::Drag(int finger, Vector2 from, Vector2 to, int moveSteps) {
  TouchDown(finger, from);
  Step();
  for (int i = 1; i <= moveSteps; ++i) {
    // Runs from 1 / moveSteps to exactly 1: with 8 steps from x = 100 to 500, the second move has
    // t = 0.25 and lands on 200. With no steps the loop, and so the division, is skipped.
    const float t = static_cast<float>(i) / static_cast<float>(moveSteps);
    TouchMove(finger, from + (to - from) * t);
    Step();
  }
  TouchUp(finger, to);
  Step();
}

void HeadlessHost::TypeText(std::string_view text) {
  text_.emplace_back(TextAction::Commit, std::string(text));
}

void HeadlessHost::ComposeText(std::string_view composition) {
  text_.emplace_back(TextAction::Composition, std::string(composition));
}

void HeadlessHost::PressBackspace() { text_.emplace_back(TextAction::Backspace, std::string()); }

void HeadlessHost::PressEnter() { text_.emplace_back(TextAction::Submit, std::string()); }

SceneObject& HeadlessHost::Object(std::string_view path) {
  SceneObject* object = scene_->root().Find(path);
  if (object == nullptr) throw std::out_of_range("no object at '" + std::string(path) + "'");
  return *object;
}

// Widget is tried before BoxCollider, so an object with both is touched at its widget's centre.
Vector2 HeadlessHost::CentreOf(std::string_view path) {
  SceneObject& object = Object(path);
  if (const auto* widget = object.GetComponent<Widget>()) return widget->WorldRect().center;
  if (const auto* collider = object.GetComponent<BoxCollider>()) {
    Vector3 min;
    Vector3 max;
    collider->WorldBounds(min, max);
    return ((min + max) * 0.5f).xy();
  }
  return object.transform().position().xy();
}

std::string HeadlessHost::Text(std::string_view path) {
  SceneObject& object = Object(path);
  if (const auto* label = object.GetComponent<TextLabel>()) return label->text();
  if (auto* button = object.GetComponent<LabelButton>()) return button->label().text();
  if (const auto* input = object.GetComponent<TextInput>()) return input->text();
  throw std::invalid_argument("'" + std::string(path) + "' carries no text");
}

// A missing object throws from Object rather than counting as hidden.
bool HeadlessHost::IsShown(std::string_view path) {
  const SceneObject& object = Object(path);
  return object.activeInHierarchy() && FadeGroup::AlphaAt(object) > 0.0f;
}

}  // namespace zorvella
