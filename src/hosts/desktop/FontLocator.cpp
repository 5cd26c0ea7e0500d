/*
 * Asks fontconfig for faces sorted by fit to one pattern and keeps at most two, each from a
 * different file. The pattern is completed first, then sorted against, and each candidate is
 * resolved into a file and an index. Failing to load the configuration or to find a usable face is
 * logged and gives an empty result.
 */
#include "hosts/desktop/FontLocator.h"

#include <fontconfig/fontconfig.h>

#include <memory>

#include "platform/Log.h"

namespace zorvella {
namespace {

constexpr const char* kPattern = "sans-serif:lang=ja";

struct PatternDeleter {
  void operator()(FcPattern* pattern) const { FcPatternDestroy(pattern); }
};
struct FontSetDeleter {
  void operator()(FcFontSet* set) const { FcFontSetDestroy(set); }
};
using PatternPtr = std::unique_ptr<FcPattern, PatternDeleter>;
using FontSetPtr = std::unique_ptr<FcFontSet, FontSetDeleter>;

std::optional<FontFace> FaceOf(const FcPattern* pattern) {
  // The string belongs to the pattern, so it is copied into the FontFace before the caller frees
  // the pattern.
  FcChar8* file = nullptr;
  if (FcPatternGetString(pattern, FC_FILE, 0, &file) != FcResultMatch || file == nullptr) {
    return std::nullopt;
  }
  int index = 0;
  // The result is not checked: a pattern without an index leaves 0, the first face in the file.
  FcPatternGetInteger(pattern, FC_INDEX, 0, &index);
  return FontFace{reinterpret_cast<const char*>(file), index};
}

}  // namespace

std::optional<FontFaces> LocateFonts(Log& log) {
  FcConfig* config = FcInitLoadConfigAndFonts();
  if (config == nullptr) {
    log.Error("fontconfig could not load its configuration; texts are not drawn");
    return std::nullopt;
  }
  PatternPtr pattern(FcNameParse(reinterpret_cast<const FcChar8*>(kPattern)));
  // The configuration's rules go first, then the defaults fill in what is still unset; FcFontSort
  // expects both to be done.
  FcConfigSubstitute(config, pattern.get(), FcMatchPattern);
  FcDefaultSubstitute(pattern.get());
  FcResult result = FcResultNoMatch;
  // The sorted list starts with the best match; the first face from another file after it is
  // the fallback (fontconfig orders it by how well it still fits the pattern).
  FontSetPtr sorted(FcFontSort(config, pattern.get(), FcTrue, nullptr, &result));
  std::optional<FontFaces> faces;
  for (int i = 0; sorted && i < sorted->nfont; ++i) {
    PatternPtr rendered(FcFontRenderPrepare(config, pattern.get(), sorted->fonts[i]));
    const std::optional<FontFace> face = rendered ? FaceOf(rendered.get()) : std::nullopt;
    // A candidate without a file name is skipped, not treated as the end of the search.
    if (!face) continue;
    if (!faces) {
      // For the order a.ttc #0, a.ttc #1, b.ttf, the primary is a.ttc #0, the second is passed
      // over and b.ttf becomes the fallback.
      faces = FontFaces{*face, std::nullopt};
    } else if (face->file != faces->primary.file) {
      faces->fallback = face;
      break;
    }
  }
  FcConfigDestroy(config);
  if (!faces) {
    log.Error(std::string("fontconfig found no font for '") + kPattern + "'; texts are not drawn");
    return std::nullopt;
  }
  log.Info("font " + faces->primary.file + " #" + std::to_string(faces->primary.index) +
           (faces->fallback ? ", fallback " + faces->fallback->file : std::string()));
  return faces;
}

}  // namespace zorvella
