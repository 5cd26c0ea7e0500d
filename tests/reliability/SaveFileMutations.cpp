/*
 * Makes realistic save files by driving the real store over a disk in memory, then damages the
 * text of a save file in one randomly drawn way. Mutate draws the kind of damage and hands the
 * text to a helper, which takes its own copy and returns the changed one, so the caller's text
 * stays intact. The helpers find their places by plain searches for brackets and quoted words, not
 * with an XML parser. Every random choice is drawn from the caller's generator, so with one
 * standard library the same seed and text give the same damage.
 */
#include "SaveFileMutations.h"

#include <functional>
#include <string_view>
#include <utility>

#include "MemoryFileSystem.h"
#include "core/ApplicationData.h"
#include "hosts/headless/FakeAppServices.h"
#include "hosts/headless/MemoryLog.h"
#include "platform/Services.h"

namespace zorvella {
namespace {

using Random = std::mt19937;

// An index from 0 to count - 1. The count must be at least 1: with 0 the subtraction wraps to the
// largest size_t and the result is no index at all. Callers that pick an insertion point pass size
// + 1, so that the end of the text can be drawn too.
size_t Below(Random& random, size_t count) {
  return std::uniform_int_distribution<size_t>(0, count - 1)(random);
}

template <class T, size_t N>
const T& OneOf(Random& random, const T (&choices)[N]) {
  return choices[Below(random, N)];
}

std::string Repeated(std::string_view piece, size_t times) {
  std::string text;
  text.reserve(piece.size() * times);
  for (size_t i = 0; i < times; ++i) text += piece;
  return text;
}

// Where the root element's start tag ends, just inside the root.
size_t InsideRoot(const std::string& text) {
  // Skips the declaration, comments and a document type, whose second character is a question or
  // exclamation mark. With a 7-character declaration followed directly by a root named R, the
  // root's bracket is at 7, its end at 9, and the result is 10. Without a complete start tag the
  // result is 0, still a valid place to insert.
  size_t at = text.find('<');
  while (at != std::string::npos && (text[at + 1] == '?' || text[at + 1] == '!')) {
    at = text.find('<', at + 1);
  }
  const size_t end = at == std::string::npos ? std::string::npos : text.find('>', at);
  return end == std::string::npos ? 0 : end + 1;
}

// Where the root element starts: where a document type would go.
size_t BeforeRoot(const std::string& text) {
  // The place right after the declaration, ahead of any line break that follows it, or 0 when
  // there is no declaration.
  const size_t declaration = text.find("?>");
  return declaration == std::string::npos ? 0 : declaration + 2;
}

// The [start, end) of each value that is all digits, signs, points and letters of numbers.
std::vector<std::pair<size_t, size_t>> NumberValues(const std::string& text) {
  std::vector<std::pair<size_t, size_t>> values;
  for (size_t at = text.find('>'); at != std::string::npos; at = text.find('>', at + 1)) {
    const size_t end = text.find('<', at);
    // Adjacent tags enclose an empty string, which would pass the character test below and be
    // listed as a number.
    if (end == std::string::npos || end == at + 1) continue;
    const std::string_view value(text.data() + at + 1, end - at - 1);
    // Tests characters only, not whether they form a number: "1-2" passes. A line break or blank
    // fails, so the indentation between elements is not listed.
    if (value.find_first_not_of("-+.0123456789e") == std::string_view::npos) {
      values.emplace_back(at + 1, end);
    }
  }
  return values;
}

// The name of each element that holds other elements or a value, by the start of its start tag.
std::vector<std::pair<size_t, std::string>> StartTags(const std::string& text) {
  std::vector<std::pair<size_t, std::string>> tags;
  for (size_t at = text.find('<'); at != std::string::npos; at = text.find('<', at + 1)) {
    const char next = at + 1 < text.size() ? text[at + 1] : '\0';
    if (next == '/' || next == '?' || next == '!') continue;
    const size_t end = text.find_first_of(" />", at + 1);
    // A name ended by a space or slash is passed over, so elements with attributes and
    // self-closing ones are not listed, and the first entry is the root only if the root has no
    // attributes.
    if (end == std::string::npos || text[end] != '>') continue;
    tags.emplace_back(at, text.substr(at + 1, end - at - 1));
  }
  return tags;
}

std::string Flip(std::string text, Random& random) {
  // One to three single-bit flips, drawn independently: two that hit the same bit cancel out.
  const size_t flips = 1 + Below(random, 3);
  for (size_t i = 0; i < flips && !text.empty(); ++i) {
    text[Below(random, text.size())] ^= static_cast<char>(1 << Below(random, 8));
  }
  return text;
}

std::string Garbage(std::string text, Random& random) {
  std::string garbage;
  const size_t length = 1 + Below(random, 16);
  for (size_t i = 0; i < length; ++i) garbage += static_cast<char>(Below(random, 256));
  text.insert(Below(random, text.size() + 1), garbage);
  return text;
}

// Nesting far past any record's depth, plainly or hidden in each kind of markup.
std::string Nesting(std::string text, Random& random) {
  static const size_t kDepths[] = {65, 1000, 5000};
  const size_t depth = OneOf(random, kDepths);
  const std::string open = Repeated("<a>", depth);
  const std::string close = Repeated("</a>", depth);
  const std::string plain = open + close;
  // The end tags placed in an instruction, comment, CDATA section or attribute close nothing. A
  // depth count that took them at face value would, at 65, sink to -65 and be brought back only to
  // 0 by the 65 real start tags after them.
  const std::string constructs[] = {
      plain,
      open,
      "<?x " + close + "?>" + plain,
      "<!-- " + close + " -->" + plain,
      "<![CDATA[" + close + "]]>" + plain,
      "<b c=\"" + close + "\"/>" + plain,
      Repeated("<a x='1'/>", depth) + plain,
  };
  // One choice more than the list holds stands for the document type, which has to precede the
  // root. The nest that follows it then also comes ahead of the file's own root.
  const size_t construct = Below(random, std::size(constructs) + 1);
  if (construct == std::size(constructs)) {
    text.insert(BeforeRoot(text), "<!DOCTYPE x [" + close + "]>" + plain);
  } else {
    text.insert(InsideRoot(text), constructs[construct]);
  }
  return text;
}

std::string Number(std::string text, Random& random, bool notANumber) {
  // The first three are the ends of a 32-bit int and one past its top; the twenty nines overflow
  // 64 bits too. 1e38 still fits a float, whose largest value is about 3.4e38.
  static const char* const kNumbers[] = {
      "-2147483648", "2147483647", "2147483648", "-1", "0",  "99999999999999999999",
      "-99999",      "1e38",       "6",          "15", "+7", " 7 ",
      "0x10",        "5.5"};
  // Besides the words, values a float can't hold: 1e39 is too large, and 1e-46 lies below the
  // smallest float above zero, about 1.4e-45.
  static const char* const kNotNumbers[] = {"NaN",  "INF",   "-INF",  "nan", "inf",
                                            "1e39", "-1e39", "1e-46", "-0"};
  const auto values = NumberValues(text);
  if (values.empty()) return text;
  const auto [start, end] = values[Below(random, values.size())];
  text.replace(start, end - start,
               notANumber ? OneOf(random, kNotNumbers) : OneOf(random, kNumbers));
  return text;
}

std::string InvalidUtf8(std::string text, Random& random) {
  static const char* const kSequences[] = {
      "\xFF", "\xC0\xAF",     "\xED\xA0\x80", "\xE3\x81", "\xF4\x90\x80\x80",
      "\x80", "\xEF\xBF\xBE", "\x01"};
  // Inside a name half the time, anywhere otherwise.
  const auto tags = StartTags(text);
  // The tag's position is that of its bracket, so 2 further is just behind the name's first
  // letter. Only the start tag is touched, so it no longer matches its end tag.
  const size_t at = !tags.empty() && Below(random, 2) == 0
                        ? tags[Below(random, tags.size())].first + 2
                        : Below(random, text.size() + 1);
  text.insert(at, OneOf(random, kSequences));
  return text;
}

std::string ByteOrderMark(std::string text, Random& random) {
  static const char* const kMark = "\xEF\xBB\xBF";
  switch (Below(random, 4)) {
    case 0:
      return kMark + text;
    case 1:
      return std::string(kMark) + kMark + text;
    case 2:
      return "\xFF\xFE" + text;
    // Without a declaration this place is the start of the text, and the result equals that of
    // case 0.
    default:
      text.insert(BeforeRoot(text), kMark);
      return text;
  }
}

std::string Encoding(std::string text, Random& random) {
  static const char* const kEncodings[] = {"ISO-8859-1", "UTF-16", "us-ascii", "Shift_JIS",
                                           "UTF8",       "Utf-8",  "utf-8 ",   ""};
  const size_t at = text.find("utf-8");
  if (at == std::string::npos) return text;
  // Only the label changes; the bytes after it stay as they were encoded. A text without the
  // lower-case label comes back unchanged.
  text.replace(at, 5, OneOf(random, kEncodings));
  return text;
}

std::string Entity(std::string text, Random& random, const std::string& externalFile) {
  const auto values = NumberValues(text);
  const std::string root = StartTags(text).empty() ? "x" : StartTags(text).front().second;
  // The last one grows by nesting: e is ten b, each b is ten a, and each a is ten letters, so one
  // reference to e expands to 1000 characters.
  const std::string declarations[] = {
      "<!ENTITY e \"7\">",
      "<!ENTITY e SYSTEM \"file://" + externalFile + "\">",
      "<!ENTITY e SYSTEM \"" + externalFile + "\">",
      "<!ENTITY % p SYSTEM \"file://" + externalFile + "\"> %p;",
      "<!ENTITY a \"aaaaaaaaaa\"><!ENTITY b \"&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;\">"
      "<!ENTITY e \"&b;&b;&b;&b;&b;&b;&b;&b;&b;&b;\">",
  };
  static const char* const kReferences[] = {"&e;",    "&nosuch;", "&#0;",     "&#55;",
                                            "&#x37;", "&amp;",    "&#xD800;", "&e"};
  // The one choice past the declarations adds no document type and keeps the reference drawn
  // below; with a declaration the reference is always to e.
  const size_t choice = Below(random, std::size(declarations) + 1);
  std::string reference = OneOf(random, kReferences);
  if (choice < std::size(declarations)) {
    text.insert(BeforeRoot(text), "<!DOCTYPE " + root + " [" + declarations[choice] + "]>");
    reference = "&e;";
  }
  if (values.empty()) {
    text.insert(InsideRoot(text), reference);
  } else {
    const auto [start, end] = values[Below(random, values.size())];
    text.replace(start, end - start, reference);
  }
  return text;
}

// Renames an element in both its tags, repeats one, or removes one: damage that leaves XML.
std::string Element(std::string text, Random& random) {
  auto tags = StartTags(text);
  if (tags.size() < 2) return text;
  // Leaves out the first listed tag, hence the need for two; a draw among size - 1 entries would
  // otherwise have nothing to choose from.
  const auto [start, name] = tags[1 + Below(random, tags.size() - 1)];
  const std::string close = "</" + name + ">";
  const size_t closeAt = text.find(close, start);
  const bool empty = text.compare(start + 1 + name.size(), 2, "/>") == 0;
  const size_t end = empty ? start + name.size() + 3
                           : (closeAt == std::string::npos ? start : closeAt + close.size());
  switch (Below(random, 3)) {
    case 0: {
      std::string renamed = name;
      // Flips the lowest bit of one character, so "d" becomes "e". The length stays the same,
      // which keeps both tag positions valid through the two replacements.
      renamed[Below(random, renamed.size())] ^= 1;
      if (!empty && closeAt != std::string::npos) text.replace(closeAt + 2, name.size(), renamed);
      text.replace(start + 1, name.size(), renamed);
      return text;
    }
    case 1:
      return text.insert(end, text.substr(start, end - start));
    default:
      return text.erase(start, end - start);
  }
}

}  // namespace

std::map<std::string, std::string> RealisticSaveFiles() {
  // The services are declared ahead of the store, which is handed pointers to them, so they are
  // destroyed after it.
  FakeAppServices app;
  app.dataFolder = "/data";
  MemoryFileSystem files;
  MemoryLog log;
  ApplicationData store;
  store.Load(Services{&app, &files, &log, nullptr, nullptr});
  for (int lesson = 0; lesson < 3; ++lesson) {
    store.SetExplainFinished(lesson);
    for (int run = 0; run < 5; ++run) store.IncLessonPracticeCnt(lesson);
    store.SetTestFinished(lesson);
  }
  store.SetExplainFinished(3);
  store.IncLessonPracticeCnt(3);
  store.IncLessonPracticeCnt(3);
  store.AddRanking(0, "そろばん", 3456);
  // The ampersand and angle brackets can't stand as they are in XML text, so this name makes the
  // store's escaping part of the sample.
  store.AddRanking(0, "Ken & <Mio>", 4100);
  store.AddRanking(1, "Rin", 9050);
  store.SetSorobanParam(-30, 7, Color{0.25f, 0.5f, 0.125f, 1.0f});
  store.IncExecCnt();
  store.IncExecCnt();
  store.SetRated();
  // The totals agree with each other: 25 and 15 over the two days make the 40 answers, as do 30
  // and 10 over the two techniques.
  Progress progress;
  progress.answers = 40;
  progress.mastery = {{"direct", 0.875f, 30, 28, 40}, {"five+4", 0.25f, 10, 4, 39}};
  progress.days = {{20440, 25, 20, 600, 0, 0, 0, "direct 25 20,five+4 5 1"},
                   {20442, 15, 12, 420, 4520, 0, 0, "direct 5 4,five+4 5 3"}};
  store.SetProgress(progress);
  store.AddAnzanResult(0, 90);
  store.AddAnzanResult(1, 60);
  store.AddExamSitting({"league", 10, {{120}, {90}}, 611, 20440, false});
  std::map<std::string, std::string> byName;
  // Cuts the folder off each path, so the keys are the part that a caller appends to its own data
  // folder.
  for (const auto& [path, text] : files.files()) byName[path.substr(app.dataFolder.size())] = text;
  return byName;
}

// Of 13 equal draws, byte flips and element damage get two each and the other kinds one. The label
// names the kind drawn and doesn't promise a difference: number damage, for one, returns a text
// without numbers as it was.
Mutation Mutate(const std::string& text, Random& random, const std::string& externalFile) {
  switch (Below(random, 13)) {
    case 0:
    case 1:
      return {"byte flip", Flip(text, random)};
    case 2:
      // The length kept is at most one less than the whole, so a text that isn't empty loses at
      // least its last byte and may lose everything.
      return {"truncation", text.substr(0, Below(random, text.size()))};
    case 3:
      return {"garbage", Garbage(text, random)};
    case 4:
      return {"nesting", Nesting(text, random)};
    case 5:
      return {"number", Number(text, random, false)};
    case 6:
      return {"NaN or INF", Number(text, random, true)};
    case 7:
      return {"invalid UTF-8", InvalidUtf8(text, random)};
    case 8:
      return {"byte order mark", ByteOrderMark(text, random)};
    case 9:
      return {"encoding", Encoding(text, random)};
    case 10:
      return {"entity", Entity(text, random, externalFile)};
    default:
      return {"element", Element(text, random)};
  }
}

}  // namespace zorvella
