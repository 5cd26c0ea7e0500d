#pragma once

#include <string>

#include "platform/Math.h"

namespace zorvella {

class FileSystem;
class Log;

// The explanation pages written out as web pages (see LessonHtml): all of them for teachers,
// or one for the explanation window's web button to open in the browser.
namespace LessonWebPages {

// "lesson3.ja.html" for lesson index 2 in Japanese.
std::string PageFileName(int lessonIndex, bool japanese);

// Writes every lesson's page in both languages into `folder` (created when missing), with an
// index page linking them. Each failure is logged; returns whether every page was written.
bool ExportAll(FileSystem& files, const std::string& folder, Log& log);

// Makes sure <dataFolder>/lessons/<PageFileName> holds the lesson's current page, writing it
// when it is missing or differs (an older build's, another colour), and returns its address
// (file:///...), or an empty string after logging why it could not be written. Neither the
// lessons folder nor a page is ever written through a symbolic link.
std::string PrepareForBrowser(FileSystem& files, const std::string& dataFolder, int lessonIndex,
                              bool japanese, Color boardColor, Log& log);

// The file address of a path, made absolute, with every byte outside the unreserved set and "/"
// percent-encoded.
std::string FileUrl(const std::string& path);

}  // namespace LessonWebPages
}  // namespace zorvella
