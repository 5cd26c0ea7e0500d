// The entry points that the page's script calls (see page.js). The application is created
// by zorvella_start once the page knows its language; every other call before that is ignored.
#include <emscripten/emscripten.h>

#include <memory>

#include "core/SceneTexts.h"
#include "hosts/web/WebApp.h"
#include "hosts/web/WebAutomationHost.h"
#include "platform/LocaleLanguage.h"

namespace {

std::unique_ptr<zorvella::WebApp> app;
std::unique_ptr<zorvella::WebAutomationHost> automation;

enum PointerEvent { kDown = 0, kMove = 1, kUp = 2, kCancel = 3 };

}  // namespace

extern "C" {

// `languageTag` is a BCP 47 tag such as "ja-JP"; its language part decides, as a locale's does.
// `reducedMotion`: whether the browser asks for less motion.
EMSCRIPTEN_KEEPALIVE void zorvella_start(const char* languageTag, int reducedMotion) {
  if (app) return;
  app = std::make_unique<zorvella::WebApp>(
      zorvella::SystemLanguageFromLocale(languageTag, nullptr, nullptr), reducedMotion != 0);
  automation = std::make_unique<zorvella::WebAutomationHost>(*app);
}

// What the first screen did without; the page asks once its first frame is shown.
EMSCRIPTEN_KEEPALIVE void zorvella_build_rest() {
  if (app) app->BuildRest();
}

EMSCRIPTEN_KEEPALIVE int zorvella_frame(double nowMilliseconds) {
  return app && app->Frame(nowMilliseconds) ? 1 : 0;
}

EMSCRIPTEN_KEEPALIVE void zorvella_resize(int width, int height) {
  if (app) app->Resize(width, height);
}

EMSCRIPTEN_KEEPALIVE void zorvella_invalidate(int fontsChanged) {
  if (app) app->Invalidate(fontsChanged != 0);
}

// x and y are canvas pixels, origin bottom-left, y up.
EMSCRIPTEN_KEEPALIVE void zorvella_pointer(int event, int pointerId, float x, float y) {
  if (!app) return;
  zorvella::WebInput& input = app->input();
  switch (event) {
    case kDown:
      input.Down(pointerId, {x, y});
      break;
    case kMove:
      input.Move(pointerId, {x, y});
      break;
    case kUp:
      input.Up(pointerId, {x, y});
      break;
    case kCancel:
      input.Cancel(pointerId);
      break;
    default:
      break;
  }
}

// Once the first frame is shown: the sound made ready before the first touch needs it.
EMSCRIPTEN_KEEPALIVE void zorvella_prepare_sound() {
  if (app) app->sound().Prepare();
}

// What the last frame drawn showed of its texts: every piece, one a line.
EMSCRIPTEN_KEEPALIVE const char* zorvella_drawn_texts() {
  return app ? app->DrawnTexts().c_str() : "";
}

// Where the last frame's lines of text begin, one a line (see CanvasText::DrawnLineStarts).
EMSCRIPTEN_KEEPALIVE const char* zorvella_drawn_line_starts() {
  return app ? app->DrawnLineStarts().c_str() : "";
}

EMSCRIPTEN_KEEPALIVE void zorvella_cancel_all() {
  if (app) app->input().CancelAll();
}

EMSCRIPTEN_KEEPALIVE const char* zorvella_text_changed(const char* text) {
  return app ? app->textInput().Changed(text) : "";
}

EMSCRIPTEN_KEEPALIVE void zorvella_text_ended() {
  if (app) app->textInput().Ended();
}

EMSCRIPTEN_KEEPALIVE void zorvella_reduced_motion(int reduced) {
  if (app) app->SetReducedMotion(reduced != 0);
}

// A key the page's keyboard pressed, by name ("Tab", "Shift+Tab", "Enter", "5", ...): 1 when it
// did something, so that the page keeps it from the browser.
EMSCRIPTEN_KEEPALIVE int zorvella_key(const char* name) {
  if (!automation) return 0;
  app->BuildRest();
  return automation->PressKey(name) ? 1 : 0;
}

// What the screen shows now, as the automation's screen answers it, for the accessible tree;
// read without building the rest of the scene. The version changes with what it lists.
EMSCRIPTEN_KEEPALIVE const char* zorvella_screen() {
  return automation ? automation->Execute("screen").c_str() : "{}";
}

// Whether the texts are Japanese, for the language the page declares.
EMSCRIPTEN_KEEPALIVE int zorvella_japanese() {
  return app && zorvella::TextsAreJapanese(app->scene()) ? 1 : 0;
}

EMSCRIPTEN_KEEPALIVE unsigned zorvella_screen_version() { return app ? app->screenVersion() : 0; }

// One automation command line; the answer is one line of JSON.
EMSCRIPTEN_KEEPALIVE const char* zorvella_automate(const char* line) {
  if (!automation) return "{\"error\":\"the application has not started\"}";
  // A command may name any window.
  app->BuildRest();
  return automation->Execute(line).c_str();
}

}  // extern "C"
