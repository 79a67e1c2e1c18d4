#!/usr/bin/env python3
"""Adds one German source text with its English and Portuguese renderings to
both translation tables (resources/translations/kestrune_{en,pt}.ts).

    scripts/add-translation.py "Deutscher Text" "English text" "Texto em português"

Refuses a text that is already a key of either table. Use "\\n" for a line break.
"""
import pathlib
import re
import sys
from xml.sax.saxutils import escape, unescape

ROOT = pathlib.Path(__file__).resolve().parent.parent / "resources" / "translations"


def xml(text: str) -> str:
    return escape(text, {'"': "&quot;"})


def add(path: pathlib.Path, source: str, translation: str) -> None:
    content = path.read_text(encoding="utf-8")
    if f"<source>{xml(source)}</source>" in content:
        sys.exit(f"{path.name}: already a key: {source!r}")
    message = (
        "    <message>\n"
        f"        <source>{xml(source)}</source>\n"
        f"        <translation>{xml(translation)}</translation>\n"
        "    </message>\n"
    )
    # Messages stay sorted by source text, so that texts added on different
    # branches land in different places and merge without conflicts.
    position = content.rindex("</context>")
    for match in re.finditer(r"    <message>\n        <source>(.*?)</source>", content, re.S):
        if unescape(match.group(1), {"&quot;": '"'}) > source:
            position = match.start()
            break
    path.write_text(content[:position] + message + content[position:], encoding="utf-8")


def main() -> None:
    if len(sys.argv) != 4:
        sys.exit(__doc__)
    german, english, portuguese = (arg.replace("\\n", "\n") for arg in sys.argv[1:])
    for path in (ROOT / "kestrune_en.ts", ROOT / "kestrune_pt.ts"):
        add(path, german, english if path.name.endswith("_en.ts") else portuguese)


if __name__ == "__main__":
    main()
