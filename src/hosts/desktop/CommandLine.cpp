/*
 * Reads the arguments in one pass, filling the options and stopping at the first error, then
 * checks the combinations that no single argument can settle. Numbers go through strict parsers
 * that accept the whole text or nothing, and an exam's body and level are checked against the
 * table of exam formats while parsing. Problems come back as a message in the result, so a caller
 * has to look at ok() before it acts on the options.
 */
#include "hosts/desktop/CommandLine.h"

#include <charconv>
#include <string_view>

#include "BuildCommit.h"
#include "problems/ExamFormat.h"

namespace zorvella {
namespace {

// The --frames error message in ParseCommandLine spells this limit out, so the two have to change
// together.
constexpr int kMaxFrames = 100'000'000;

// The whole text must be a number: "60x" stops before the x and fails, as does "+60", since
// from_chars takes no plus sign. A refused "0" is still written to `frames`, so the caller must
// heed the result.
bool ParseFrameCount(std::string_view text, int& frames) {
  const char* end = text.data() + text.size();
  const auto [last, error] = std::from_chars(text.data(), end, frames);
  return error == std::errc() && last == end && frames > 0 && frames <= kMaxFrames;
}

// Sets no range beyond that of the type: a negative seed fails because its type is unsigned, while
// a negative level parses and is left to CheckExamLevel.
template <typename Number>
bool ParseNumber(std::string_view text, Number& number) {
  const char* end = text.data() + text.size();
  const auto [last, error] = std::from_chars(text.data(), end, number);
  return error == std::errc() && last == end;
}

// The body and level of an --export-exam: a body the table knows and a level it sets.
std::string CheckExamLevel(const ExamExport& exam) {
  exams::ExamBody body{};
  if (!exams::ParseBodyKey(exam.body, body)) {
    return "--export-exam takes the body federation, league or mental, not '" + exam.body + "'";
  }
  if (exams::FindExamFormat(body, exam.level) == nullptr) {
    // Gathers the body's levels just for the message, in table order; levels 10 and 9 would read
    // "10, 9".
    std::string levels;
    for (const exams::ExamFormat& format : exams::ExamFormats()) {
      if (format.body == body)
        levels += (levels.empty() ? "" : ", ") + std::to_string(format.level);
    }
    return "--export-exam: " + exam.body + " sets no level " + std::to_string(exam.level) +
           " (its levels: " + levels + ")";
  }
  return {};
}

}  // namespace

// Written by hand apart from the parser: a new option needs a branch in ParseCommandLine and a
// line here.
const char* UsageText() {
  return "Usage: zorvella [options]\n"
         "\n"
         "  --data-dir DIR        keep the save files in DIR (default: $XDG_DATA_HOME/zorvella)\n"
         "  --lang ja|en          show the texts in Japanese or English, whatever the locale\n"
         "  --headless            run without a window (needs --frames or --automate)\n"
         "  --frames N            with --headless: step N frames of 1/60 s, then exit\n"
         "  --screenshot FILE     with --headless: save the last frame as a 720x1280 PNG\n"
         "  --automate            with --headless: read one command a line on standard input\n"
         "                        (screen, tap TEXT, tap X Y, drag X1 Y1 X2 Y2 S, board N,\n"
         "                        type TEXT, wait S, shot FILE.png, restart, quit) and answer\n"
         "                        each with one JSON line on standard output\n"
         "  --log-board           log the abacus value whenever it changes, each new size of\n"
         "                        the frames presented, and each touch's press, moves and lift\n"
         "  --frame-stats         log frame times once a second\n"
         "  --export-lessons DIR  write every lesson's explanation as an HTML page into DIR\n"
         "  --export-progress FILE.html\n"
         "                        write the learner's progress as a printable HTML page\n"
         "  --export-exam BODY LEVEL FILE.html\n"
         "                        write a mock grade exam paper with its answer sheet as a\n"
         "                        printable page (BODY: federation, league or mental; LEVEL:\n"
         "                        the 級, as 10)\n"
         "  --seed N              with --export-exam: draw paper N (the same N, the same paper)\n"
         "  --help                show this text\n"
         "  --version             show the version and the commit it was built from\n";
}

// Both macros must be string literals, since they are joined to the text around them at compile
// time.
const char* VersionText() { return "zorvella " ZORVELLA_VERSION " (commit " ZORVELLA_COMMIT ")\n"; }

CommandLine ParseCommandLine(std::span<const char* const> arguments) {
  CommandLine result;
  DesktopOptions& options = result.options;
  // Notes that --frames appeared at all, for the checks on combinations after the loop.
  bool framesGiven = false;
  for (size_t i = 0; i < arguments.size() && result.ok(); ++i) {
    const std::string_view argument = arguments[i];
    // Options that take a value read the next argument.
    const auto value = [&](std::string& out) {
      // An empty argument counts as missing, so an unset shell variable in quotes is reported
      // instead of being stored as "not given".
      if (i + 1 >= arguments.size() || std::string_view(arguments[i + 1]).empty()) {
        result.error = std::string(argument) + " needs a value";
        return false;
      }
      // Moves the loop's own index on, so the value is not read again as an option. It is taken
      // whatever it looks like, even with a leading dash.
      out = arguments[++i];
      return true;
    };
    if (argument == "--data-dir") {
      value(options.dataDir);
    } else if (argument == "--export-lessons") {
      value(options.exportLessons);
    } else if (argument == "--export-progress") {
      value(options.exportProgress);
    } else if (argument == "--export-exam") {
      ExamExport exam;
      std::string level;
      // Takes body, level and file in that order; the chain stops at the first one missing, and
      // the error value() has set then ends the loop.
      if (value(exam.body) && value(level) && value(exam.file)) {
        if (!ParseNumber(std::string_view(level), exam.level)) {
          result.error = "--export-exam needs a level as a whole number, not '" + level + "'";
        } else {
          result.error = CheckExamLevel(exam);
        }
        options.exportExam = exam;
      }
    } else if (argument == "--seed") {
      std::string text;
      uint64_t seed = 0;
      if (value(text)) {
        if (!ParseNumber(std::string_view(text), seed)) {
          result.error = "--seed needs a whole number from 0, not '" + text + "'";
        }
        options.seed = seed;
      }
    } else if (argument == "--screenshot") {
      value(options.screenshot);
    } else if (argument == "--frames") {
      std::string count;
      // When the count is missing, the second test is skipped, which keeps the "needs a value"
      // message from being replaced.
      if (value(count) && !ParseFrameCount(count, options.frames)) {
        result.error = "--frames needs a whole number from 1 to 100000000, not '" + count + "'";
      }
      framesGiven = true;
    } else if (argument == "--lang") {
      std::string language;
      if (value(language)) {
        if (language == "ja") {
          options.language = SystemLanguage::Japanese;
        } else if (language == "en") {
          options.language = SystemLanguage::English;
        } else {
          result.error = "--lang takes ja or en, not '" + language + "'";
        }
      }
    } else if (argument == "--headless") {
      options.headless = true;
    } else if (argument == "--automate") {
      options.automate = true;
    } else if (argument == "--log-board") {
      options.logBoard = true;
    } else if (argument == "--frame-stats") {
      options.frameStats = true;
    } else if (argument == "--help" || argument == "-h") {
      options.help = true;
    } else if (argument == "--version") {
      options.version = true;
    } else {
      result.error = "unknown argument '" + std::string(argument) + "'";
    }
  }
  // An error wins over --help and --version, even when it comes after them. Otherwise those two
  // skip the checks below, so "--help --frames 5" shows the help though --headless is absent.
  if (!result.ok() || options.help || options.version) return result;
  // Tests whether a seed was given, not its value, so "--seed 0" counts as one too.
  if (options.seed && !options.exportExam) {
    result.error = "--seed works only with --export-exam";
    return result;
  }
  // Automation is settled first because it is the one headless mode without a frame count:
  // "--headless --automate" passes, while "--headless" alone falls to the next branch and is
  // refused.
  if (options.automate) {
    if (!options.headless) {
      result.error = "--automate works only with --headless";
    } else if (framesGiven || !options.screenshot.empty()) {
      result.error = "--automate takes no --frames or --screenshot: use wait and shot";
    }
  } else if (options.headless && !framesGiven) {
    result.error = "--headless needs --frames N or --automate";
  } else if (!options.headless && framesGiven) {
    // Reports one problem at a time: with both --frames and --screenshot but no --headless, the
    // message names --frames.
    result.error = "--frames works only with --headless";
  } else if (!options.headless && !options.screenshot.empty()) {
    result.error = "--screenshot works only with --headless";
  }
  return result;
}

}  // namespace zorvella
