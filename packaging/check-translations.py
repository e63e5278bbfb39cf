#!/usr/bin/env python3
"""Checks that the manual page and the metainfo say everything the English ones say in every
language the guide ships (one translations/setup-guide_<language>.ts each).

Manual pages: the same sections, paragraphs and tagged entries in the same order, the same
options, the same names kept as they are (commands, variables, paths, the card's and maker's
names, the @...@ substitutions), the same title line, and each renders without a warning, with
every character of its text intact and no line wider than the terminal.
Metainfo: every paragraph and list item of the description, the name, the summary and the caption
given once per language, keeping the names of the English text; keywords per language, each one
among the desktop entry's keywords in that language, whose names are the metainfo's names.

usage: check-translations.py --translations DIR --man-english PAGE --man-translated PATTERN
                             --metainfo FILE --desktop FILE
PATTERN holds {language}: build/packaging/setup-guide.{language}.1 or
root/usr/share/man/{language}/man1/setup-guide.1.gz; pages may be gzip-compressed.
"""
import argparse
import glob
import gzip
import os
import re
import subprocess
import sys
import unicodedata
import xml.etree.ElementTree as ET

WIDTH = 80
XML_LANG = '{http://www.w3.org/XML/1998/namespace}lang'
# The macros that make a page's outline: sections, paragraphs, tagged entries.
OUTLINE = ('SH', 'SS', 'PP', 'LP', 'P', 'IP', 'TP', 'TQ')
OPTION = re.compile(r'(?<![\w\\-])(?:\\-){1,2}[a-z][a-z-]*')
# Written as printed in any language: upper-case words with digits, dashes, slashes and
# underscores (KORVEL, VELUM-4, RS-422/RS-485, QT_QPA_PLATFORM, SIGTERM), @...@ substitutions and
# paths; a metavariable such as FILE.pdf is translated, and so are two-letter words (US, A4). CJK
# text may write a kept word against the next one (UARTクロック).
KEPT = re.compile(r'@[A-Z_]+@|\$?[A-Z][A-Z0-9_/-]+[A-Z0-9](?![A-Za-z0-9_]|\.[a-z])|[\w$.-]*/[\w$.*<>/-]+')


def read_text(path):
    opener = gzip.open if path.endswith('.gz') else open
    with opener(path, 'rt', encoding='utf-8') as f:
        return f.read()


class Page:
    def __init__(self, path):
        self.path = path
        self.lines = read_text(path).splitlines()
        self.outline = []  # (macro, argument) of the outline macros, in order
        self.tags = []     # the line that follows each .TP/.TQ
        body = []
        for i, line in enumerate(self.lines):
            match = re.match(r'\.(\w+)\s*(.*)', line)
            if line.startswith('.\\"'):
                continue
            if match and match.group(1) in OUTLINE:
                self.outline.append((match.group(1), match.group(2)))
                if match.group(1) in ('TP', 'TQ') and i + 1 < len(self.lines):
                    self.tags.append(self.lines[i + 1])
            elif not (match and match.group(1) == 'TH'):
                body.append(line)
        self.body = '\n'.join(body)
        # The text without font changes and break points, which sit inside words in CJK text.
        self.words = re.sub(r'\\f[BIRP]|\\:|\\c$', '', self.body, flags=re.M)
        self.title = next((l for l in self.lines if l.startswith('.TH ')), '')

    def options(self):
        return sorted(set(OPTION.findall(self.words)))

    def kept_names(self):
        return set(KEPT.findall(self.words.replace('\\-', '-').replace('\\~', ' ')))


def tag_fixed(tag):
    """What an entry's tag names that no language changes: the option, the status, the variable or
    the path, not the metavariable."""
    fixed = re.finditer(r'(?:\\-)+[a-z-]+|\$?[A-Z][A-Z0-9_]+(?![\w.])|^\.B \d+$|\S*/\S*', tag)
    return [m.group(0) for m in fixed]


def title_fields(title):
    # .TH name section date source manual: all but the manual's name are the same in every language.
    return re.findall(r'"[^"]*"|\S+', title)[1:5]


def rendered(path):
    env = dict(os.environ, LC_ALL='C.UTF-8', LANG='C.UTF-8', MANWIDTH=str(WIDTH), MAN_KEEP_FORMATTING='')
    man = subprocess.run(['man', '--warnings', '-E', 'UTF-8', '-l', path], env=env,
                         capture_output=True, text=True, encoding='utf-8')
    source = read_text(path).encode('utf-8')
    groff = subprocess.run(['groff', '-k', '-man', '-Tutf8', '-ww', '-z'], input=source, env=env,
                           capture_output=True)
    return man.stdout, (man.stderr + groff.stderr.decode('utf-8', 'replace')).strip()


def columns(line):
    return sum(2 if unicodedata.east_asian_width(c) in 'WF' else 1 for c in line)


def identity_text(translations, language, comment):
    """An identity text (context ProgramIdentity, its name as the comment) and its translation in the
    language's .ts."""
    root = ET.parse(os.path.join(translations, f'setup-guide_{language}.ts')).getroot()
    for context in root.iter('context'):
        if context.findtext('name') == 'ProgramIdentity':
            for message in context.iter('message'):
                if message.findtext('comment') == comment:
                    return message.findtext('source'), message.findtext('translation')
    return None, None


def support_line(translations, language):
    return identity_text(translations, language, 'Support')


def check_program_name(translations, desktop_path, languages, problems):
    """The program calls itself what its desktop entry calls it, in every language (--help, About)."""
    entry = desktop_entry(desktop_path)
    for language in languages:
        source, translation = identity_text(translations, language, 'DisplayName')
        if source is None:
            problems.append(f'setup-guide_{language}.ts: the program\'s name is not among its texts')
        elif source != entry.get('Name') or translation != entry.get(f'Name[{language}]'):
            problems.append(f'setup-guide_{language}.ts: the program\'s name {source!r} -> {translation!r} differs '
                            f'from the desktop entry\'s {entry.get("Name")!r} -> {entry.get(f"Name[{language}]")!r}')


def check_pages(english_path, pattern, languages, translations, problems):
    english = Page(english_path)
    for page_path in [english_path] + [pattern.format(language=l) for l in languages]:
        if not os.path.exists(page_path):
            problems.append(f'{page_path}: missing')
            continue
        page = Page(page_path)
        text, warnings = rendered(page_path)
        if warnings:
            problems.append(f'{page_path}: renders with warnings: {warnings}')
        for line in text.splitlines():
            if columns(line) > WIDTH:
                problems.append(f'{page_path}: a line wider than {WIDTH} columns: {line}')
        # Every letter of the text reaches the terminal (no CJK or accented character dropped).
        lost = {c for c in page.body if ord(c) > 127} - set(text)
        if lost:
            problems.append(f'{page_path}: characters lost in rendering: {"".join(sorted(lost))}')
        if page_path == english_path:
            continue
        if [m for m, _ in page.outline] != [m for m, _ in english.outline]:
            problems.append(f'{page_path}: outline {[m for m, _ in page.outline]} differs from the '
                            f'English {[m for m, _ in english.outline]} (sections '
                            f'{[a for m, a in page.outline if m == "SH"]} against '
                            f'{[a for m, a in english.outline if m == "SH"]})')
        elif [tag_fixed(t) for t in page.tags] != [tag_fixed(t) for t in english.tags]:
            problems.append(f'{page_path}: entries {[tag_fixed(t) for t in page.tags]} differ from the '
                            f'English {[tag_fixed(t) for t in english.tags]}')
        if page.options() != english.options():
            problems.append(f'{page_path}: options {page.options()} differ from the English {english.options()}')
        missing = english.kept_names() - page.kept_names()
        if missing:
            problems.append(f'{page_path}: lacks names the English page has: {sorted(missing)}')
        # The support line reads as the page's language says it (the program's --help says the same).
        source, translation = support_line(translations, page_path_language(pattern, page_path))
        if source and translation and translation not in read_text(page_path):
            problems.append(f'{page_path}: does not give the support line in its language ({translation!r})')
        if title_fields(page.title) != title_fields(english.title):
            problems.append(f'{page_path}: title line {page.title!r} differs from the English {english.title!r}')


def desktop_entry(path):
    entries = {}
    for line in read_text(path).splitlines():
        key, sep, value = line.partition('=')
        if sep:
            entries[key] = value
    return entries


def words(text):
    return ' '.join((text or '').split())


def check_metainfo(path, desktop_path, languages, problems):
    root = ET.parse(path).getroot()
    desktop = desktop_entry(desktop_path)

    def translated(parent, tags):
        """Each English element of `tags` under parent with the translations that follow it."""
        groups = []
        for child in parent:
            if child.tag not in tags:
                continue
            if child.get(XML_LANG) is None:
                groups.append((child, {}))
            elif groups:
                groups[-1][1].setdefault(child.get(XML_LANG), []).append(child)
            else:
                problems.append(f'{path}: <{child.tag} xml:lang="{child.get(XML_LANG)}"> before its English text')
        return groups

    places = [(root, ('name', 'summary')), (root.find('description'), ('p',)),
              (root.find('description/ul'), ('li',)), (root.find('screenshots/screenshot'), ('caption',))]
    for parent, tags in places:
        if parent is None:
            problems.append(f'{path}: no parent for {tags}')
            continue
        for english, translations in translated(parent, tags):
            kept = set(KEPT.findall(english.text or ''))
            for language in languages:
                found = translations.get(language, [])
                if len(found) != 1 or not words(found[0].text):
                    problems.append(f'{path}: <{english.tag}> "{words(english.text)[:40]}" has '
                                    f'{len(found)} non-empty translations in {language}')
                    continue
                lacking = kept - set(KEPT.findall(found[0].text))
                if lacking:
                    problems.append(f'{path}: <{english.tag} xml:lang="{language}"> lacks {sorted(lacking)}')
            stray = set(translations) - set(languages)
            if stray:
                problems.append(f'{path}: <{english.tag}> translated into languages not shipped: {sorted(stray)}')

    keywords = root.find('keywords')
    english_count = len([k for k in keywords if k.get(XML_LANG) is None])
    for language in languages:
        names = [words(n.text) for n in root.findall('name') if n.get(XML_LANG) == language]
        if names != [desktop.get(f'Name[{language}]')]:
            problems.append(f'{path}: the name in {language} {names} is not the desktop entry\'s '
                            f'{desktop.get(f"Name[{language}]")!r}')
        listed = [words(k.text) for k in keywords if k.get(XML_LANG) == language]
        if len(listed) != english_count:
            problems.append(f'{path}: {len(listed)} keywords in {language}, {english_count} in English')
        on_desktop = desktop.get(f'Keywords[{language}]', '').split(';')
        for keyword in listed:
            if keyword not in on_desktop:
                problems.append(f'{path}: the keyword {keyword!r} ({language}) is not among the desktop '
                                f'entry\'s Keywords[{language}]')

    validation = subprocess.run(['appstreamcli', 'validate', '--no-net', path], capture_output=True, text=True)
    if validation.returncode != 0:
        problems.append(f'{path}: appstreamcli: {validation.stdout}{validation.stderr}')


def page_path_language(pattern, path):
    before, after = pattern.split('{language}')
    return path[len(before):len(path) - len(after)]


def main():
    parser = argparse.ArgumentParser()
    for option in ('--translations', '--man-english', '--man-translated', '--metainfo', '--desktop'):
        parser.add_argument(option, required=True)
    args = parser.parse_args()
    languages = sorted(re.sub(r'^setup-guide_(.+)\.ts$', r'\1', os.path.basename(p))
                       for p in glob.glob(os.path.join(args.translations, 'setup-guide_*.ts')))
    if not languages:
        sys.exit(f'translations: no setup-guide_*.ts in {args.translations}')
    problems = []
    check_pages(args.man_english, args.man_translated, languages, args.translations, problems)
    check_metainfo(args.metainfo, args.desktop, languages, problems)
    check_program_name(args.translations, args.desktop, languages, problems)
    for problem in problems:
        print(f'translations: {problem}', file=sys.stderr)
    if problems:
        sys.exit(1)
    print(f'translations: the manual page and the metainfo are complete in {", ".join(languages)}')


if __name__ == '__main__':
    main()
