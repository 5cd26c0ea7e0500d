#pragma once

namespace zorvella {

class Scene;

// A stand-in application of about a thousand objects that keeps every kind of element busy:
// windows fading in and out, labels rewriting numbers, marks filling, caption buttons and a
// slider. The frame benchmark and the allocation check step it, and the windowless mode shows
// it until the real scene is complete.
struct DemoSceneSize {
  int windows = 24;
  int rowsPerWindow = 8;
};

void BuildDemoScene(Scene& scene, DemoSceneSize size = {});

// Objects that BuildDemoScene makes for `size`, for checks and reports.
int DemoSceneObjectCount(DemoSceneSize size);

}  // namespace zorvella
