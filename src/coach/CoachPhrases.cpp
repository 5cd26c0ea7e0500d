#include "coach/CoachPhrases.h"

namespace zorvella::coach {
namespace {

std::string N(int n) { return std::to_string(n); }

// The Japanese phrases break where a teacher pauses, so a narrow note never breaks a word.
std::string Japanese(const CoachStep& step) {
  const std::string d = N(step.digit);
  const std::string f = N(step.Friend());
  switch (step.kind) {
    case StepKind::Put:
      return d + "を入れる";
    case StepKind::Take:
      return d + "をはらう";
    case StepKind::FiveIn:
      return "5を\u200b入れて、\n" + f + "をはらう";
    case StepKind::FiveOut:
      return f + "を入れて、\n5を\u200bはらう";
    case StepKind::TenIn:
      return f + "をはらって、\nとなりに\u200b1を\u200b入れる";
    case StepKind::TenOut:
      return "となりの\u200b1を\nはらって、\n" + f + "を入れる";
  }
  return {};
}

std::string English(const CoachStep& step) {
  const std::string d = N(step.digit);
  const std::string f = N(step.Friend());
  switch (step.kind) {
    case StepKind::Put:
      return "Put in " + d + ".";
    case StepKind::Take:
      return "Take away " + d + ".";
    case StepKind::FiveIn:
      return "Put in 5, take away " + f + ".";
    case StepKind::FiveOut:
      return "Put in " + f + ", take away 5.";
    case StepKind::TenIn:
      return "Take away " + f + ", put 1 in the next rod.";
    case StepKind::TenOut:
      return "Take 1 from the next rod, put in " + f + ".";
  }
  return {};
}

}  // namespace

std::string CoachPhrases::Step(const CoachStep& step, bool japanese) {
  return japanese ? Japanese(step) : English(step);
}

const char* CoachPhrases::Undo(bool japanese) {
  return japanese ? "ひかる\u200bたまを、もとにもどそう" : "Move the glowing beads back.";
}

const char* CoachPhrases::Answer(bool japanese) {
  return japanese ? "できたね！\u200b「こたえる」を\u200bおそう" : "Done! Tap Answer.";
}

const char* CoachPhrases::AnswerAfterHint(bool japanese) {
  return japanese ? "できたね！\u200bヒントを\u200bとじて、\u200b「こたえる」を\u200bおそう"
                  : "Done! Close the hint, then tap Answer.";
}

}  // namespace zorvella::coach
