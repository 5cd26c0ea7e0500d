#include "hosts/web/WebAppServices.h"

#include <emscripten/emscripten.h>

namespace zorvella {
namespace {

// clang-format off
// "noopener": the opened page gets no handle back to this one.
EM_JS(void, OpenInNewTab, (const char* url, int length),
      { window.open(UTF8ToString(url, length), "_blank", "noopener"); });
// clang-format on

}  // namespace

void WebAppServices::OpenURL(std::string_view url) {
  OpenInNewTab(url.data(), static_cast<int>(url.size()));
}

}  // namespace zorvella
