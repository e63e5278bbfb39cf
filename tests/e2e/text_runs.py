"""Counts runs of columns holding text (pixels far from the strip's background) in a strip image."""
import subprocess
import sys

ppm = subprocess.run(["convert", sys.argv[1], "-colorspace", "gray", "pgm:-"], capture_output=True, check=True).stdout
parts = ppm.split(maxsplit=4)
w, h, data = int(parts[1]), int(parts[2]), parts[4]
background = max(set(data), key=data.count)
runs, gap, inside = 0, 99, False
for x in range(w):
    ink = any(abs(data[y * w + x] - background) > 80 for y in range(h))
    if ink:
        if not inside and gap >= 6:
            runs += 1
        inside, gap = True, 0
    else:
        inside = False
        gap += 1
print(runs)
