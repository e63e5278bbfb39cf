#!/usr/bin/env python3
"""Extracts the texts a user sees into the Qt Linguist files translations/setup-guide_<lang>.ts.

Texts come from the stored layouts (context: the layout's root, disambiguation: "Component.Property"),
from the code's calls Tr("Context", "English") or Tr("Context", "English", "disambiguation") (see
platform/core/Translation.h) and from the identity's texts a user reads (the support line). Existing
translations are kept; an entry whose English changed keeps its old translation but is marked
unfinished, a new one is unfinished and empty, one no longer found is marked vanished. Names printed
on the card are entered as they are, finished.

    tools/update_translations.py [--root DIR] de [fr ...]
"""
import argparse
import pathlib
import re
import sys
import xml.etree.ElementTree as ET

LAYOUTS = ["app/layout/MainForm.lay.in"]
CODE_DIRS = ["app", "controls", "platform"]
# Properties whose strings a user sees or hears (platform/layout/PlatformClasses.cpp, controls/ControlClasses.cpp).
TEXT_PROPERTIES = {"Caption", "Text", "Title", "CallHow", "Lines.Strings", "Items.Strings"}
PRINTED_ON_CARD = re.compile(r"^(LDx[OI]|COMx|X\d+|JP\d+)$")

STRING = r"'(?:[^']|'')*'"


def unquote(literals):
    return "".join(m[1:-1].replace("''", "'") for m in re.findall(STRING, literals))


def layout_messages(path):
    """(context, source, disambiguation) of each text of a layout, in order."""
    lines = path.read_text(encoding="utf-8").splitlines()
    stack, messages, i = [], [], 0
    while i < len(lines):
        line = lines[i].strip()
        i += 1
        obj = re.match(r"(?:object|inherited)\s+(\w+)\s*:", line)
        if obj:
            stack.append(obj.group(1))
            continue
        if line == "end" and stack:
            stack.pop()
            continue
        prop = re.match(r"([\w.]+)\s*=\s*(.*)$", line)
        if not prop or prop.group(1) not in TEXT_PROPERTIES or not stack:
            continue
        name, value = prop.group(1), prop.group(2)
        short = name.replace(".Strings", "")
        where = stack[-1] + "." + short
        if value.startswith("("):
            # A list: one string per item, each perhaps continued with '+'; ends with ')'.
            body = value[1:]
            items, current = [], body
            while True:
                done = current.rstrip().endswith(")")
                text = current.rstrip()[:-1] if done else current
                if text.strip():
                    items.append(text.strip())
                if done:
                    break
                current = lines[i].strip()
                i += 1
            joined = []
            for item in items:
                if joined and joined[-1].rstrip().endswith("+"):
                    joined[-1] = joined[-1].rstrip()[:-1] + item
                else:
                    joined.append(item)
            for item in joined:
                messages.append((stack[0], unquote(item), where))
        else:
            while value.rstrip().endswith("+"):
                value = value.rstrip()[:-1] + lines[i].strip()
                i += 1
            messages.append((stack[0], unquote(value), where))
    return [m for m in messages if m[1]]


CPP_STRING = r'"((?:[^"\\]|\\.)*)"'
LITERALS = r'((?:"(?:[^"\\]|\\.)*"\s*)+)'
# Tr("Context", "English" ...) or Tr("Context", "English", "disambiguation").
TR_CALL = re.compile(r'\bTr(?:Mark)?\(\s*' + CPP_STRING + r'\s*,\s*' + LITERALS + r'(?:,\s*' + LITERALS + r')?[,)]', re.S)
# Texts the build gives the code (cmake/Identity.cmake, app/Identity.h.in) that a user reads, each
# translated as Tr("ProgramIdentity", ProgramIdentity::<Name>, "<Name>").
IDENTITY = "cmake/Identity.cmake"
IDENTITY_TEXTS = {"SETUP_GUIDE_DISPLAY_NAME": "DisplayName", "SETUP_GUIDE_SUPPORT": "Support"}


def cpp_unescape(text):
    return text.replace('\\"', '"').replace("\\n", "\n").replace("\\\\", "\\")


def code_messages(root):
    found = []
    for folder in CODE_DIRS:
        for path in sorted((root / folder).rglob("*.cpp")):
            for m in TR_CALL.finditer(path.read_text(encoding="utf-8")):
                source, where = ("".join(cpp_unescape(s) for s in re.findall(CPP_STRING, g or "")) for g in m.group(2, 3))
                found.append((cpp_unescape(m.group(1)), source, where))
    return found


def identity_messages(root):
    found = []
    text = (root / IDENTITY).read_text(encoding="utf-8")
    for variable, name in IDENTITY_TEXTS.items():
        m = re.search(r'^set\(' + variable + r'\s+"((?:[^"\\]|\\.)*)"\)', text, re.M)
        if not m:
            sys.exit(f"{IDENTITY}: no {variable}")
        found.append(("ProgramIdentity", m.group(1), name))
    return found


def read_ts(path):
    """{(context, source, disambiguation): (translation, type)}"""
    known = {}
    if not path.exists():
        return known
    for context in ET.parse(path).getroot().iter("context"):
        name = context.findtext("name", "")
        for message in context.iter("message"):
            translation = message.find("translation")
            key = (name, message.findtext("source", ""), message.findtext("comment", ""))
            known[key] = (translation.text or "", translation.get("type", ""))
    return known


def write_ts(path, language, messages, known):
    root = ET.Element("TS", version="2.1", language=language)
    by_context = {}
    for key in messages:
        by_context.setdefault(key[0], []).append(key)
    vanished = [k for k in known if k not in set(messages)]
    for key in vanished:
        by_context.setdefault(key[0], []).append(key)
    for context_name, keys in by_context.items():
        context = ET.SubElement(root, "context")
        ET.SubElement(context, "name").text = context_name
        for key in keys:
            _, source, where = key
            message = ET.SubElement(context, "message")
            ET.SubElement(message, "source").text = source
            if where:
                ET.SubElement(message, "comment").text = where
            translation = ET.SubElement(message, "translation")
            if key in vanished:
                translation.text, kind = known[key][0], "vanished"
            elif key in known:
                translation.text, kind = known[key]
            elif PRINTED_ON_CARD.match(source):
                translation.text, kind = source, ""
                ET.SubElement(message, "translatorcomment").text = "Printed on the card: keep as printed."
            else:
                # The same place with other English: the old words as a start, to be checked.
                old = next((v[0] for k, v in known.items() if k[0] == key[0] and where and k[2] == where), "")
                translation.text, kind = old, "unfinished"
            if kind:
                translation.set("type", kind)
    ET.indent(root)
    text = '<?xml version="1.0" encoding="utf-8"?>\n<!DOCTYPE TS>\n' + ET.tostring(root, encoding="unicode") + "\n"
    path.write_text(text, encoding="utf-8")


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--root", default=pathlib.Path(__file__).resolve().parent.parent, type=pathlib.Path)
    parser.add_argument("languages", nargs="+")
    args = parser.parse_args()
    messages = []
    for layout in LAYOUTS:
        messages += layout_messages(args.root / layout)
    messages += code_messages(args.root)
    messages += identity_messages(args.root)
    unique = list(dict.fromkeys(messages))
    for language in args.languages:
        if not re.fullmatch(r"[a-z]{2,3}(_[A-Z]{2})?", language):
            sys.exit(f"not a language code: {language}")
        path = args.root / "translations" / f"setup-guide_{language}.ts"
        write_ts(path, language, unique, read_ts(path))
        print(f"{path}: {len(unique)} texts")


if __name__ == "__main__":
    main()
