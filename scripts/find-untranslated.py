#!/usr/bin/env python3
"""Lists German-looking string literals under src/ that are not keys of the
translation tables. Pieces of texts built from placeholder templates show up
too; check each line against the templates before adding a key with
scripts/add-translation.py."""
import pathlib as _p
ROOT = _p.Path(__file__).resolve().parent.parent
import re,sys,pathlib,xml.etree.ElementTree as ET
keys={m.find('source').text for m in ET.parse(str(ROOT / 'resources/translations/kestrune_en.ts')).iter('message')}
strlit=r'"(?:[^"\\\n]|\\.)*"'
pat=re.compile(r'(?:QStringLiteral|QString::fromUtf8|QLatin1String|tr)\s*\(\s*((?:'+strlit+r'\s*)+)\)|(?<![\w>])((?:'+strlit+r'\s*){1,})')
def unq(s):
    parts=re.findall(strlit,s)
    out=''
    for p in parts:
        b=p[1:-1]
        b=re.sub(r'\\(.)',lambda m:{'n':'\n','t':'\t','"':'"','\\':'\\'}.get(m.group(1),m.group(1)),b)
        out+=b
    return out
german=re.compile(r'[äöüÄÖÜß]|\b(der|die|und|nicht|ist|mit|für|von|zum|auf|ein|eine|wird|bitte|Bitte|kein|keine|konnte|werden)\b')
for root in (sys.argv[1:] or [str(ROOT / "src")]):
  for p in sorted(pathlib.Path(root).rglob('*.cpp')):
    src=p.read_text()
    src=re.sub(r'//[^\n]*','',src)
    for m in pat.finditer(src):
        s=unq(m.group(1) or m.group(2))
        if len(s)<4 or s in keys or not german.search(s): continue
        line=src[:m.start()].count('\n')+1
        print(f'{p}:{line}: {s!r}')
