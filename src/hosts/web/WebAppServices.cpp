/*
 * Opens an address from the application in a new browser tab. OpenURL first asks WrittenPageFor
 * whether it is the progress page, whose HTML it reads from storage and hands over as a blob.
 * Other addresses go through PageAddressFor, which passes web addresses on unchanged and maps
 * lesson pages to their bundled copies. An address with no page to open, or a failed read, ends in
 * a warning and no tab.
 */
#include "hosts/web/WebAppServices.h"

#include <emscripten/emscripten.h>

#include <algorithm>

#include "platform/FileSystem.h"
#include "platform/Log.h"
#include "progress/ProgressReport.h"

namespace zorvella {
namespace {

// clang-format off
// "noopener": the opened page gets no handle back to this one.
EM_JS(void, OpenInNewTab, (const char* url, int length),
      { window.open(UTF8ToString(url, length), "_blank", "noopener"); });
// UTF8ToString copies the text out of the program's memory, so the caller's string may go as soon
// as this returns.
EM_JS(void, OpenHtmlInNewTab, (const char* html, int length), {
  const page = new Blob([UTF8ToString(html, length)], { type: "text/html;charset=utf-8" });
  window.open(URL.createObjectURL(page), "_blank", "noopener");
});
// clang-format on

}  // namespace

std::string WebAppServices::PageAddressFor(std::string_view url) {
  constexpr std::string_view kFileScheme = "file://";
  if (url.substr(0, kFileScheme.size()) != kFileScheme) return std::string(url);
  const std::string_view name = url.substr(url.rfind('/') + 1);
  // Only a page name as the application writes them ("lesson3.ja.html"): nothing of the
  // address but that name reaches the page's own address.
  const bool pageName = name.size() > 5 && name.substr(0, 6) == "lesson" &&
                        name.ends_with(".html") &&
                        std::all_of(name.begin(), name.end(), [](char c) {
                          return (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '.';
                        });
  return pageName ? "lessons/" + std::string(name) : std::string();
}

std::string WebAppServices::WrittenPageFor(std::string_view url) {
  const std::string path = std::string(kDataFolder) + ProgressReport::kFileName;
  // The match is exact, so the same address with a query added gives an empty string.
  return url == "file://" + path ? path : std::string();
}

void WebAppServices::OpenURL(std::string_view url) {
  if (const std::string path = WrittenPageFor(url); !path.empty()) {
    std::string html;
    if (const FileResult read = files_.ReadFile(path, html); !read) {
      log_.Warning("cannot open the progress page: " + read.error);
      return;
    }
    OpenHtmlInNewTab(html.data(), static_cast<int>(html.size()));
    return;
  }
  const std::string address = PageAddressFor(url);
  if (address.empty()) {
    log_.Warning("cannot open " + std::string(url) + " in the browser: it is a file address");
    return;
  }
  OpenInNewTab(address.data(), static_cast<int>(address.size()));
}

}  // namespace zorvella
