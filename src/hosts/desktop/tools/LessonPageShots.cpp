// lesson-page-shots OUTDIR [LESSON]: renders every explanation page of every lesson (or of one,
// 1 to 14) in both languages, as they stand above the board, into
// OUTDIR/lesson<N>.<ja|en>.p<K>.png, with the desktop's own renderer and fonts. A developer's tool
// for checking the layout of the content files; the application never runs it.
#include <SDL.h>
#include <SDL_ttf.h>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "abacus/Soroban.h"
#include "core/Misc.h"
#include "hosts/desktop/DesktopLog.h"
#include "hosts/desktop/PngWriter.h"
#include "hosts/desktop/SdlRenderer.h"
#include "hosts/headless/HeadlessHost.h"
#include "pages/LessonContentFiles.h"
#include "platform/Scene.h"
#include "platform/SceneObject.h"
#include "platform/ShapeRenderer.h"
#include "scene/ApplicationScene.h"
#include "scene/ExplanationPagesBuilder.h"
#include "scene/SceneContext.h"
#include "scene/UiKit.h"

namespace zorvella {
namespace {

// Where the lesson window puts the pages: above its buttons, which stand above the board.
constexpr Rect kPageArea = ui::Box(30.0f, 620.0f, 660.0f, 530.0f);

bool Render(const DrawList& list, const std::string& path, Log& log) {
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 720, 1280, 32, SDL_PIXELFORMAT_ARGB8888);
  SDL_Renderer* renderer = surface ? SDL_CreateSoftwareRenderer(surface) : nullptr;
  std::string error = renderer ? "" : std::string("offscreen renderer: ") + SDL_GetError();
  if (renderer) {
    {
      SdlRenderer drawer(renderer, log, LocateFonts(log));
      drawer.Draw(list, PixelMapping{});
      SDL_RenderFlush(renderer);
    }
    error = SavePng(surface, path);
    SDL_DestroyRenderer(renderer);
  }
  if (surface) SDL_FreeSurface(surface);
  if (!error.empty()) std::fprintf(stderr, "%s: %s\n", path.c_str(), error.c_str());
  return error.empty();
}

int Run(const std::string& folder, int onlyLesson) {
  DesktopLog log;
  if (TTF_Init() != 0) std::fprintf(stderr, "SDL_ttf: %s\n", TTF_GetError());
  bool ok = true;
  for (int lesson = 0; lesson < LessonContentFiles::kLessons; ++lesson) {
    if (onlyLesson >= 0 && lesson != onlyLesson) continue;
    for (const bool japanese : {true, false}) {
      std::vector<SceneObject*> pages;
      // The scene's own texts (the board's buttons) in the pages' language.
      HeadlessHost::Options options;
      options.language = japanese ? SystemLanguage::Japanese : SystemLanguage::English;
      HeadlessHost host(
          [&](Scene& scene) {
            BuildApplicationScene(scene);
            SceneObject& window = ui::AddWindow(scene.root(), "LessonPages");
            ui::AddBackdrop(window, "Backdrop", ui::Box(0, 470, 720, 810), ui::kSecondary);
            SceneObject* board = scene.Find("Soroban/Frame");
            auto material = board ? board->GetComponent<ShapeRenderer>()->material : nullptr;
            pages = BuildExplanationPages(window, lesson, japanese, kPageArea, material);
          },
          options);
      for (size_t k = 0; k < pages.size(); ++k) {
        for (SceneObject* page : pages) Misc::SetObjectDisable(page);
        Misc::SetObjectEnable(pages[k]);
        host.Step();
        const std::string path = folder + "/lesson" + std::to_string(lesson + 1) +
                                 (japanese ? ".ja" : ".en") + ".p" + std::to_string(k + 1) + ".png";
        ok = Render(host.drawList(), path, log) && ok;
      }
    }
  }
  TTF_Quit();
  return ok ? 0 : 1;
}

}  // namespace
}  // namespace zorvella

int main(int argc, char** argv) {
  if (argc < 2) {
    std::fputs("usage: lesson-page-shots OUTDIR [LESSON]\n", stderr);
    return 2;
  }
  const int lesson = argc > 2 ? std::atoi(argv[2]) - 1 : -1;
  return zorvella::Run(argv[1], lesson);
}
