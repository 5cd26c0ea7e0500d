#pragma once

#include <vector>

#include "scene/SceneContext.h"
#include "scene/SettingsBuilder.h"
#include "scene/TitleBuilder.h"

namespace zorvella {

class Scene;
class SceneObject;

// Builds every object of the application under the scene's root and sets every field that the
// behaviours expect to be set in the scene. Hosts call it once, then Scene::Awake.
void BuildApplicationScene(Scene& scene);

// The same scene in two steps, for a host that draws the first screen before the rest is
// built: BuildFirstScreen, Scene::Awake and the first frame, then BuildRest and
// Scene::AwakeSubtree of the root before the first input. The tree ends as
// BuildApplicationScene leaves it, in the same drawing order.
class ApplicationSceneBuilder {
 public:
  explicit ApplicationSceneBuilder(Scene& scene) : scene_(scene) {}

  // The title with the saved lesson states over the board, and what acts on it from the
  // start: the settings, whose first activation applies the saved appearance and readings,
  // and the review dialog, which the title may hand over to at once.
  void BuildFirstScreen();
  // The lesson windows, practices, tests, the review, the progress and the time attack, bound
  // to the title; the settings and the review dialog then move back above them.
  void BuildRest();

 private:
  Scene& scene_;
  SceneContext context_;
  TitleObjects title_;
  SettingsObjects settings_;
  // The root's children that the first screen built to lie above the rest.
  std::vector<SceneObject*> above_;
};

}  // namespace zorvella
