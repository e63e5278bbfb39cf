"""Prints, one per line, every text of a stored layout that the bench sheet must hold: circle titles
(without &), option list items, label captions and panel explanations (joined as the layout joins
its quoted pieces)."""
import re
import sys

text = open(sys.argv[1], encoding="utf-8").read()


def quoted(s):
    # Pieces joined with + form one string; '' inside stands for a quote.
    return "".join(p.replace("''", "'") for p in re.findall(r"'((?:[^']|'')*)'", s))


found = []
for m in re.finditer(r"^\s*Title = (.*)$", text, re.M):
    found.append(quoted(m.group(1)).replace("&", ""))
for m in re.finditer(r"^\s*(Items|Lines)\.Strings = \((.*?)\)\s*$", text, re.M | re.S):
    body = m.group(2)
    # One string per line, unless a line ends with + (the string goes on).
    for item in re.split(r"(?<!\+)\n", body):
        if item.strip():
            found.append(quoted(item))
for m in re.finditer(r"object \w+: TLabel.*?Caption = (.*?)$", text, re.M | re.S):
    found.append(quoted(m.group(1)))
for t in dict.fromkeys(found):
    print(t)
