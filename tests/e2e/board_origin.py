"""Prints the screen position of the 600 x 451 photograph inside the main window's area of a
screenshot: the span of pixels that differ from the window's background along its middle row and
column. At a device scale the photograph covers scale times as many pixels each way.
usage: board_origin.py image X Y W H [scale]"""
import sys

from screenshot import Screenshot

image = sys.argv[1]
X, Y, W, H = (int(v) for v in sys.argv[2:6])
scale = int(sys.argv[6]) if len(sys.argv) > 6 else 1
px = Screenshot(image).px


background = px(X + 4, Y + H - 4)


def differs(x, y):
    return max(abs(a - b) for a, b in zip(px(x, y), background)) > 30


row = Y + H // 2 + 40 * scale
xs = [x for x in range(X, X + W) if differs(x, row)]
if xs:
    col = xs[0] + 300 * scale
    ys = [y for y in range(Y + 60 * scale, Y + H) if differs(col, y)]
    if ys:
        print(xs[0], ys[-1] + 1 - 451 * scale)
