/*
 * Assembles a reduced scene with the time attack and settings windows, and waits for elements to
 * appear in a running one. The core objects and the board come first because the window builders
 * receive pointers to them through the context.
 */
#include "WindowsScene.h"

#include "hosts/headless/HeadlessHost.h"
#include "platform/Scene.h"
#include "scene/BoardBuilder.h"
#include "scene/CoreObjects.h"
#include "scene/SceneContext.h"
#include "scene/SettingsBuilder.h"
#include "scene/TimeAttackBuilder.h"
#include "services/Admob.h"

namespace zorvella {

void BuildTimeAttackAndSettingsScene(Scene& scene) {
  SceneObject& root = scene.root();
  BuildCoreObjects(root);
  SceneContext context;
  context.appData = root.Find("AppData");
  const BoardObjects board = BuildBoard(root);
  context.soroban = board.board;
  context.boardMaterial = board.material;
  SceneObject& admob = root.AddChild("Admob");
  admob.AddComponent<Admob>().AndroidUnitIDs.assign(8, "unit");
  context.admob = &admob;
  BuildTimeAttack(root, context);
  BuildSettings(root, context);
}

bool StepUntilShown(HeadlessHost& host, const std::string& path, int frames) {
  for (int i = 0; i < frames; ++i) {
    if (host.IsShown(path)) return true;
    host.Step();
  }
  // Looks once more after the last step, so an element that appears on the final frame still
  // counts.
  return host.IsShown(path);
}

}  // namespace zorvella
