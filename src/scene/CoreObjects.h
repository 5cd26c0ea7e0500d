#pragma once

namespace zorvella {

class SceneObject;

// The shared objects every window reaches: "AppData" with the data store,
// "LearnerProgress" with what each answer says of the learner and "LocalityController" with the
// language choice. Built before the windows, so both are awake
// and loaded before any window first becomes active.
void BuildCoreObjects(SceneObject& root);

}  // namespace zorvella
