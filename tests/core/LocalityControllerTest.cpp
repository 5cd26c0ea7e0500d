/*
 * Checks how the controller picks between Japanese and English from the device language and its
 * own force flag. The choice is made when the scene awakes, so a test sets the fake device's
 * language and the flag first and calls Awake() after that. The recorded device language may
 * change on later frames, but the choice does not. Finding the controller goes by the name of its
 * object.
 */
#include <gtest/gtest.h>

#include <vector>

#include "core/LocalityController.h"
#include "hosts/headless/FakeAppServices.h"
#include "hosts/headless/MemoryLog.h"
#include "platform/Scene.h"

namespace zorvella {
namespace {

// One row of the decision table: the device language, the force flag and the expected choice.
struct LanguageCase {
  SystemLanguage language;
  bool forceEnglish;
  bool japanese;
};

class LocalityControllerTest : public ::testing::Test {
 protected:
  FakeAppServices app_;
  MemoryLog log_;
  // Declared last because it takes the addresses of the fake services above, which therefore
  // outlive it.
  Scene scene_{Services{&app_, nullptr, &log_, nullptr, nullptr}};
};

TEST_F(LocalityControllerTest, JapaneseOnlyOnAJapaneseDeviceThatIsNotForcedToEnglish) {
  const std::vector<LanguageCase> cases = {
      {SystemLanguage::Japanese, false, true}, {SystemLanguage::Japanese, true, false},
      {SystemLanguage::English, false, false}, {SystemLanguage::Chinese, false, false},
      {SystemLanguage::Korean, false, false},  {SystemLanguage::Unknown, false, false},
      {SystemLanguage::Other, false, false},
  };
  for (const LanguageCase& c : cases) {
    // Each case gets a new scene, because a controller makes its choice once and keeps it.
    Scene scene(Services{&app_, nullptr, &log_, nullptr, nullptr});
    app_.language = c.language;
    auto& controller =
        scene.root().AddChild("LocalityController").AddComponent<LocalityController>();
    // Has to be set before Awake(), which is when the flag is taken into account.
    controller.ForceEnglish = c.forceEnglish;
    scene.Awake();
    EXPECT_EQ(controller.SytemLang, c.language);
    EXPECT_EQ(controller.IsJapanese, c.japanese) << static_cast<int>(c.language);
  }
}

TEST_F(LocalityControllerTest, TheChoiceMadeAtCreationHoldsForTheRun) {
  app_.language = SystemLanguage::Japanese;
  auto& controller =
      scene_.root().AddChild("LocalityController").AddComponent<LocalityController>();
  scene_.Awake();
  app_.language = SystemLanguage::French;
  // One frame is enough for the recorded language to follow the device, while IsJapanese stays as
  // decided at Awake().
  scene_.Frame(FrameInput{}, 0.016f);
  EXPECT_EQ(controller.SytemLang, SystemLanguage::French);
  EXPECT_TRUE(controller.IsJapanese);
}

TEST_F(LocalityControllerTest, FindLooksOnTheObjectOfThatName) {
  EXPECT_EQ(LocalityController::Find(scene_), nullptr);
  // Having the component is not enough: under an object of another name it is not found.
  scene_.root().AddChild("Other").AddComponent<LocalityController>();
  EXPECT_EQ(LocalityController::Find(scene_), nullptr);
  // Placed two levels down to show that the search is not limited to the root's own children.
  auto& controller = scene_.root()
                         .AddChild("Windows")
                         .AddChild("LocalityController")
                         .AddComponent<LocalityController>();
  EXPECT_EQ(LocalityController::Find(scene_), &controller);
}

}  // namespace
}  // namespace zorvella
