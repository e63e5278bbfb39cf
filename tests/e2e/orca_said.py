# What Orca said at each step: reads Orca's debug log (lines "HH:MM:SS.ffffff - SPEECH OUTPUT: '...'")
# and the scenario's step marks ("HH:MM:SS.ffffff name", written just before the step's keys), and
# prints "== name" followed by each utterance whose time falls between that mark and the next, and
# each move of Orca's locus of focus there as "locus: [role | name]" (where Orca thinks the user is).
# The log is written late (buffered), so speech is placed by its own timestamps, not by arrival.
# usage: orca_said.py <orca debug log> <step marks>
import re
import sys


def seconds(stamp):
    h, m, s = stamp.split(":")
    return int(h) * 3600 + int(m) * 60 + float(s)


# An utterance may run over several lines (a window's text); its voice follows the closing quote.
with open(sys.argv[1], errors="replace") as log:
    text = log.read()
pattern = re.compile(r"^(\d\d:\d\d:\d\d\.\d+) - SPEECH OUTPUT: '(.*?)'(?: voice=\w+)? ?[\[{]", re.M | re.S)
speech = [(seconds(m.group(1)), " ".join(m.group(2).split())) for m in pattern.finditer(text)]
locus = re.compile(r"^(\d\d:\d\d:\d\d\.\d+) - ORCA: Changing locusOfFocus from .*? to (\[.*?\])\. Notify", re.M)
speech += [(seconds(m.group(1)), "locus: " + m.group(2)) for m in locus.finditer(text)]
speech.sort(key=lambda said: said[0])
steps = []
with open(sys.argv[2]) as marks:
    for line in marks:
        stamp, name = line.rstrip("\n").split(" ", 1)
        steps.append((seconds(stamp), name))
# A run that passes midnight: later marks and speech go on past 24 hours.
day = 24 * 3600
for series in (steps, speech):
    for i in range(1, len(series)):
        while series[i][0] < series[i - 1][0] - day / 2:
            series[i] = (series[i][0] + day, series[i][1])
for i, (start, name) in enumerate(steps):
    end = steps[i + 1][0] if i + 1 < len(steps) else float("inf")
    print("== " + name)
    for when, said in speech:
        if start <= when < end:
            print(said)
