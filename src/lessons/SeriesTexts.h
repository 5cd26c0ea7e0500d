#pragma once

namespace zorvella {

class Scene;
class SceneObject;

// The texts a practice or a test applies when it first becomes active: the window title of
// the language and, in English, the captions of the buttons both have (the scene's captions
// are Japanese). Returns whether texts are Japanese.
bool ApplySeriesTexts(const Scene& scene, SceneObject* titleText, SceneObject* titleTextE,
                      SceneObject* startButton, SceneObject* finishButton,
                      SceneObject* answerButton, SceneObject* retryNewButton);

}  // namespace zorvella
