/*
 * Builds lesson pages as HTML strings and puts them on disk, either the whole set with an index or
 * a single page for the browser. Both routes render and write through the same helpers, which log
 * a failure where it happens, so callers only pass on a result. The full export rewrites each page
 * and carries on after a failed one; the single page is written only when the file differs from
 * the fresh HTML.
 */
#include "pages/LessonWebPages.h"

#include <cstdio>
#include <filesystem>

#include "abacus/BoardGeometry.h"
#include "pages/LessonContentFiles.h"
#include "pages/LessonHtml.h"
#include "platform/FileSystem.h"
#include "platform/Log.h"

namespace zorvella::LessonWebPages {
namespace {

std::string PageHtml(int lessonIndex, bool japanese, Color boardColor, Log& log) {
  const LessonContent content = LessonContentFiles::LoadOrNotice(lessonIndex, japanese, log);
  return LessonHtml(content, lessonIndex, japanese, boardColor);
}

bool EnsureFolder(FileSystem& files, const std::string& folder, Log& log) {
  if (files.FolderExists(folder)) return true;
  if (const FileResult created = files.CreateFolder(folder); !created) {
    log.Error("lesson pages: cannot create " + folder + ": " + created.error);
    return false;
  }
  return true;
}

bool Write(FileSystem& files, const std::string& path, const std::string& html, Log& log) {
  if (const FileResult written = files.WriteOutputFile(path, html); !written) {
    log.Error("lesson pages: cannot write " + path + ": " + written.error);
    return false;
  }
  return true;
}

std::string IndexHtml() {
  std::string html =
      "<!DOCTYPE html>\n<html lang=\"ja\">\n<head>\n<meta charset=\"utf-8\">\n"
      "<title>Zorvella</title>\n</head>\n<body>\n<h1>Zorvella</h1>\n<ul>\n";
  for (int lesson = 0; lesson < LessonContentFiles::kLessons; ++lesson) {
    const std::string number = std::to_string(lesson + 1);
    // The link is a bare file name from the function that also names the written files, so index
    // and pages must stay in one folder.
    html += "<li><a href=\"" + PageFileName(lesson, true) + "\">レッスン" + number +
            "</a> / <a href=\"" + PageFileName(lesson, false) + "\">Lesson " + number +
            "</a></li>\n";
  }
  html += "</ul>\n</body>\n</html>\n";
  return html;
}

}  // namespace

std::string PageFileName(int lessonIndex, bool japanese) {
  return "lesson" + std::to_string(lessonIndex + 1) + (japanese ? ".ja" : ".en") + ".html";
}

bool ExportAll(FileSystem& files, const std::string& folder, Log& log) {
  if (!EnsureFolder(files, folder, log)) return false;
  bool all = true;
  for (int lesson = 0; lesson < LessonContentFiles::kLessons; ++lesson) {
    for (const bool japanese : {true, false}) {
      const std::string path = folder + "/" + PageFileName(lesson, japanese);
      // Write stands before "&& all" so that it still runs after an earlier failure; with the
      // operands swapped, one failed page would skip the rest.
      all = Write(files, path, PageHtml(lesson, japanese, BoardGeometry::kDefaultBoardColor, log),
                  log) &&
            all;
    }
  }
  all = Write(files, folder + "/index.html", IndexHtml(), log) && all;
  if (all) log.Info("lesson pages written to " + folder);
  return all;
}

std::string PrepareForBrowser(FileSystem& files, const std::string& dataFolder, int lessonIndex,
                              bool japanese, Color boardColor, Log& log) {
  const std::string folder = dataFolder + "/lessons";
  const std::string path = folder + "/" + PageFileName(lessonIndex, japanese);
  // Rendered before the disk is looked at, because this text is what the existing file is compared
  // with.
  const std::string html = PageHtml(lessonIndex, japanese, boardColor, log);
  // The folder is the application's own: a link planted in its place would send the pages,
  // and the browser, elsewhere.
  if (files.IsLink(folder)) {
    log.Error("lesson pages: " + folder + " is a symbolic link; no page is written through it");
    return {};
  }
  std::string current;
  // The tests stop at the first that fails, so a link or absent file is not read, and a failed
  // read counts as out of date.
  const bool upToDate = !files.IsLink(path) && files.FileExists(path) &&
                        files.ReadFile(path, current) && current == html;
  if (!upToDate && (!EnsureFolder(files, folder, log) || !Write(files, path, html, log))) {
    return {};
  }
  return FileUrl(path);
}

std::string FileUrl(const std::string& path) {
  std::error_code error;
  // The error_code overload reports failure instead of throwing; the path is then used as given.
  std::filesystem::path absolute = std::filesystem::absolute(path, error);
  const std::string full = error ? path : absolute.lexically_normal().generic_string();
  std::string url = "file://";
  if (full.empty() || full.front() != '/') url += '/';
  // Unsigned, since a negative char would be widened and print as more than two hex digits.
  for (const unsigned char c : full) {
    const bool plain = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') ||
                       c == '-' || c == '.' || c == '_' || c == '~' || c == '/';
    if (plain) {
      url += static_cast<char>(c);
    } else {
      char escaped[4];
      std::snprintf(escaped, sizeof escaped, "%%%02X", c);
      url += escaped;
    }
  }
  return url;
}

}  // namespace zorvella::LessonWebPages
