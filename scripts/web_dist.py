#!/usr/bin/python3
"""Writes the built browser page as a folder ready to be served by any static web server:

    scripts/web_dist.py PAGE DIR

PAGE is the built page (build/web/page); DIR must be new or empty. Files whose address others
know keep their names: the pages (*.html), the service worker (its address is registered) and
the manifest. Every other file is renamed after its contents (zorvella.js becomes
zorvella.<hash>.js), and the references to it in the page's text files are rewritten, so a
server may let browsers keep those files for a year. Each file that compresses gets a .br and a
.gz copy beside it, for servers that send a precompressed copy to a browser that accepts it.
The page's own gzip copy of a file (NAME.gz beside NAME: the code, which the page inflates
itself where a plain host compresses nothing) is left out and what named it names NAME: such a
server sends NAME as brotli, smaller, and a browser that does not inflate has nothing to do.
A page whose policy allows its inline style by hash gets the hash of its rewritten style.
Prints the folder's size raw and as served with brotli or gzip."""

import base64
import gzip
import hashlib
import os
import pathlib
import re
import sys

import brotli

STABLE_SUFFIXES = {".html"}
STABLE_NAMES = {"sw.js", "manifest.webmanifest"}
TEXT_SUFFIXES = {".html", ".js", ".mjs", ".css", ".json", ".webmanifest", ".svg", ".txt", ".xml"}
# Formats compressed already: another layer only costs the server and the browser time.
COMPRESSED_SUFFIXES = {".png", ".jpg", ".jpeg", ".gif", ".webp", ".woff2", ".br", ".gz"}
HASH_LENGTH = 10


def fail(message):
    sys.exit("web_dist: " + message)


def is_stable(relative):
    return relative.suffix in STABLE_SUFFIXES or relative.as_posix() in STABLE_NAMES


def reference_pattern(reference):
    # The reference as a whole token: not part of a longer name or path before or after it.
    return re.compile(r"(?<![\w.\-/])((?:\./)?)" + re.escape(reference) + r"(?![\w\-]|\.\w)")


def inline_hash(block):
    return "'sha256-" + base64.b64encode(hashlib.sha256(block.encode("utf-8")).digest()).decode() + "'"


def follow_inline_hashes(original, rewritten):
    """The page's policy allows its inline style by the style's hash: a style whose references
    were rewritten needs its new hash there."""
    blocks = re.compile(r"<style>(.*?)</style>", re.S)
    for old, new in zip(blocks.findall(original), blocks.findall(rewritten)):
        if old != new:
            rewritten = rewritten.replace(inline_hash(old), inline_hash(new))
    return rewritten


class Dist:
    def __init__(self, page):
        self.page = page
        found = sorted(p.relative_to(page) for p in page.rglob("*") if p.is_file())
        # The page's gzip copies, each with the file it holds.
        self.copies = {f: f.with_suffix("") for f in found if f.suffix == ".gz" and f.with_suffix("") in found}
        self.files = [f for f in found if f not in self.copies]
        self.hashed = [f for f in self.files if not is_stable(f)]
        self.names = {}  # relative path -> relative path as written
        self.contents = {}  # relative path -> bytes as written

    def references(self, relative, text):
        """The renamed files that `text`, of the file `relative`, names, each with the reference
        as written."""
        found = []
        for target in self.hashed:
            if target == relative:
                continue
            reference = pathlib.Path(os.path.relpath(target, relative.parent)).as_posix()
            if reference_pattern(reference).search(text):
                found.append((target, reference))
        return found

    def resolve(self, relative, visiting=()):
        """Writes out `relative` after the files it names, whose new names its content holds."""
        if relative in self.contents:
            return
        if relative in visiting:
            fail("files name each other in a circle: " + " -> ".join(map(str, visiting)))
        data = (self.page / relative).read_bytes()
        if relative.suffix in TEXT_SUFFIXES:
            text = data.decode("utf-8")
            for copy in self.copies:
                reference = pathlib.Path(os.path.relpath(copy, relative.parent)).as_posix()
                # In a list of names (the service worker's), the file is named already.
                text = re.sub(r',\s*"' + re.escape(reference) + '"', "", text)
                text = reference_pattern(reference).sub(lambda m: m.group(1) + reference[: -len(".gz")], text)
            for target, reference in self.references(relative, text):
                self.resolve(target, visiting + (relative,))
                new_reference = reference[: -len(target.name)] + self.names[target].name
                text = reference_pattern(reference).sub(lambda m: m.group(1) + new_reference, text)
            if relative.suffix == ".html":
                text = follow_inline_hashes(data.decode("utf-8"), text)
            data = text.encode("utf-8")
        self.contents[relative] = data
        if is_stable(relative):
            self.names[relative] = relative
        else:
            digest = hashlib.sha256(data).hexdigest()[:HASH_LENGTH]
            self.names[relative] = relative.with_name(f"{relative.stem}.{digest}{relative.suffix}")

    def write(self, out):
        for relative in self.files:
            self.resolve(relative)
        sizes = {"raw": 0, "br": 0, "gz": 0}
        for relative in self.files:
            data = self.contents[relative]
            path = out / self.names[relative]
            path.parent.mkdir(parents=True, exist_ok=True)
            path.write_bytes(data)
            sizes["raw"] += len(data)
            compressed = {"br": data, "gz": data}
            if relative.suffix not in COMPRESSED_SUFFIXES:
                compressed["br"] = brotli.compress(data, quality=11)
                compressed["gz"] = gzip.compress(data, compresslevel=9, mtime=0)
            for encoding, copy in compressed.items():
                # A copy no smaller than the file is left out; the server sends the file.
                if len(copy) < len(data):
                    path.with_name(path.name + "." + encoding).write_bytes(copy)
                sizes[encoding] += min(len(copy), len(data))
        return sizes


def main():
    if len(sys.argv) != 3:
        sys.exit(__doc__)
    page, out = pathlib.Path(sys.argv[1]), pathlib.Path(sys.argv[2])
    if not (page / "index.html").is_file() or not (page / "sw.js").is_file():
        fail(f"{page} is no built page (no index.html and sw.js): build it with scripts/web first")
    if out.exists() and (not out.is_dir() or any(out.iterdir())):
        fail(f"{out} exists and is not an empty folder: give a new folder")
    if out.resolve().is_relative_to(page.resolve()):
        fail(f"{out} lies inside the page {page}")
    out.mkdir(parents=True, exist_ok=True)
    dist = Dist(page)
    sizes = dist.write(out)
    print(f"{out}: {len(dist.files)} files, {sizes['raw']} bytes; as served with brotli "
          f"{sizes['br']} bytes, with gzip {sizes['gz']} bytes")


if __name__ == "__main__":
    main()
