"""Checks a screenshot taken at device scale 2 against the drawing rules at device resolution.

usage: scale_check.py popup.png X Y W H board.png BX BY card.jpg card@2x.jpg

- The LDxO jumper (18 x 34 logical, otRight, open) in the Port Termination popup whose client area is
  X, Y, W, H is, pixel for pixel, the two-pin jumper's rules on a 68 x 36 frame turned a quarter turn
  clockwise; its first pin, the first pure yellow in the popup, places it.
- Its label "LDxO" carries detail finer than a 1x picture enlarged: in a 1x picture doubled every 2 x 2
  block (aligned with the panel) is of one colour; text drawn at device resolution is not.
- The photograph, whose top-left corner is at BX, BY in board.png, is the 2x picture pixel for pixel
  (within JPEG decoders' rounding) and differs clearly from the 1x picture enlarged.
"""
import sys

from screenshot import Screenshot as Image


# ---- The canvas's figure rules (x1 <= x < x2, pixel centres, a one-pixel outline where a 4-neighbour is
# outside, a clear pen ending one pixel short), written out again as the oracle.

def in_ellipse(px, py, left, top, w, h):
    rx, ry = w / 2, h / 2
    if rx <= 0 or ry <= 0:
        return False
    dx, dy = (px - (left + rx)) / rx, (py - (top + ry)) / ry
    return dx * dx + dy * dy <= 1.0


def figure(frame, shape, x1, y1, x2, y2, pen, brush, w=0, h=0):
    if pen is None:
        x2, y2 = x2 - 1, y2 - 1
    bw, bh = x2 - x1, y2 - y1
    if bw <= 0 or bh <= 0:
        return
    w, h = min(abs(w), bw), min(abs(h), bh)

    def inside(x, y):
        if x < x1 or x >= x2 or y < y1 or y >= y2:
            return False
        px, py = x + 0.5, y + 0.5
        if shape == "box":
            return True
        if shape == "ellipse":
            return in_ellipse(px, py, x1, y1, bw, bh)
        if w == 0 or h == 0:
            return True
        left, right = px < x1 + w / 2, px > x2 - w / 2
        top, bottom = py < y1 + h / 2, py > y2 - h / 2
        if not (left or right) or not (top or bottom):
            return True
        return in_ellipse(px, py, x1 if left else x2 - w, y1 if top else y2 - h, w, h)

    for y in range(max(0, y1), min(len(frame), y2)):
        for x in range(max(0, x1), min(len(frame[0]), x2)):
            if not inside(x, y):
                continue
            edge = pen is not None and not (inside(x - 1, y) and inside(x + 1, y) and inside(x, y - 1) and inside(x, y + 1))
            frame[y][x] = pen if edge else brush


def round_even(v):
    return round(v)  # Python rounds halves to even


def two_pin_open(wf, hf, face):
    black, gray, yellow = (0, 0, 0), (128, 128, 128), (255, 255, 0)
    frame = [[face] * wf for _ in range(hf)]
    figure(frame, "rounded", 1, 1, wf - 1, hf - 1, black, gray, hf // 2, hf // 2)
    a = round_even(wf / 3.5)
    cx, cy = a + 1, hf // 2
    r = min(a // 3, round_even(hf / 4))
    figure(frame, "ellipse", cx - r, cy - r, cx + r, cy + r, None, yellow)
    figure(frame, "ellipse", wf - cx - r, cy - r, wf - cx + r, cy + r, None, yellow)
    return frame


def turned_right(frame):
    hf, wf = len(frame), len(frame[0])
    return [[frame[hf - 1 - x][y] for x in range(hf)] for y in range(wf)]


def main():
    shot = Image(sys.argv[1])
    X, Y, W, H = (int(v) for v in sys.argv[2:6])
    failures = []

    # The first pure yellow of the popup, reading rows from the top, is the top of LDxO's first pin.
    yellow = [(x, y) for y in range(Y, Y + H) for x in range(X, X + W // 2) if shot.px(x, y) == (255, 255, 0)]
    if not yellow:
        print("scale_check: no jumper pin in the popup")
        return 1
    top = min(y for _, y in yellow)
    blob = [(x, y) for x, y in yellow if top <= y < top + 20 and abs(x - yellow[0][0]) < 20]
    x0, y0 = min(x for x, _ in blob), min(y for _, y in blob)
    # On the 68 x 36 frame the first pin's yellow is (14,12)-(25,23), turned to (13,14)-(24,25).
    ox, oy = x0 - 13, y0 - 14
    face = shot.px(ox, oy)
    expected = turned_right(two_pin_open(68, 36, face))
    wrong = [(x, y) for y in range(68) for x in range(36) if shot.px(ox + x, oy + y) != expected[y][x]]
    if wrong:
        failures.append(f"the LDxO jumper at {ox},{oy} differs from the rules on 68 x 36 at {len(wrong)} pixels, "
                        f"first at {wrong[:5]}")
    # Nothing of the jumper's drawing outside its 36 x 68 device pixels: the column left of it is face.
    if any(shot.px(ox - 1, oy + y) != face for y in range(68)):
        failures.append("the LDxO jumper reaches outside its 36 x 68 device pixels")

    # The label "LDxO" stands above the jumper (panel 15, 8 against the jumper's 20, 22).
    lx, ly = ox - 2 * 5, oy - 2 * 14
    ink = mixed = 0
    for by in range(ly, ly + 26, 2):
        for bx in range(lx - 4, lx + 70, 2):
            block = [shot.px(bx + i, by + j) for j in range(2) for i in range(2)]
            if any(max(abs(a - b) for a, b in zip(p, face)) > 40 for p in block):
                ink += 1
                if len(set(block)) > 1:
                    mixed += 1
    print(f"scale_check: label: {ink} blocks with ink, {mixed} of them not of one colour")
    if ink < 20 or mixed < ink * 0.3:
        failures.append(f"the label is a 1x picture enlarged ({mixed} of {ink} inked 2 x 2 blocks mixed)")

    # The photograph around the maker's logo (no circle there): the 2x picture, not the 1x enlarged.
    board = Image(sys.argv[6])
    bx, by = int(sys.argv[7]), int(sys.argv[8])
    one = Image(sys.argv[9], ("-filter", "point", "-resize", "200%"))
    two = Image(sys.argv[10])
    total2 = total1 = count = 0
    for y in range(80, 200):
        for x in range(920, 1180):
            s = board.px(bx + x, by + y)
            total2 += sum(abs(a - b) for a, b in zip(s, two.px(x, y)))
            total1 += sum(abs(a - b) for a, b in zip(s, one.px(x, y)))
            count += 3
    d2, d1 = total2 / count, total1 / count
    print(f"scale_check: photograph: mean difference {d2:.2f} from the 2x picture, {d1:.2f} from the 1x enlarged")
    if d2 > 1.5 or d1 < 3 * d2 + 2:
        failures.append("the photograph is not the 2x picture at device resolution")

    for f in failures:
        print("scale_check:", f)
    return 1 if failures else 0


sys.exit(main())
