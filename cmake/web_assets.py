#!/usr/bin/python3
"""Build steps of the browser page that CMake runs: the Japanese font subset in two files, the
page naming them, the home-screen icons (which the desktop's installed icons are made by too),
the web app manifest and the service worker's file list. Runs with Debian's python3
(fontTools and Pillow from python3-fonttools and python3-pil)."""

import argparse
import base64
import hashlib
import json
import pathlib
import re
import sys

# Texts the scene, the content and typed names need besides what the sources hold: ASCII,
# both kana, Japanese punctuation and the full-width and half-width forms.
BASE_RANGES = [(0x20, 0x7E), (0xA0, 0xFF), (0x2010, 0x2027), (0x3000, 0x30FF),
               (0x31F0, 0x31FF), (0xFF01, 0xFF9F)]
SCANNED_SUFFIXES = {".cpp", ".h", ".txt", ".md", ".xml", ".html", ".json", ".js", ".in"}
FAMILY = "Noto Sans CJK JP"
# The board and its read-out in the 720 x 1280 screenshot, set on a square of the screen's
# background colour to become the icon.
ICON_CROP = (96, 800, 624, 1264)
ICON_BACKGROUND = (245, 241, 232)


def scanned_characters(folders):
    found = set()
    for folder in folders:
        for path in sorted(pathlib.Path(folder).rglob("*")):
            if path.is_file() and path.suffix in SCANNED_SUFFIXES:
                text = path.read_text(encoding="utf-8", errors="ignore")
                found.update(ord(c) for c in text if ord(c) > 0x7F)
    return found


def first_screen_characters(sources):
    """What the first screen can show: the characters of the string literals of the sources
    that build it (readings included, in their marks), and the digits the board shows."""
    found = set(ord(c) for c in "0123456789 ")
    for source in sources:
        text = re.sub(r"//[^\n]*", "", pathlib.Path(source).read_text(encoding="utf-8"))
        for literal in re.findall(r'"((?:[^"\\\n]|\\.)*)"', text):
            found.update(ord(c) for c in literal)
    return found


def face_index(collection):
    from fontTools.ttLib import TTCollection
    for index, face in enumerate(TTCollection(collection).fonts):
        if face["name"].getDebugName(1) == FAMILY:
            return index
    sys.exit(f"web_assets: no face named {FAMILY} in {collection}")


def save_subset(source, unicodes, out):
    from fontTools import subset
    from fontTools.ttLib import TTFont
    font = TTFont(source, fontNumber=face_index(source), lazy=False)
    options = subset.Options()
    options.flavor = "woff2"
    # Only the features horizontal text applies by default: the canvas and the name field never
    # set vertical writing ("vert") or proportional kana ("palt"), which took a third of the
    # first file.
    options.layout_features = ["kern", "liga"]
    options.name_IDs = [0, 1, 2, 3, 4, 5, 6]
    options.hinting = False
    subsetter = subset.Subsetter(options)
    subsetter.populate(unicodes=sorted(unicodes))
    subsetter.subset(font)
    font.flavor = "woff2"
    font.save(out)


def build_font(args):
    unicodes = scanned_characters(args.scan)
    for first, last in BASE_RANGES:
        unicodes.update(range(first, last + 1))
    first_screen = first_screen_characters(args.first_screen) & unicodes
    save_subset(args.source, first_screen, args.out)
    save_subset(args.source, unicodes - first_screen, args.rest_out)


def unicode_range(points):
    """Code points as a CSS unicode-range, each run of consecutive ones as one span."""
    spans = []
    for point in sorted(points):
        if spans and spans[-1][1] == point - 1:
            spans[-1][1] = point
        else:
            spans.append([point, point])
    return ",".join(f"U+{a:X}" if a == b else f"U+{a:X}-{b:X}" for a, b in spans)


def build_index(args):
    """The page with the first screen's font face, for the characters its file holds (page.js
    adds the face of the rest once the first frame is shown: a second face of the family, even
    one for other characters, slows the first frame's texts by half), and the policy's hash of
    the style block it is in."""
    from fontTools.ttLib import TTFont
    faces = ('@font-face {{ font-family: "Zorvella JP"; src: url({}) format("woff2"); '
             'font-display: swap; unicode-range: {}; }}').format(
                 pathlib.Path(args.first_font).name, unicode_range(TTFont(args.first_font).getBestCmap()))
    text = pathlib.Path(args.template).read_text(encoding="utf-8").replace("@FONT_FACES@", faces)
    styles = re.findall(r"<style>(.*?)</style>", text, re.S)
    if len(styles) != 1:
        sys.exit(f"web_assets: {args.template} needs one style block, not {len(styles)}")
    digest = base64.b64encode(hashlib.sha256(styles[0].encode("utf-8")).digest()).decode()
    pathlib.Path(args.out).write_text(text.replace("@STYLE_HASH@", "sha256-" + digest), encoding="utf-8")


def build_icons(args):
    from PIL import Image
    shot = Image.open(args.screenshot).convert("RGB")
    if shot.size != (720, 1280):
        shot = shot.resize((720, 1280), Image.LANCZOS)
    board = shot.crop(ICON_CROP)
    side = max(board.size)
    square = Image.new("RGB", (side, side), ICON_BACKGROUND)
    square.paste(board, ((side - board.size[0]) // 2, (side - board.size[1]) // 2))
    for size in args.sizes:
        square.resize((size, size), Image.LANCZOS).save(pathlib.Path(args.out) / f"icon-{size}.png")


def build_manifest(args):
    icons = [{"src": f"icon-{size}.png", "sizes": f"{size}x{size}", "type": "image/png",
              "purpose": "any"} for size in args.sizes]
    template = pathlib.Path(args.template).read_text(encoding="utf-8")
    text = template.replace("@ICONS@", ", ".join(json.dumps(icon) for icon in icons))
    pathlib.Path(args.out).write_text(text, encoding="utf-8")


def build_service_worker(args):
    page = pathlib.Path(args.page)
    out = pathlib.Path(args.out)
    files = sorted(p for p in page.rglob("*") if p.is_file() and p.resolve() != out.resolve())
    digest = hashlib.sha256()
    for path in files:
        digest.update(path.relative_to(page).as_posix().encode())
        digest.update(path.read_bytes())
    names = ["./"] + [path.relative_to(page).as_posix() for path in files]
    template = pathlib.Path(args.template).read_text(encoding="utf-8")
    text = template.replace("@VERSION@", digest.hexdigest()[:16])
    text = text.replace("@FILES@", ", ".join(json.dumps(name) for name in names))
    out.write_text(text, encoding="utf-8")


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    steps = parser.add_subparsers(dest="step", required=True)
    font = steps.add_parser("font")
    font.add_argument("--source", required=True)
    font.add_argument("--out", required=True)
    font.add_argument("--rest-out", required=True)
    font.add_argument("--scan", nargs="+", default=[])
    font.add_argument("--first-screen", nargs="+", default=[])
    font.set_defaults(run=build_font)
    index = steps.add_parser("index")
    index.add_argument("--template", required=True)
    index.add_argument("--out", required=True)
    index.add_argument("--first-font", required=True)
    index.set_defaults(run=build_index)
    icons = steps.add_parser("icons")
    icons.add_argument("--screenshot", required=True)
    icons.add_argument("--out", required=True)
    icons.add_argument("--sizes", type=int, nargs="+", default=[192, 512])
    icons.set_defaults(run=build_icons)
    manifest = steps.add_parser("manifest")
    manifest.add_argument("--template", required=True)
    manifest.add_argument("--out", required=True)
    # None when the page is built without icons.
    manifest.add_argument("--sizes", type=int, nargs="*", default=[192, 512])
    manifest.set_defaults(run=build_manifest)
    worker = steps.add_parser("service-worker")
    worker.add_argument("--page", required=True)
    worker.add_argument("--template", required=True)
    worker.add_argument("--out", required=True)
    worker.set_defaults(run=build_service_worker)
    args = parser.parse_args()
    args.run(args)


if __name__ == "__main__":
    main()
