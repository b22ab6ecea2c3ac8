#!/usr/bin/env python3
"""Cuts font files down to the characters the program can show, glyphs drawn as before:
    scripts/font-subset.py OUTPUT_FOLDER --texts FILE_OR_FOLDER... --fonts FONT...
Each FONT goes to OUTPUT_FOLDER under its own name. The characters kept are whole Unicode
blocks, those of the program's languages and of the symbols of physics and its notation, and
besides them every character of the text files (.ts, .cpp, .hpp; folders are searched), so a
text with a letter outside the blocks keeps it too.

The blocks are kept whole also because the program's light hinting is FreeType's autohinter, which
measures each script's heights and stems on reference letters of that script in the face: a
face cut to a few letters of a script can draw them slightly differently. A text's character
outside the blocks is kept, but its script's reference letters may not be: tst_translations
checks every character shown, drawn by the cut against the whole face, and says so.

Nothing that decides a pixel is cut away but the glyphs that are not kept: the hinting and its
tables, the embedded bitmaps that draw Wine's faces at small sizes, every layout feature
(kerning, the old table too, ligatures, marks), the names, and the OS/2 table's ranges and code
pages, from which the font database learns the writing systems a face supports.
"""
import argparse
import pathlib
import sys

from fontTools import subset

# The Unicode blocks kept whole, first and last code point.
BLOCKS = [
    (0x0020, 0x007E),  # Basic Latin, printable
    (0x00A0, 0x00FF),  # Latin-1 Supplement: ó, ×, ±, °, µ, ·, «», no-break space
    (0x0100, 0x017F),  # Latin Extended-A: ą ć ę ł ń ś ź ż and the other Central European letters
    (0x0370, 0x03FF),  # Greek: λ, ν, φ, Δ and the rest of the physicist's alphabet
    (0x0400, 0x04FF),  # Cyrillic: Ukrainian with є і ї ґ, and Russian
    (0x2000, 0x206F),  # General Punctuation: dashes, quotes „” “ ’, …, thin and narrow spaces
    (0x2070, 0x209F),  # Superscripts and Subscripts: ⁻¹ ² ³ ₀
    (0x2100, 0x214F),  # Letterlike Symbols: ℏ, №, ℃, Å
    (0x2190, 0x21FF),  # Arrows: ← ↑ → ↓
    (0x2200, 0x22FF),  # Mathematical Operators: − √ ∞ ≈ ≤ ≥ ∆ ∙
    (0xFFFD, 0xFFFD),  # the replacement character, for whatever could not be read
]

TEXT_SUFFIXES = {".ts", ".cpp", ".hpp"}


def text_files(paths):
    for path in map(pathlib.Path, paths):
        if path.is_dir():
            yield from sorted(p for p in path.rglob("*") if p.suffix in TEXT_SUFFIXES)
        elif path.is_file():
            yield path
        else:
            sys.exit(f"font-subset: no such text file or folder: {path}")


def characters(paths):
    kept = set()
    for first, last in BLOCKS:
        kept.update(range(first, last + 1))
    for path in text_files(paths):
        kept.update(ord(c) for c in path.read_text(encoding="utf-8") if c.isprintable())
    return kept


def options():
    o = subset.Options()
    o.layout_features = ["*"]
    o.legacy_kern = True
    o.hinting = True
    o.hinting_tables = ["*"]
    o.drop_tables = []  # the embedded bitmaps (EBDT, EBLC, EBSC) among them
    o.passthrough_tables = True
    o.name_IDs = ["*"]
    o.name_languages = ["*"]
    o.name_legacy = True
    o.legacy_cmap = True
    o.symbol_cmap = True
    o.notdef_outline = True
    o.prune_unicode_ranges = False
    if hasattr(o, "prune_codepages"):
        o.prune_codepages = False
    return o


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("output")
    parser.add_argument("--texts", nargs="+", required=True)
    parser.add_argument("--fonts", nargs="+", required=True)
    args = parser.parse_args()
    unicodes = characters(args.texts)
    output = pathlib.Path(args.output)
    output.mkdir(parents=True, exist_ok=True)
    for font_path in map(pathlib.Path, args.fonts):
        o = options()
        font = subset.load_font(str(font_path), o)
        subsetter = subset.Subsetter(o)
        subsetter.populate(unicodes=unicodes)
        subsetter.subset(font)
        target = output / font_path.name
        partial = target.with_name(target.name + ".partial")
        subset.save_font(font, str(partial), o)
        partial.replace(target)


if __name__ == "__main__":
    main()
