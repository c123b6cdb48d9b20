"""Measures the contrast of every text of a window's screenshot (8-bit RGB or RGBA PNG),
found without knowing where the texts are: the shot is cut into bands of rows that hold
something other than the window's face (its most common colour), each band into pieces
apart by more than GAP columns of face, and each piece's contrast (WCAG) is that between
its own face (its most common colour: the window's, a field's, a button's) and its pixel
that stands out most from it, a text's ink.

  text_contrast.py SHOT.png GAP
      prints each piece as 'x,y,w,h ratio' and the lowest ratio last as 'lowest=R'
"""
import collections
import sys

from screenshot_probe import read_png


def luminance(rgb):
    def channel(v):
        c = v / 255.0
        return c / 12.92 if c <= 0.03928 else ((c + 0.055) / 1.055) ** 2.4
    r, g, b = rgb
    return 0.2126 * channel(r) + 0.7152 * channel(g) + 0.0722 * channel(b)


def ratio(a, b):
    la, lb = luminance(a), luminance(b)
    return (max(la, lb) + 0.05) / (min(la, lb) + 0.05)


def near(a, b):
    return max(abs(x - y) for x, y in zip(a, b)) <= 8


def main():
    if len(sys.argv) != 3:
        sys.exit(__doc__)
    width, height, channels, rows = read_png(sys.argv[1])
    gap = int(sys.argv[2])
    pixel = lambda x, y: tuple(rows[y][x * channels:x * channels + 3])
    face = collections.Counter(pixel(x, y) for y in range(height) for x in range(width))
    face = face.most_common(1)[0][0]
    full = [[not near(pixel(x, y), face) for x in range(width)] for y in range(height)]

    def runs(flags, allowed_gap):
        out, start, last = [], None, None
        for i, flag in enumerate(flags):
            if not flag:
                continue
            if start is None:
                start = i
            elif i - last > allowed_gap + 1:
                out.append((start, last))
                start = i
            last = i
        if start is not None:
            out.append((start, last))
        return out

    lowest = None
    for top, bottom in runs([any(row) for row in full], 0):
        columns = [any(full[y][x] for y in range(top, bottom + 1)) for x in range(width)]
        for left, right in runs(columns, gap):
            colours = collections.Counter(pixel(x, y) for y in range(top, bottom + 1)
                                          for x in range(left, right + 1))
            own_face = colours.most_common(1)[0][0]
            best = max(ratio(own_face, c) for c in colours)
            print(f"{left},{top},{right - left + 1},{bottom - top + 1} {best:.2f}")
            lowest = best if lowest is None else min(lowest, best)
    print(f"lowest={lowest if lowest is not None else 0:.2f}")


if __name__ == "__main__":
    main()
