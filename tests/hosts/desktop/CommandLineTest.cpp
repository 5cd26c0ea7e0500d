/*
 * Checks the desktop application's command-line parser, its help text and its version text without
 * starting the application. A parse gives either options or an error message, and the tests look
 * at both sides. The help is compared with a fixed list of flags, and each flag found there is
 * then fed back to the parser, so a flag can't be documented without being known.
 */
#include <gtest/gtest.h>

#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "hosts/desktop/CommandLine.h"

namespace zorvella {
namespace {

// The arguments come without the program's name. Taking a vector lets the tests write them as a
// braced list.
CommandLine Parse(const std::vector<const char*>& arguments) { return ParseCommandLine(arguments); }

TEST(CommandLineTest, UnderstandsEveryOption) {
  EXPECT_TRUE(Parse({}).ok());
  EXPECT_FALSE(Parse({}).options.headless);

  // With --headless, a frame count goes together with a screenshot, while --automate further down
  // stands without one.
  const CommandLine full = Parse({"--data-dir", "/tmp/z", "--headless", "--frames", "12",
                                  "--screenshot", "/tmp/z.png", "--log-board", "--frame-stats"});
  ASSERT_TRUE(full.ok()) << full.error;
  EXPECT_EQ(full.options.dataDir, "/tmp/z");
  EXPECT_TRUE(full.options.headless);
  EXPECT_EQ(full.options.frames, 12);
  EXPECT_EQ(full.options.screenshot, "/tmp/z.png");
  EXPECT_TRUE(full.options.logBoard);
  EXPECT_TRUE(full.options.frameStats);

  EXPECT_EQ(Parse({"--export-lessons", "/tmp/pages"}).options.exportLessons, "/tmp/pages");
  EXPECT_EQ(Parse({"--export-progress", "/tmp/p.html"}).options.exportProgress, "/tmp/p.html");
  const CommandLine exam = Parse({"--seed", "42", "--export-exam", "league", "10", "/tmp/e.html"});
  // The exam is optional, so success is asserted before it is read.
  ASSERT_TRUE(exam.ok()) << exam.error;
  EXPECT_EQ(exam.options.exportExam->body, "league");
  EXPECT_EQ(exam.options.exportExam->level, 10);
  EXPECT_EQ(exam.options.exportExam->file, "/tmp/e.html");
  EXPECT_EQ(exam.options.seed, 42u);
  // Without --seed the seed stays empty, so a missing seed can be told from a given one.
  EXPECT_FALSE(Parse({"--export-exam", "mental", "7", "/tmp/e.html"}).options.seed);
  EXPECT_FALSE(full.options.language) << "the locale decides unless --lang is given";
  EXPECT_EQ(Parse({"--lang", "ja"}).options.language, SystemLanguage::Japanese);
  EXPECT_EQ(Parse({"--lang", "en", "--headless", "--frames", "1"}).options.language,
            SystemLanguage::English);
  const CommandLine automate = Parse({"--headless", "--automate", "--lang", "en"});
  ASSERT_TRUE(automate.ok()) << automate.error;
  EXPECT_TRUE(automate.options.automate);

  // --help and --version answer without checking how the other options combine.
  EXPECT_TRUE(Parse({"--help", "--frames", "3"}).options.help);
  EXPECT_TRUE(Parse({"--version", "--headless"}).options.version);
}

TEST(CommandLineTest, RejectsBadArguments) {
  // The cases cover unknown words, missing or empty values, numbers that are zero, negative,
  // malformed or too large, and options given without the ones they need. --help does not excuse
  // an unknown flag beside it.
  const std::vector<std::vector<const char*>> cases = {
      {"--bogus"},
      {"extra"},
      {"--data-dir"},
      {"--data-dir", ""},
      {"--headless"},
      {"--headless", "--frames"},
      {"--headless", "--frames", "0"},
      {"--headless", "--frames", "-3"},
      {"--headless", "--frames", "12x"},
      {"--headless", "--frames", "99999999999"},
      {"--frames", "5"},
      {"--screenshot", "a.png"},
      {"--help", "--bogus"},
      {"--export-lessons"},
      {"--export-progress"},
      {"--export-exam", "league", "10"},
      {"--export-exam", "school", "10", "e.html"},
      {"--export-exam", "league", "3", "e.html"},
      {"--export-exam", "mental", "ten", "e.html"},
      {"--export-exam", "league", "10", "e.html", "--seed", "-3"},
      {"--export-exam", "league", "10", "e.html", "--seed"},
      {"--seed", "4"},
      {"--lang"},
      {"--lang", "fr"},
      {"--lang", "JA"},
      {"--automate"},
      {"--headless", "--automate", "--frames", "5"},
      {"--headless", "--automate", "--screenshot", "a.png"},
  };
  for (const auto& arguments : cases) {
    // The joined text only names the failing case in the test's output.
    std::string joined;
    for (const char* argument : arguments) joined += std::string(argument) + " ";
    SCOPED_TRACE(joined);
    const CommandLine result = Parse(arguments);
    EXPECT_FALSE(result.ok());
    EXPECT_FALSE(result.error.empty());
  }
}

// The help names each flag on a line of its own, once, and only flags the parser takes.
TEST(CommandLineTest, HelpListsEachFlagOnce) {
  std::istringstream usage(UsageText());
  std::vector<std::string> flags;
  for (std::string line; std::getline(usage, line);) {
    std::smatch flag;
    // A flag counts only when exactly two spaces stand before it at the start of a line, so
    // deeper-indented text or a flag named inside a sentence is passed over.
    if (std::regex_search(line, flag, std::regex("^  (--[a-z-]+)"))) flags.push_back(flag[1]);
  }
  const std::vector<std::string> expected = {
      "--data-dir",    "--lang",      "--headless",    "--frames",         "--screenshot",
      "--automate",    "--log-board", "--frame-stats", "--export-lessons", "--export-progress",
      "--export-exam", "--seed",      "--help",        "--version"};
  // Comparing whole lists also checks the order and catches a flag listed twice. A new flag has to
  // be added in the same place in both.
  EXPECT_EQ(flags, expected);
  for (const std::string& flag : flags) {
    // The parser may reject how a flag combines with others, never the flag itself.
    const std::vector<const char*> arguments = {flag.c_str(), "x"};
    // The "x" may serve as a value or be refused itself; the search is for the flag's own name, so
    // an error about "x" doesn't matter.
    EXPECT_EQ(Parse(arguments).error.find("unknown argument '" + flag), std::string::npos);
  }
}

TEST(CommandLineTest, VersionNamesTheCommit) {
  // The whole text must match, with its closing newline. "zorvella 1.2.3 (commit abcdef0-dirty)"
  // passes, and so does "unknown" in place of the hash.
  EXPECT_TRUE(std::regex_match(
      VersionText(),
      std::regex(R"(zorvella \d+\.\d+\.\d+ \(commit ([0-9a-f]{7,40}(-dirty)?|unknown)\)\n)")))
      << VersionText();
}

}  // namespace
}  // namespace zorvella
