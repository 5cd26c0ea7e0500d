// The explanation as web pages: each is valid, self-contained HTML that shows every figure, and
// the web button's page is written when missing or stale and addressed as a file.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <map>
#include <regex>
#include <set>

#include "abacus/BoardGeometry.h"
#include "hosts/headless/MemoryLog.h"
#include "pages/LessonContentFiles.h"
#include "pages/LessonContentParser.h"
#include "pages/LessonHtml.h"
#include "pages/LessonWebPages.h"
#include "platform/DiskFileSystem.h"
#include "platform/FileSystem.h"

namespace zorvella {
namespace {

// Checks that every element opened is closed, in order; returns what is wrong, or "".
std::string CheckNesting(const std::string& html) {
  // Group 1 is "/" for a closing tag, group 2 the name, group 3 "/" for a self-closed one: <rect
  // x="1"/> gives "", "rect", "/". The match is lazy so that the last slash falls to group 3.
  // <!DOCTYPE html> does not match, as "!" is neither a slash nor a letter.
  static const std::regex tag(R"(<(/?)([a-zA-Z][a-zA-Z0-9]*)[^>]*?(/?)>)");
  std::vector<std::string> open;
  for (auto it = std::sregex_iterator(html.begin(), html.end(), tag); it != std::sregex_iterator();
       ++it) {
    const std::string name = (*it)[2];
    // A void element that the pages start to use without a closing slash, such as <br>, must be
    // added here, or it stays on the stack and is reported as an error.
    if (name == "meta" || name == "wbr" || (*it)[3] == "/") continue;  // void or self-closed
    if ((*it)[1] == "/") {
      // Just the innermost open element may close. For <b><i></b> the stack is b, i, so </b> meets
      // i and is reported, although b is open further out.
      if (open.empty() || open.back() != name) return "</" + name + "> closes nothing open";
      open.pop_back();
    } else {
      open.push_back(name);
    }
  }
  return open.empty() ? "" : "<" + open.back() + "> is never closed";
}

TEST(LessonHtml, EveryPageIsValidSelfContainedHtmlWithAnSvgPerFigure) {
  for (int lesson = 0; lesson < LessonContentFiles::kLessons; ++lesson) {
    for (const bool japanese : {true, false}) {
      const LessonContent content = LessonContentFiles::Load(lesson, japanese).content;
      const std::string html =
          LessonHtml(content, lesson, japanese, BoardGeometry::kDefaultBoardColor);
      SCOPED_TRACE(LessonContentFiles::FileName(lesson, japanese));
      // Searching backwards from position 0 can match nowhere but at the start, so this asks
      // whether the page begins with the text.
      EXPECT_EQ(html.rfind("<!DOCTYPE html>\n<html lang=\"", 0), 0u);
      EXPECT_NE(html.find(japanese ? "lang=\"ja\"" : "lang=\"en\""), std::string::npos);
      EXPECT_NE(html.find("<meta charset=\"utf-8\">"), std::string::npos);
      EXPECT_EQ(CheckNesting(html), "");
      // Nothing is fetched: no scripts, links, images, frames, imports or addresses.
      for (const char* outside : {"<script", "<link", "<img", "<iframe", "src=", "href=", "url(",
                                  "@import", "http:", "https:", "//"}) {
        // The search covers the whole page, visible text included, so lesson text holding "//"
        // fails too. So would an xmlns address on an <svg>, which HTML does not need for inline
        // drawings.
        EXPECT_EQ(html.find(outside), std::string::npos) << outside;
      }
      size_t figures = 0;
      for (const Page& page : content.pages) {
        figures += page.figures.size();
        // The heading goes through the same conversion as the page, since readings and escaped
        // characters make the raw heading differ from what is printed.
        EXPECT_NE(html.find("<h2>" + MarkedHtml(page.heading) + "</h2>"), std::string::npos);
      }
      size_t svgs = 0;
      for (size_t at = html.find("<svg "); at != std::string::npos;
           at = html.find("<svg ", at + 1)) {
        ++svgs;
      }
      // Equality works both ways: a figure left out fails, and so does an extra <svg> used for
      // anything but a figure.
      EXPECT_EQ(svgs, figures);
    }
  }
}

TEST(LessonHtml, ReadingsBecomeRubyAndBreakMarksWordBreaks) {
  struct Case {
    std::string text;
    std::string html;
  };
  // The last case has no closing brace, so it is no reading and its text comes out unchanged.
  const std::vector<Case> cases = {
      {"{梁|はり}の上", "<ruby>梁<rt>はり</rt></ruby>の上"},
      {"あい\u200bうえ", "あい<wbr>うえ"},
      {"{<|&}", "<ruby>&lt;<rt>&amp;</rt></ruby>"},  // escaped inside too
      {"{a|b", "{a|b"},
  };
  for (const Case& c : cases) EXPECT_EQ(MarkedHtml(c.text), c.html) << c.text;
}

TEST(LessonHtml, EscapesTextAndDrawsTheBoardInItsColour) {
  // Quotes are escaped as well as brackets. The input mixes "<" with "&" so that escaping twice
  // would show: "<" would become "&amp;lt;" instead of "&lt;".
  EXPECT_EQ(EscapeHtml("a<b & \"c\" 'd'>"), "a&lt;b &amp; &quot;c&quot; &#39;d&#39;&gt;");
  const std::string red = FigureSvg(FigureBeads::OfValue(7), {1.0f, 0.0f, 0.0f, 1.0f}, 150);
  const std::string blue = FigureSvg(FigureBeads::OfValue(7), {0.0f, 0.0f, 1.0f, 1.0f}, 150);
  EXPECT_NE(red.find("fill=\"#ff0000\""), std::string::npos);  // the frame takes the colour
  EXPECT_NE(blue.find("fill=\"#0000ff\""), std::string::npos);
  EXPECT_NE(red.find("width=\"150\""), std::string::npos);
}

// A wide board's figure is drawn wider, not smaller: its beads stand as large as the small
// board's, and the figure around it is as wide as its drawing. A task's answer is what the
// learner reads at the unit point: a division's answer, not the whole board.
TEST(LessonHtml, AWideFigureKeepsTheSmallBoardsBeadSize) {
  // Page P has two figures, Q and R one each, which gives the four drawings counted below. The
  // answer expected at the end is 13, not 13000, because the board's unit of 3 puts three digits
  // below the unit point.
  const ParsedContent parsed = ParseLessonContent(
      "content/x.txt",
      "title T\npage P\ntext t\nfigure 7\ncaption c\nboard 7 unit 3\nfigure 2100\ncaption c\n"
      "page Q\ntext t\nfigure 0\ncaption c\npage R\ntext t\ntry 312,13000 Work it.\nfigure 0\n"
      "caption c\n");
  ASSERT_TRUE(parsed.ok()) << parsed.error->Describe();
  const std::string html = LessonHtml(parsed.content, 11, false, BoardGeometry::kDefaultBoardColor);
  // The raw string needs its own delimiter because the pattern contains )" after the first group,
  // which would end a plain R"( string. The groups catch the width in pixels and the third viewBox
  // number, the width in board units.
  static const std::regex svg(R"re(<svg width="(\d+)" height="\d+" viewBox="\S+ 0 ([\d.]+) )re");
  std::vector<std::pair<double, double>> drawn;  // pixels wide, board units wide
  for (auto it = std::sregex_iterator(html.begin(), html.end(), svg); it != std::sregex_iterator();
       ++it) {
    drawn.emplace_back(std::stod((*it)[1]), std::stod((*it)[2]));
  }
  // This must stop the test on failure, as the lines below index the list.
  ASSERT_EQ(drawn.size(), 4u);
  EXPECT_EQ(drawn[0].first, 150.0);
  EXPECT_GT(drawn[1].first, 150.0);
  // Pixels per board unit is the scale at which beads are drawn. The pixel width is a whole
  // number, so two equal scales can differ slightly by rounding, hence the tolerance.
  EXPECT_NEAR(drawn[1].first / drawn[1].second, drawn[0].first / drawn[0].second, 0.002);
  // The cast drops the decimals that std::to_string prints for a double: "150", not "150.000000".
  EXPECT_NE(html.find("<figure style=\"width:" + std::to_string(static_cast<int>(drawn[1].first)) +
                      "px\"><svg"),
            std::string::npos);
  EXPECT_NE(html.find("Work it. (answer: 13)"), std::string::npos);
}

// A file system in memory that can refuse writes, counting them.
class MemoryFiles : public FileSystem {
 public:
  // Keys are compared as exact strings, with no path normalised. Tests may change an entry
  // directly, which does not count as a replace.
  std::map<std::string, std::string> files;
  // Counts successful replaces; a refused one returns before the increment.
  int replaces = 0;
  // Affects ReplaceFile alone: creating folders and renaming still succeed.
  bool failWrites = false;

  bool FolderExists(const std::string& path) const override { return folders_.count(path) > 0; }
  FileResult CreateFolder(const std::string& path) override {
    // Records just the path given, not its parents.
    folders_.insert(path);
    return FileResult::Success();
  }
  bool FileExists(const std::string& path) const override { return files.count(path) > 0; }
  FileKind KindOf(const std::string& path) const override {
    return files.count(path) ? FileKind::File
                             : (folders_.count(path) ? FileKind::Folder : FileKind::Missing);
  }
  int RemoveTemporariesOf(const std::string&) override { return 0; }
  FileResult ReadFile(const std::string& path, std::string& contents) const override {
    const auto found = files.find(path);
    // On failure the caller's string is left as it was.
    if (found == files.end()) return FileResult::Failure("no such file");
    contents = found->second;
    return FileResult::Success();
  }
  FileResult ReplaceFile(const std::string& path, const std::string& contents) override {
    if (failWrites) return FileResult::Failure("disk full");
    ++replaces;
    files[path] = contents;
    return FileResult::Success();
  }
  FileResult RenameFile(const std::string& from, const std::string& to) override {
    files[to] = files[from];
    files.erase(from);
    return FileResult::Success();
  }

 private:
  std::set<std::string> folders_;
};

TEST(LessonWebPages, WritesTheButtonsPageOnlyWhenMissingOrStale) {
  MemoryFiles files;
  MemoryLog log;
  const Color red = BoardGeometry::kDefaultBoardColor;
  // Lessons are numbered from 0 in calls and from 1 in file names, so lesson 2 in Japanese is
  // lesson3.ja.html.
  const std::string path = "/data/lessons/lesson3.ja.html";
  const std::string url = LessonWebPages::PrepareForBrowser(files, "/data", 2, true, red, log);
  EXPECT_EQ(url, "file:///data/lessons/lesson3.ja.html");
  ASSERT_TRUE(files.FileExists(path));
  EXPECT_NE(files.files[path].find("<title>レッスン3"), std::string::npos);
  EXPECT_EQ(files.replaces, 1);

  EXPECT_EQ(LessonWebPages::PrepareForBrowser(files, "/data", 2, true, red, log), url);
  EXPECT_EQ(files.replaces, 1) << "an up-to-date page is left alone";

  // Planted straight into the map, so the count is still 1 and the 2 expected next can come only
  // from a rewrite.
  files.files[path] = "<html>an older build's page</html>";
  LessonWebPages::PrepareForBrowser(files, "/data", 2, true, red, log);
  EXPECT_EQ(files.replaces, 2);
  LessonWebPages::PrepareForBrowser(files, "/data", 2, true, {0.0f, 0.4f, 0.2f, 1.0f}, log);
  EXPECT_EQ(files.replaces, 3) << "another board colour is another page";
  // Checked before the refused write below, which logs a problem of its own.
  EXPECT_EQ(log.CountAtLeast(LogLevel::Warning), 0);

  files.failWrites = true;
  // This page has not been written before, so a write is needed. A page already up to date would
  // need none, and the refusal would go unnoticed.
  EXPECT_EQ(LessonWebPages::PrepareForBrowser(files, "/data", 4, false, red, log), "");
  EXPECT_TRUE(log.Contains("cannot write /data/lessons/lesson5.en.html: disk full"));
}

TEST(LessonWebPages, AddressesAFileWithItsPathPercentEncoded) {
  // Each byte of the UTF-8 path outside the plain characters is encoded, so デ becomes the three
  // bytes %E3%83%87, while the slashes stay.
  EXPECT_EQ(LessonWebPages::FileUrl("/home/a b/データ/x.html"),
            "file:///home/a%20b/%E3%83%87%E3%83%BC%E3%82%BF/x.html");
  const std::string relative = LessonWebPages::FileUrl("some/page.html");
  // The parts checked here hold whichever directory the test runs from.
  EXPECT_EQ(relative.rfind("file:///", 0), 0u);
  EXPECT_NE(relative.find("/some/page.html"), std::string::npos);
}

TEST(LessonWebPages, ExportsEveryLessonInBothLanguagesWithAnIndex) {
  const std::filesystem::path folder =
      std::filesystem::temp_directory_path() / ("zorvella-export-" + std::to_string(::getpid()));
  // The process id keeps concurrent runs apart, but ids are reused and a failed ASSERT skips the
  // cleanup at the end, so leftovers are cleared first.
  std::filesystem::remove_all(folder);
  DiskFileSystem files;
  MemoryLog log;
  // Neither the folder nor its parent exists at this point, so the export has to create both.
  ASSERT_TRUE(LessonWebPages::ExportAll(files, (folder / "pages").string(), log));
  int pages = 0;
  for (const auto& entry : std::filesystem::directory_iterator(folder / "pages")) {
    pages += entry.path().extension() == ".html";
  }
  // One page per lesson and language, plus index.html.
  EXPECT_EQ(pages, 2 * LessonContentFiles::kLessons + 1);
  std::string index;
  ASSERT_TRUE(files.ReadFile((folder / "pages/index.html").string(), index));
  EXPECT_NE(index.find("href=\"lesson7.en.html\""), std::string::npos);
  EXPECT_EQ(CheckNesting(index), "");
  std::filesystem::remove_all(folder);
}

// Links planted in the data folder, at the lessons folder or at a page, never carry a page
// outside it: nothing is written through them, and no address is handed to the browser.
TEST(LessonWebPages, APageForTheBrowserIsNeverWrittenThroughALink) {
  namespace fs = std::filesystem;
  const fs::path root =
      fs::temp_directory_path() / ("zorvella-links-" + std::to_string(::getpid()));
  fs::remove_all(root);
  // The target of the planted links. It starts empty, so any file found in it later was written
  // through a link.
  fs::create_directories(root / "elsewhere");
  DiskFileSystem files;
  MemoryLog log;
  const Color red = BoardGeometry::kDefaultBoardColor;
  struct Case {
    const char* what;
    std::function<void(const fs::path& data)> plant;
  };
  const Case cases[] = {
      {"the lessons folder a link",
       [&](const fs::path& data) {
         fs::create_directory_symlink(root / "elsewhere", data / "lessons");
       }},
      {"the page a link",
       [&](const fs::path& data) {
         fs::create_directories(data / "lessons");
         // The link dangles, so a write through it would create page.html in the other folder. Its
         // name must match lesson 0 in English, the page requested below.
         fs::create_symlink(root / "elsewhere" / "page.html", data / "lessons" / "lesson1.en.html");
       }},
  };
  for (const Case& c : cases) {
    const fs::path data = root / "data";
    // Removing the tree deletes a planted link itself, not the folder it points to, so the target
    // survives into the next case.
    fs::remove_all(data);
    fs::create_directories(data);
    c.plant(data);
    // Without this, the second case could pass on the message logged by the first.
    log.Clear();
    EXPECT_EQ(LessonWebPages::PrepareForBrowser(files, data.string(), 0, false, red, log), "")
        << c.what;
    EXPECT_TRUE(fs::is_empty(root / "elsewhere")) << c.what;
    EXPECT_TRUE(log.Contains("symbolic link")) << c.what;
  }
  fs::remove_all(root);
}

}  // namespace
}  // namespace zorvella
