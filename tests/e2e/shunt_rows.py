"""Counts the shunt's (maroon) pixels in each option's row of a rendered page.
usage: shunt_rows.py <page.ppm> <bbox.html> <dpi> <option>...
The rows are found by the options' words in pdftotext -bbox output (in points); a row runs from its
option's top to the next option's top (the last one 40 points down)."""
import html
import re
import sys

ppm, bbox, dpi = sys.argv[1], sys.argv[2], float(sys.argv[3])
options = sys.argv[4:]
data = open(ppm, "rb").read()
header = re.match(rb"P6\s+(\d+)\s+(\d+)\s+(\d+)\s", data)
width, height = int(header.group(1)), int(header.group(2))
pixels = data[header.end():]

words = [(float(m.group(1)), float(m.group(2)), html.unescape(m.group(3)))
         for m in re.finditer(r'<word xMin="([\d.]+)" yMin="([\d.]+)"[^>]*>([^<]*)</word>', open(bbox).read())]


def top_of(option):
    first = option.split()
    for i in range(len(words) - len(first) + 1):
        if [w[2] for w in words[i:i + len(first)]] == first:
            return words[i][1]
    sys.exit("option not found on the page: " + option)


tops = [top_of(o) for o in options]
for i, option in enumerate(options):
    start = int(tops[i] * dpi / 72)
    end = int((tops[i + 1] if i + 1 < len(tops) else tops[i] + 40) * dpi / 72)
    count = 0
    for y in range(start, min(end, height)):
        row = pixels[y * width * 3:(y + 1) * width * 3]
        for x in range(0, width * 3, 3):
            r, g, b = row[x], row[x + 1], row[x + 2]
            if r > 100 and g < 40 and b < 40:
                count += 1
    print(option + "\t" + str(count))
