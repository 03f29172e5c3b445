#!/usr/bin/env python3
"""Cuts the game's fonts down to the characters its texts, templates and code use (browser build).

  subset-fonts.py --resources DIR --sources DIR... --base OUT --extra OUT

--base gets what the first download carries: the Latin languages' faces (regular and bold) and the
colour emoji. --extra gets the Chinese and Japanese faces, which the page fetches when the language
is chosen. Faces come from Debian's fonts-noto-cjk and fonts-noto-color-emoji packages.
"""
import argparse
import csv
import io
import json
import os
import re
import sys

from fontTools import subset
from fontTools.ttLib import TTFont

CJK_DIR = "/usr/share/fonts/opentype/noto"
EMOJI = "/usr/share/fonts/truetype/noto/NotoColorEmoji.ttf"
# Faces inside the CJK collections, as the desktop build picks them (engine/render/Fonts.cpp).
FACE_JAPANESE = 0
FACE_SIMPLIFIED_CHINESE = 2
LANGUAGES = ["en", "cn", "pt", "es", "de", "ja"]

# Always there: printable ASCII, Latin-1, the punctuation, symbols and marks typed or shown anywhere.
ALWAYS = set(range(0x20, 0x7F)) | set(range(0xA0, 0x180)) | set(range(0x2010, 0x2060)) | \
    set(range(0x20A0, 0x20C0)) | {0x2190, 0x2191, 0x2192, 0x2193, 0x2713, 0x2714, 0x2715, 0x2716, 0x00D7,
                                  0x221E, 0x2605, 0x2606, 0x25CF, 0x25CB, 0x3000, 0x3001, 0x3002, 0xFF01,
                                  0xFF0C, 0xFF1A, 0xFF1B, 0xFF1F, 0xFFFD}
# Emoji sequences are built from these as well.
EMOJI_JOINERS = {0x200D, 0xFE0E, 0xFE0F, 0x20E3} | set(range(0x1F3FB, 0x1F400)) | set(range(0x1F1E6, 0x1F200)) | \
    set(range(0xE0020, 0xE0080))


def strings_of(node, out):
    if isinstance(node, str):
        out.append(node)
    elif isinstance(node, dict):
        for k, v in node.items():
            out.append(k)
            strings_of(v, out)
    elif isinstance(node, list):
        for v in node:
            strings_of(v, out)


def chars(texts):
    return {ord(c) for t in texts for c in t}


def language_of(path, resources):
    rel = os.path.relpath(path, resources).split(os.sep)
    if len(rel) >= 2 and rel[0] == "Config" and rel[1] in LANGUAGES:
        return rel[1]
    return None


def collect(resources, sources):
    per_language = {lang: [] for lang in LANGUAGES}
    shared = []
    for root, _, files in os.walk(resources):
        for name in files:
            path = os.path.join(root, name)
            if name.endswith(".json"):
                with open(path, encoding="utf-8") as f:
                    try:
                        doc = json.load(f)
                    except ValueError as e:
                        sys.exit(f"subset-fonts: {path}: {e}")
                texts = []
                strings_of(doc, texts)
                lang = language_of(path, resources)
                (per_language[lang] if lang else shared).extend(texts)
            elif name.endswith(".csv"):
                with open(path, encoding="utf-8", newline="") as f:
                    rows = list(csv.reader(f))
                if not rows:
                    continue
                header = [h.strip() for h in rows[0]]
                for row in rows[1:]:
                    for i, cell in enumerate(row):
                        lang = header[i] if i < len(header) else None
                        (per_language[lang] if lang in per_language else shared).append(cell)
    literal = re.compile(r'"((?:[^"\\\n]|\\.)*)"')
    for top in sources:
        for root, _, files in os.walk(top):
            for name in files:
                if name.endswith((".cpp", ".h")):
                    with open(os.path.join(root, name), encoding="utf-8", errors="replace") as f:
                        shared.extend(literal.findall(f.read()))
    return per_language, shared


def cut(source, face, unicodes, out):
    options = subset.Options()
    options.layout_features = ["*"]
    options.name_IDs = ["*"]
    options.hinting = False
    options.notdef_outline = True
    options.recalc_bounds = True
    font = TTFont(source, fontNumber=face, lazy=False) if face is not None else TTFont(source)
    s = subset.Subsetter(options)
    s.populate(unicodes=sorted(unicodes))
    s.subset(font)
    os.makedirs(os.path.dirname(out), exist_ok=True)
    font.save(out)
    font.close()
    return os.path.getsize(out)


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("--resources", required=True)
    ap.add_argument("--sources", nargs="+", default=[])
    ap.add_argument("--base", required=True)
    ap.add_argument("--extra", required=True)
    a = ap.parse_args()

    per_language, shared = collect(a.resources, a.sources)
    everything = chars(shared) | {c for texts in per_language.values() for c in chars(texts)}
    latin = ALWAYS | chars(shared) | chars(per_language["en"] + per_language["pt"] + per_language["es"] +
                                             per_language["de"])
    groups = {
        "latin": (a.base, FACE_SIMPLIFIED_CHINESE, latin),
        "cn": (a.extra, FACE_SIMPLIFIED_CHINESE, latin | chars(per_language["cn"])),
        "ja": (a.extra, FACE_JAPANESE, latin | chars(per_language["ja"])),
    }
    for group, (folder, face, unicodes) in groups.items():
        for weight in ("Regular", "Bold"):
            src = os.path.join(CJK_DIR, f"NotoSansCJK-{weight}.ttc")
            size = cut(src, face, unicodes, os.path.join(folder, f"{group}-{weight}.otf"))
            print(f"subset-fonts: {group}-{weight}.otf {len(unicodes)} characters, {size // 1024} KB")
    size = cut(EMOJI, None, everything | EMOJI_JOINERS, os.path.join(a.base, "emoji.ttf"))
    print(f"subset-fonts: emoji.ttf {size // 1024} KB")


if __name__ == "__main__":
    main()
