/*
 * Gives each saved record type an XmlRecord specialisation: a fixed element name and a Fields
 * function that hands a visitor one name and one member at a time, in file order. Because Self is
 * deduced, the same list serves a const record and a mutable one, so writing and reading need no
 * separate lists that could drift apart. A record held inside another is reached through the
 * member that holds it. The specialisations must be visible before anything instantiates XmlRecord
 * for these types.
 */
#pragma once

#include "core/AnzanRecord.h"
#include "core/ApplicationData.h"
#include "core/ProgressRecord.h"
#include "platform/XmlCodec.h"

// How each record of the save files maps to its XML elements: the element names and their
// order are those of the files on disk, so a change here changes what every file holds.

namespace zorvella {

// No lesson number is among the fields, so a state is tied to its lesson only by its place in the
// list. Dropping or reordering entries would hand one lesson's progress to another.
template <>
struct XmlRecord<ApplicationData::LessonState> {
  static constexpr const char* kElement = "LessonState";
  template <class Self, class Visit>
  static void Fields(Self& s, Visit&& visit) {
    visit("enabled", s.enabled);
    visit("explainFinished", s.explainFinished);
    visit("practiceCnt", s.practiceCnt);
    visit("practiceFinished", s.practiceFinished);
    visit("lessonFinished", s.lessonFinished);
  }
};

template <>
struct XmlRecord<ApplicationData::Setting> {
  static constexpr const char* kElement = "Setting";
  template <class Self, class Visit>
  static void Fields(Self& s, Visit&& visit) {
    visit("scale", s.scale);
    visit("posi", s.posi);
    visit("colorInited", s.colorInited);
    visit("sorobanColor", s.sorobanColor);
  }
};

template <>
struct XmlRecord<ApplicationData::UserRate> {
  static constexpr const char* kElement = "UserRate";
  template <class Self, class Visit>
  static void Fields(Self& s, Visit&& visit) {
    visit("rated", s.rated);
    visit("ratereq", s.ratereq);
    visit("execcount", s.execcount);
  }
};

template <>
struct XmlRecord<ApplicationData::Preference> {
  static constexpr const char* kElement = "Preference";
  template <class Self, class Visit>
  static void Fields(Self& s, Visit&& visit) {
    visit("furigana", s.furigana);
    visit("sound", s.sound);
    visit("volume", s.volume);
    visit("answerLog", s.answerLog);
    // XML names are case-sensitive, so this all-lowercase spelling has to stay: `reducedMotion`
    // would be a different element.
    visit("reducedmotion", s.reducedmotion);
  }
};

// A row is saved as one value, so a change to what a line contains does not show in the element
// names.
template <>
struct XmlRecord<AnswerLogRow> {
  static constexpr const char* kElement = "AnswerLogRow";
  template <class Self, class Visit>
  static void Fields(Self& s, Visit&& visit) {
    visit("line", s.line);
  }
};

template <>
struct XmlRecord<AnswerLog> {
  static constexpr const char* kElement = "AnswerLog";
  template <class Self, class Visit>
  static void Fields(Self& s, Visit&& visit) {
    visit("rows", s.rows);
  }
};

template <>
struct XmlRecord<ApplicationData::TimeAttackResult> {
  static constexpr const char* kElement = "TimeAttackResult";
  template <class Self, class Visit>
  static void Fields(Self& s, Visit&& visit) {
    visit("name", s.name);
    visit("time", s.time);
    // The rank is stored although it follows from the times, so code that changes a time must
    // renew the rank as well.
    visit("rank", s.rank);
  }
};

template <>
struct XmlRecord<ApplicationData::TimeAttackRank> {
  static constexpr const char* kElement = "TimeAttackRank";
  template <class Self, class Visit>
  static void Fields(Self& s, Visit&& visit) {
    visit("ranking", s.ranking);
  }
};

// Unlike a lesson state, an entry carries its own `key`, so it can be recognised wherever it
// stands in a list.
template <>
struct XmlRecord<TechniqueProgress> {
  static constexpr const char* kElement = "TechniqueProgress";
  template <class Self, class Visit>
  static void Fields(Self& s, Visit&& visit) {
    visit("key", s.key);
    visit("known", s.known);
    visit("tried", s.tried);
    visit("right", s.right);
    visit("lastSeen", s.lastSeen);
    visit("shown", s.shown);
    visit("lastDay", s.lastDay);
  }
};

template <>
struct XmlRecord<DayProgress> {
  static constexpr const char* kElement = "DayProgress";
  template <class Self, class Visit>
  static void Fields(Self& s, Visit&& visit) {
    visit("day", s.day);
    visit("problems", s.problems);
    visit("right", s.right);
    visit("seconds", s.seconds);
    visit("best1", s.best1);
    visit("best2", s.best2);
    visit("best3", s.best3);
    visit("techniques", s.techniques);
  }
};

template <>
struct XmlRecord<TestRecord> {
  static constexpr const char* kElement = "TestRecord";
  template <class Self, class Visit>
  static void Fields(Self& s, Visit&& visit) {
    visit("lesson", s.lesson);
    visit("tried", s.tried);
    visit("passedDay", s.passedDay);
  }
};

template <>
struct XmlRecord<Progress> {
  static constexpr const char* kElement = "Progress";
  template <class Self, class Visit>
  static void Fields(Self& s, Visit&& visit) {
    visit("answers", s.answers);
    visit("mastery", s.mastery);
    visit("days", s.days);
    visit("tests", s.tests);
  }
};

template <>
struct XmlRecord<AnzanLevelRecord> {
  // The element name is this literal, not the type's name, so the type can be renamed without
  // touching the files while the literal cannot.
  static constexpr const char* kElement = "AnzanLevel";
  template <class Self, class Visit>
  static void Fields(Self& s, Visit&& visit) {
    visit("attempts", s.attempts);
    visit("best", s.best);
    visit("last", s.last);
  }
};

template <>
struct XmlRecord<AnzanRecord> {
  static constexpr const char* kElement = "Anzan";
  template <class Self, class Visit>
  static void Fields(Self& s, Visit&& visit) {
    visit("levels", s.levels);
    visit("pace", s.pace);
  }
};

// Wrapping the list gives it a type distinct from a plain vector of LessonState, which lets
// RepairRecord pick the overload with the different rule for opening the first lesson.
template <>
struct XmlRecord<ApplicationData::ProductLessons> {
  static constexpr const char* kElement = "ProductLessons";
  template <class Self, class Visit>
  static void Fields(Self& s, Visit&& visit) {
    visit("lessons", s.lessons);
  }
};

}  // namespace zorvella
