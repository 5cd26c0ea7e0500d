#pragma once

#include <string>

namespace zorvella {

class HeadlessHost;
class Scene;

// The shared objects, the board, the advert component, the time attack and the settings, as the
// application builds them, for tests of those windows on their own.
void BuildTimeAttackAndSettingsScene(Scene& scene);

// Steps until the element at `path` is shown, at most `frames` frames; whether it is.
bool StepUntilShown(HeadlessHost& host, const std::string& path, int frames = 240);

}  // namespace zorvella
