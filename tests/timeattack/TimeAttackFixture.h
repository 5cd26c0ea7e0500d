#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>

#include "core/ApplicationData.h"
#include "hosts/headless/HeadlessHost.h"
#include "problems/TimeAtackProblem.h"
#include "support/BoardDriver.h"
#include "support/WindowsScene.h"
#include "timeattack/TimeAtack.h"
#include "timeattack/TimeAttackResult.h"
#include "timeattack/TimeAttackWindow.h"

namespace zorvella {

// The time attack and the settings on the real board, driven through the headless host.
class TimeAttackFixture : public ::testing::Test {
 protected:
  static constexpr const char* kRun = "TimeAttackWindow/Run";
  static constexpr const char* kResult = "TimeAttackWindow/Run/Result";

  void SetUp() override { Start(SystemLanguage::English); }

  void Start(SystemLanguage language, RuntimePlatform platform = RuntimePlatform::Other,
             HeadlessHost::SceneBuilder builder = BuildTimeAttackAndSettingsScene) {
    HeadlessHost::Options options;
    options.language = language;
    options.platform = platform;
    host = std::make_unique<HeadlessHost>(std::move(builder), options);
    host->Step();
  }

  template <class T>
  T& Behaviour(const std::string& path) {
    T* found = host->Object(path).GetComponent<T>();
    if (found == nullptr) throw std::logic_error(path + " carries no such behaviour");
    return *found;
  }

  TimeAtack& run() { return Behaviour<TimeAtack>(kRun); }
  TimeAttackResult& result() { return Behaviour<TimeAttackResult>(kResult); }
  ApplicationData& store() { return Behaviour<ApplicationData>("AppData"); }
  TimeAtackProblem& problem(int i) {
    return Behaviour<TimeAtackProblem>(std::string(kRun) + "/Problem" + std::to_string(i));
  }

  // Opens the container and waits for its menu: from the title's button in the application,
  // directly in the smaller scene.
  void OpenTimeAttack() {
    if (host->scene().root().Find("Title") != nullptr) {
      host->Tap("Title/TimeAttackButton");
    } else {
      Behaviour<TimeAttackWindow>("TimeAttackWindow").EnableWindow();
    }
    host->Step(30);
  }

  // Starts a run of `category` from the menu and steps past the countdown.
  void StartRun(int category) {
    OpenTimeAttack();
    host->Tap("TimeAttackWindow/Menu/StartButton");
    host->Step();
    host->Tap("TimeAttackWindow/DigitSelect/Category" + std::to_string(category));
    host->Tap("TimeAttackWindow/DigitSelect/StartButton");
    host->Step(200);
    ASSERT_EQ(run().NowProblem(), 0);
  }

  // Answers the problem on screen by setting `value` on the board and tapping Answer.
  void Answer(int32_t value) {
    BoardDriver board(*host);
    board.SetValue(value);
    host->Tap(std::string(kRun) + "/AnswerButton");
    host->Step();
  }

  void AnswerAll(int wrongIndex = -1) {
    for (int i = 0; i < static_cast<int>(run().Problems.size()); ++i) {
      const int32_t expected = problem(i).ExpectedAnswerValue;
      Answer(i == wrongIndex ? expected + 1 : expected);
    }
  }

  std::string Text(const std::string& path) { return host->Text(path); }
  bool Shown(const std::string& path) { return host->IsShown(path); }
  std::string ResultPath(const std::string& child) { return std::string(kResult) + "/" + child; }

  void ExpectCleanLog() {
    for (const LogEntry& entry : host->log()) {
      EXPECT_EQ(entry.level, LogLevel::Info) << entry.message;
    }
  }

  std::unique_ptr<HeadlessHost> host;
};

}  // namespace zorvella
