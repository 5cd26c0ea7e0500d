#pragma once

namespace zorvella {

class Scene;

// Builds every object of the application under the scene's root and sets every field that the
// behaviours expect to be set in the scene. Hosts call it once, then Scene::Awake.
void BuildApplicationScene(Scene& scene);

}  // namespace zorvella
