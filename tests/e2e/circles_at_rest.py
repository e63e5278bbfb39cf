"""Compares the middle of each circle between two screenshots: prints the names of the circles
whose middle (9 x 9 pixels) differs, a lit circle or one with the focus ring over it differing from
one at rest.
usage: circles_at_rest.py rest.png now.png boardx boardy name:x:y ..."""
import sys

from screenshot import Screenshot

rest, now = Screenshot(sys.argv[1]), Screenshot(sys.argv[2])
bx, by = int(sys.argv[3]), int(sys.argv[4])


def middle(picture, x, y):
    return [picture.px(x + dx, y + dy) for dy in range(-4, 5) for dx in range(-4, 5)]


for circle in sys.argv[5:]:
    name, x, y = circle.split(":")
    x, y = bx + int(x), by + int(y)
    if middle(rest, x, y) != middle(now, x, y):
        print(name)
