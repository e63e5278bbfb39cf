"""Compares the middle of each circle between two screenshots: prints the names of the circles
whose middle (9 x 9 pixels) differs, a lit circle or one with the focus ring over it differing from
one at rest.
usage: circles_at_rest.py rest.png now.png boardx boardy name:x:y ..."""
import subprocess
import sys


def load(image):
    ppm = subprocess.run(["convert", image, "ppm:-"], capture_output=True, check=True).stdout
    parts = ppm.split(maxsplit=4)
    return int(parts[1]), parts[4]


rest, now = load(sys.argv[1]), load(sys.argv[2])
bx, by = int(sys.argv[3]), int(sys.argv[4])


def middle(picture, x, y):
    w, data = picture
    return [data[3 * ((y + dy) * w + x + dx) + c] for dy in range(-4, 5) for dx in range(-4, 5) for c in range(3)]


for circle in sys.argv[5:]:
    name, x, y = circle.split(":")
    x, y = bx + int(x), by + int(y)
    if middle(rest, x, y) != middle(now, x, y):
        print(name)
