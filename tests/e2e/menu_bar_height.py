"""Prints the height in pixels of the main window's menu bar in a screenshot: the rows from the
top of the window's area down to the first that has the window's background at its left edge (the
bar is drawn in the button colour, with a line beneath).
usage: menu_bar_height.py image X Y W H"""
import subprocess
import sys

image = sys.argv[1]
X, Y, W, H = (int(v) for v in sys.argv[2:6])
ppm = subprocess.run(["convert", image, "ppm:-"], capture_output=True, check=True).stdout
parts = ppm.split(maxsplit=4)
w, data = int(parts[1]), parts[4]


def px(x, y):
    i = 3 * (y * w + x)
    return data[i], data[i + 1], data[i + 2]


background = px(X + 4, Y + H - 4)
for y in range(Y, Y + H // 4):
    if px(X + 4, y) == background:
        if y > Y:
            print(y - Y)
        break
