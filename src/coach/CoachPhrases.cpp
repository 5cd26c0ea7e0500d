/*
 * Builds the coach's sentences from a step's digit and its friend, the number that completes the
 * digit to 5 or to 10. The move's role is looked at first: a part with work of its own gets a
 * sentence for that part, and the rest fall back to the sentence for the whole step. Japanese and
 * English keep parallel functions, so a new kind or part needs a case in both.
 */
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
      // For 7 the friend is 3: taking away 3 and carrying 1 adds 10 - 3 = 7.
      return f + "をはらって、\nとなりに\u200b1を\u200b入れる";
    case StepKind::TenOut:
      return "となりの\u200b1を\u200bはらって、\n" + f + "を入れる";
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

// The part of a 10's friend the lit move makes, said inside its step: what the part does,
// then its own moves.
std::string JapanesePart(const CoachStep& step, MoveRole role) {
  const bool adding = step.kind == StepKind::TenIn;
  const std::string f = N(step.Friend());
  const std::string rod = role.reach > 1 ? "そのとなり" : "となり";
  switch (role.part) {
    case MovePart::FriendByFive:
      // The friend is itself made through the 5: 6 + 7 takes away 3 as +2 and -5, so the rod goes
      // 6, 8, 3.
      return adding ? f + "をはらう：\n" + N(5 - step.Friend()) + "を入れて、\u200b5を\u200bはらう"
                    : f + "を入れる：\n5を\u200b入れて、" + N(5 - step.Friend()) + "をはらう";
    case MovePart::CarryByFive:
      return adding ? rod + "に1を\u200b入れる：\n5を\u200b入れて、\u200b4を\u200bはらう"
                    : rod + "の1を\u200bはらう：\n4を\u200b入れて、\u200b5を\u200bはらう";
    case MovePart::PassNine:
      // In 95 + 7 the tens stand at 9, so they clear and the 1 lands on the hundreds, giving 102.
      return "となりが\u200b9なので、\u200b9を\u200bはらって、\nそのとなりに\u200b1を\u200b入れる";
    case MovePart::PassZero:
      return "となりが\u200b0なので、\u200bそのとなりの\n1を\u200bはらって、\u200b9を\u200b入れる";
    case MovePart::Digit:
    case MovePart::Carry:
      break;
  }
  return Japanese(step);
}

std::string EnglishPart(const CoachStep& step, MoveRole role) {
  const bool adding = step.kind == StepKind::TenIn;
  const std::string f = N(step.Friend());
  // Passing a 9 takes the carry beyond the next rod: in 495 + 7 the tens clear and the 4 in the
  // hundreds takes the carry as +5 and -4.
  const std::string rod = role.reach > 1 ? "the rod after" : "the next rod";
  switch (role.part) {
    case MovePart::FriendByFive:
      return adding ? "Take away " + f + ": put in " + N(5 - step.Friend()) + ", take away 5."
                    : "Put in " + f + ": put in 5, take away " + N(5 - step.Friend()) + ".";
    case MovePart::CarryByFive:
      return adding ? "Put 1 in " + rod + ": put in 5, take away 4."
                    : "Take 1 from " + rod + ": put in 4, take away 5.";
    case MovePart::PassNine:
      return "The next rod is 9: take away 9, put 1 in the rod after.";
    // In 102 - 7 the tens are 0, so 1 leaves the hundreds and 9 goes into the tens, together -10.
    case MovePart::PassZero:
      return "The next rod is 0: take 1 from the rod after, put in 9.";
    case MovePart::Digit:
    case MovePart::Carry:
      break;
  }
  return English(step);
}

}  // namespace

std::string CoachPhrases::Step(const CoachStep& step, MoveRole role, bool japanese) {
  return japanese ? JapanesePart(step, role) : EnglishPart(step, role);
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
