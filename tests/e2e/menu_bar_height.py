"""Prints the height in pixels of the main window's menu bar in a screenshot: the rows from the
top of the window's area down to the first that has the window's background at its left edge (the
bar is drawn in the button colour, with a line beneath).
usage: menu_bar_height.py image X Y W H"""
import sys

from screenshot import Screenshot

image = sys.argv[1]
X, Y, W, H = (int(v) for v in sys.argv[2:6])
px = Screenshot(image).px


background = px(X + 4, Y + H - 4)
for y in range(Y, Y + H // 4):
    if px(X + 4, y) == background:
        if y > Y:
            print(y - Y)
        break
