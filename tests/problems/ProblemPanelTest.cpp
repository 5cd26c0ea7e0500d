/*
 * Runs the problem panels in a headless host and checks what they show, store and hint. The
 * fixture builds a scene with a board, a language controller, one panel per lesson and the time
 * attack, then steps it once; the tests call Create and read back labels and fields. Expected
 * totals and hints are worked out again from the text on show, through GenerationRule,
 * ProblemRules and HintTexts, so no random problem has to be written down here. The last test
 * builds its own scene with a single panel.
 */
#include <gtest/gtest.h>

#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "abacus/Soroban.h"
#include "core/LocalityController.h"
#include "hosts/headless/AllocationCounter.h"  // counts the allocations of this whole program
#include "hosts/headless/HeadlessHost.h"
#include "platform/FadeGroup.h"
#include "platform/Random.h"
#include "platform/TextLabel.h"
#include "problems/GenerationRule.h"
#include "problems/HintTexts.h"
#include "problems/ProblemLessons.h"
#include "problems/ProblemRules.h"
#include "problems/TimeAtackProblem.h"
#include "scene/BoardBuilder.h"
#include "support/BoardDriver.h"

namespace zorvella {
namespace {

using LessonProblem::GenerationRule;
using LessonProblem::ProblemRules;

// Title labels start with this text, so a test can tell whether a panel wrote over it: English
// titles must replace it, Japanese titles must keep it.
constexpr const char* kSceneInstruction = "下の問題を計算しよう";

// A panel as a window carries it: its own group and its three labels.
template <class Problem>
Problem& AddPanel(SceneObject& parent, const std::string& name) {
  SceneObject& panel = parent.AddChild(name);
  panel.AddComponent<FadeGroup>();
  auto label = [&panel](const char* child) {
    SceneObject& object = panel.AddChild(child);
    object.AddComponent<TextLabel>().SetText(kSceneInstruction);
    return &object;
  };
  Problem& problem = panel.AddComponent<Problem>();
  problem.ProblemText = label("ProblemText");
  problem.AnswerText = label("AnswerText");
  // For a Problem without a TitleText member this statement is dropped at compile time, so its
  // panel gets no such child either.
  if constexpr (requires { problem.TitleText; }) problem.TitleText = label("TitleText");
  return problem;
}

// This panel has no FadeGroup and no AnswerText child, and its problem label starts without the
// scene's text. The specialization must stand above BuildPanels, because C++ forbids specializing
// a template after a use has already instantiated it.
template <>
ProblemLesson1& AddPanel<ProblemLesson1>(SceneObject& parent, const std::string& name) {
  SceneObject& panel = parent.AddChild(name);
  ProblemLesson1& problem = panel.AddComponent<ProblemLesson1>();
  problem.ProblemText = &panel.AddChild("ProblemText");
  problem.ProblemText->AddComponent<TextLabel>();
  problem.TitleText = &panel.AddChild("TitleText");
  problem.TitleText->AddComponent<TextLabel>().SetText(kSceneInstruction);
  return problem;
}

void BuildPanels(Scene& scene) {
  SceneObject& root = scene.root();
  root.AddChild("LocalityController").AddComponent<LocalityController>();
  BuildBoard(root);
  AddPanel<ProblemLesson1>(root, "Lesson1");
  AddPanel<ProblemLesson2>(root, "Lesson2");
  AddPanel<ProblemLesson3>(root, "Lesson3");
  AddPanel<ProblemLesson4>(root, "Lesson4");
  AddPanel<ProblemLesson5>(root, "Lesson5");
  AddPanel<ProblemLesson6>(root, "Lesson6");
  AddPanel<ProblemLesson7>(root, "Lesson7");
  AddPanel<TimeAtackProblem>(root, "TimeAttack");
}

HeadlessHost::Options InLanguage(SystemLanguage language) {
  HeadlessHost::Options options;
  options.language = language;
  return options;
}

// The values of a problem text, which must end every row with a line break.
std::vector<int32_t> ParseRows(const std::string& text) {
  EXPECT_FALSE(text.empty());
  EXPECT_EQ(text.back(), '\n');
  std::vector<int32_t> values;
  std::istringstream lines(text);
  // The final line break yields no extra empty row: 5, break, -3, break gives just 5 and -3.
  for (std::string line; std::getline(lines, line);) {
    // Printing the parsed number back exposes other spellings: "07" parses to 7 and prints as "7",
    // which differs.
    EXPECT_EQ(std::to_string(std::stoi(line)), line) << "a plain decimal, '-' only for negatives";
    values.push_back(std::stoi(line));
  }
  return values;
}

class ProblemPanels : public ::testing::Test {
 protected:
  // The language goes in as a host option, so it is fixed before the scene is built. Seeding comes
  // before the first step, so random draws from that step on start from the same state in every
  // test.
  explicit ProblemPanels(SystemLanguage language = SystemLanguage::English)
      : host_(BuildPanels, InLanguage(language)) {
    Random::InitState(3);
    host_.Step();
  }

  // The name must belong to a panel that carries Problem or a class derived from it; the row
  // lessons are fetched through their shared base, RowLessonProblem.
  template <class Problem>
  Problem& Panel(const char* name) {
    return *host_.Object(name).GetComponent<Problem>();
  }
  std::string Label(const std::string& path) { return host_.Text(path); }
  bool LocalityIsJapanese() { return LocalityController::Find(host_.scene())->IsJapanese; }
  void SetJapanese(bool japanese) {
    host_.Object("LocalityController").GetComponent<LocalityController>()->IsJapanese = japanese;
  }
  void ExpectCleanLog() {
    for (const LogEntry& entry : host_.log()) {
      EXPECT_LT(entry.level, LogLevel::Warning) << entry.message;
    }
  }

  HeadlessHost host_;
};

using Rows = std::vector<LessonProblem::Number>;
using Hints = std::vector<std::string>;
using LessonProblem::HintTexts;

struct RowLessonCase {
  const char* panel;
  GenerationRule rule;
  std::function<void(const Rows&, Hints&)> englishHints;
  int fewestHints;
  int mostHints;
};

const std::vector<RowLessonCase>& RowLessonCases() {
  const auto friends = [](HintTexts::Friend kind) {
    // The kind is captured by value, because this inner lambda is stored in the table and outlives
    // the call that made it.
    return [kind](const Rows& rows, Hints& hints) {
      HintTexts::AppendFriendHints(rows, kind, false, hints);
    };
  };
  static const std::vector<RowLessonCase> cases = {
      {"Lesson2", ProblemRules::Lesson2(),
       [](const Rows& rows, Hints& hints) { HintTexts::AppendBeadHints(rows, false, hints); }, 2,
       2},
      {"Lesson3", ProblemRules::Lesson3(), friends(HintTexts::Friend::Five), 1, 1},
      {"Lesson4", ProblemRules::Lesson4(), friends(HintTexts::Friend::Five), 1, 1},
      {"Lesson5", ProblemRules::Lesson5(), friends(HintTexts::Friend::Ten), 2, 2},
      {"Lesson6", ProblemRules::Lesson6(), friends(HintTexts::Friend::Ten), 2, 2},
      {"Lesson7", ProblemRules::Lesson7(),
       [](const Rows& rows, Hints& hints) { HintTexts::AppendNextColumnHints(rows, false, hints); },
       2, 4},
  };
  return cases;
}

// Each lesson shows its own generator's problem and hands out its own hints in turn, starting
// from the first for every new problem.
TEST_F(ProblemPanels, RowLessonsShowTheirGeneratorsProblem) {
  for (const RowLessonCase& c : RowLessonCases()) {
    SCOPED_TRACE(c.panel);
    auto& problem = Panel<RowLessonProblem>(c.panel);
    for (int i = 0; i < 20; ++i) {
      // A stale answer goes in first, so the zero label and zero AnswerValue below show that
      // Create clears it.
      problem.SetAnswer(12345);
      const std::string text = problem.Create();
      EXPECT_EQ(Label(std::string(c.panel) + "/ProblemText"), text);
      EXPECT_EQ(Label(std::string(c.panel) + "/AnswerText"), "0");
      const std::vector<int32_t> values = ParseRows(text);
      const auto rows = GenerationRule::PlaceRows(values, c.rule.maxdigit);
      ASSERT_TRUE(rows.has_value()) << text;
      EXPECT_TRUE(c.rule.Admits(*rows)) << text;
      // The last row's sumValue is the total once all rows are worked, which makes it the right
      // answer.
      EXPECT_EQ(problem.ExpectedAnswerValue, rows->back().sumValue);
      EXPECT_EQ(problem.AnswerValue, 0);

      Hints hints;
      c.englishHints(*rows, hints);
      EXPECT_GE(static_cast<int>(hints.size()), c.fewestHints) << text;
      EXPECT_LE(static_cast<int>(hints.size()), c.mostHints) << text;
      // Two full rounds and one more call show the wrap-around: two hints are expected in the
      // order 0, 1, 0, 1, 0. The odd call leaves a list of several hints part-way through, so the
      // next problem passes only if Create goes back to the first hint.
      for (size_t call = 0; call < 2 * hints.size() + 1; ++call) {
        EXPECT_EQ(problem.GetHint(), hints[call % hints.size()]) << "call " << call;
      }
    }
  }
  ExpectCleanLog();
}

TEST_F(ProblemPanels, ResultComparesTheStoredAnswer) {
  auto& problem = Panel<ProblemLesson5>("Lesson5");
  problem.Create();
  EXPECT_FALSE(problem.GetResult()) << "no lesson 5 problem totals 0";
  problem.SetAnswer(problem.ExpectedAnswerValue);
  EXPECT_TRUE(problem.GetResult());
  problem.SetAnswer(problem.ExpectedAnswerValue + 1);
  EXPECT_FALSE(problem.GetResult());

  // A total of 0 is right before any answer, as the board at rest reads 0.
  auto& lesson2 = Panel<ProblemLesson2>("Lesson2");
  bool sawZero = false;
  // Problems are random, so a zero total has to be waited for. The loop stops before another
  // Create can replace the one found, which leaves it current for the GetResult check.
  for (int i = 0; i < 2000 && !sawZero; ++i) {
    lesson2.Create();
    sawZero = lesson2.ExpectedAnswerValue == 0;
  }
  ASSERT_TRUE(sawZero);
  EXPECT_TRUE(lesson2.GetResult());
}

TEST_F(ProblemPanels, EnglishInstructionsReplaceTheScenesText) {
  EXPECT_FALSE(LocalityIsJapanese());
  // No Create has run yet, so the titles must already be in English after the fixture's single
  // step.
  EXPECT_EQ(Label("Lesson1/TitleText"), "Input a \nnumber below");
  for (const RowLessonCase& c : RowLessonCases()) {
    EXPECT_EQ(Label(std::string(c.panel) + "/TitleText"), "Calculate the following problem.")
        << c.panel;
  }
}

TEST_F(ProblemPanels, HintsFollowTheLanguageWhenTheProblemIsMade) {
  auto& problem = Panel<ProblemLesson3>("Lesson3");
  problem.Create();
  // The switch falls between Create and GetHint: the problem already made must still hint in
  // English, and only the next Create takes up Japanese.
  SetJapanese(true);
  const std::string english = problem.GetHint();
  EXPECT_EQ(english.rfind("When ", 0), 0u) << english;
  problem.Create();
  const std::string japanese = problem.GetHint();
  EXPECT_NE(japanese.find("友達"), std::string::npos) << japanese;
}

TEST_F(ProblemPanels, LessonOneAsksATwoDigitNumber) {
  auto& problem = Panel<ProblemLesson1>("Lesson1");
  std::vector<bool> asked(100, false);
  // Should the draws be even, 3000 of them give each of the 89 values about 34 turns, so a value
  // never asked points to a wrong range rather than bad luck.
  for (int i = 0; i < 3000; ++i) {
    const std::string text = problem.Create();
    const int value = std::stoi(text);
    // These bounds are asserted, not just expected, because the value is used as an index into
    // asked below.
    ASSERT_GE(value, 11);
    ASSERT_LE(value, 99);
    asked[value] = true;
    ASSERT_EQ(Label("Lesson1/ProblemText"), text);
    ASSERT_EQ(problem.ExpectedAnswerValue, value);
    ASSERT_EQ(problem.GetHint(), HintTexts::NumberHint(value, false));
  }
  for (int value = 11; value <= 99; ++value) EXPECT_TRUE(asked[value]) << value;
}

TEST_F(ProblemPanels, TimeAttackRowsHaveTheCategorysDigits) {
  auto& problem = Panel<TimeAtackProblem>("TimeAttack");
  for (const int digit : {1, 2, 3}) {
    SCOPED_TRACE(digit);
    for (int i = 0; i < 200; ++i) {
      problem.SetAnswer(7);
      problem.Create(digit);
      EXPECT_EQ(problem.AnswerValue, 0);
      EXPECT_EQ(Label("TimeAttack/AnswerText"), "0");
      const std::vector<int32_t> values = ParseRows(Label("TimeAttack/ProblemText"));
      // The category's digit serves as the column limit for placing the rows and also selects the
      // rule they must meet.
      const auto rows = GenerationRule::PlaceRows(values, digit);
      ASSERT_TRUE(rows.has_value());
      EXPECT_TRUE(ProblemRules::TimeAtack(digit).Admits(*rows));
      EXPECT_EQ(problem.ExpectedAnswerValue, rows->back().sumValue);
    }
  }
}

TEST_F(ProblemPanels, AnswerFollowsTheBoardWhileThePanelIsInteractable) {
  BoardDriver board(host_);
  for (const char* panel : {"Lesson2", "Lesson7", "TimeAttack"}) {
    SCOPED_TRACE(panel);
    const std::string answer = std::string(panel) + "/AnswerText";
    board.SetValue(407);
    host_.Step();
    EXPECT_EQ(Label(answer), "407");

    host_.Object(panel).GetComponent<FadeGroup>()->interactable = false;
    board.SetValue(52);
    host_.Step();
    EXPECT_EQ(Label(answer), "407") << "a panel that is not interactable keeps its answer";

    host_.Object(panel).GetComponent<FadeGroup>()->interactable = true;
    // The board has not changed since the panel was disabled, so 52 shows only if the panel takes
    // the board's current value rather than waiting for a new move.
    host_.Step();
    EXPECT_EQ(Label(answer), "52");
    host_.scene().Find("Soroban")->GetComponent<Soroban>()->ResetSoroban();
    host_.Step();
    EXPECT_EQ(Label(answer), "0");
  }
  ExpectCleanLog();
}

TEST_F(ProblemPanels, AnswerReadOutAllocatesNothingOnceTheLabelHasGrown) {
  BoardDriver(host_).SetValue(9876);
  Component* panels[] = {&Panel<ProblemLesson6>("Lesson6"), &Panel<TimeAtackProblem>("TimeAttack")};
  for (Component* panel : panels) panel->Update(1.0f / 60);  // the labels grow to four digits
  const long long before = AllocationCount();
  // Update is called directly instead of stepping the host, because the counter covers the whole
  // program and the rest of the scene's work would be counted too.
  for (int frame = 0; frame < 100; ++frame) {
    for (Component* panel : panels) panel->Update(1.0f / 60);
  }
  EXPECT_EQ(AllocationCount() - before, 0);
  // Confirms that the measured updates had a real four-digit value on show, not an idle label.
  EXPECT_EQ(Label("Lesson6/AnswerText"), "9876");
}

// Passes the language to the base constructor, so the scene is Japanese from its first step,
// unlike a switch through SetJapanese.
class JapaneseProblemPanels : public ProblemPanels {
 protected:
  JapaneseProblemPanels() : ProblemPanels(SystemLanguage::Japanese) {}
};

TEST_F(JapaneseProblemPanels, KeepTheScenesInstructionsAndHintInJapanese) {
  ASSERT_TRUE(LocalityIsJapanese());
  for (const char* panel : {"Lesson1", "Lesson2", "Lesson5", "Lesson7"}) {
    EXPECT_EQ(Label(std::string(panel) + "/TitleText"), kSceneInstruction) << panel;
  }
  auto& problem = Panel<ProblemLesson2>("Lesson2");
  problem.Create();
  const std::string hint = problem.GetHint();
  EXPECT_TRUE(hint.find("ときは") != std::string::npos) << hint;
  ExpectCleanLog();
}

void BuildWithoutLocalityOrBoard(Scene& scene) {
  AddPanel<ProblemLesson4>(scene.root(), "Lesson4");
}

TEST(ProblemPanelsAlone, GoOnInEnglishWithoutLocalityOrBoard) {
  HeadlessHost host(BuildWithoutLocalityOrBoard);
  host.Step();
  auto& problem = *host.Object("Lesson4").GetComponent<ProblemLesson4>();
  const std::string text = problem.Create();
  EXPECT_FALSE(text.empty());
  EXPECT_EQ(problem.GetHint().rfind("When ", 0), 0u);
  // A second Create and three more steps give the panel repeated chances to miss the controller
  // and the board, so the count below would exceed two if each miss were logged.
  problem.Create();
  host.Step(3);
  EXPECT_EQ(host.Text("Lesson4/AnswerText"), "0");
  EXPECT_TRUE(host.memoryLog().Contains("LocalityController"));
  EXPECT_TRUE(host.memoryLog().Contains("Soroban"));
  EXPECT_EQ(host.memoryLog().CountAtLeast(LogLevel::Warning), 2) << "each logged once";
}

}  // namespace
}  // namespace zorvella
