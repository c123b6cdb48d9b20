"""Looks at a screenshot for the Wayland tests (8-bit RGB or RGBA PNG, read with zlib).

  screenshot_probe.py SHOT.png RRGGBB
      prints 'box=WxH+X+Y corners=... centre=...' for the box around every pixel that is
      not the background colour RRGGBB: each of the box's four corners (2 pixels in) and
      its centre as 'bg' (the background) or 'window'; 'box=none' when all is background
"""
import struct
import sys
import zlib


def read_png(path):
    data = open(path, "rb").read()
    if data[:8] != b"\x89PNG\r\n\x1a\n":
        sys.exit("not a PNG: " + path)
    pos, idat = 8, b""
    while pos < len(data):
        length, kind = struct.unpack(">I4s", data[pos:pos + 8])
        body = data[pos + 8:pos + 8 + length]
        if kind == b"IHDR":
            width, height, depth, colour = struct.unpack(">IIBB", body[:10])
            if depth != 8 or colour not in (2, 6) or body[12] != 0:
                sys.exit("unsupported PNG: depth %d, colour type %d" % (depth, colour))
        elif kind == b"IDAT":
            idat += body
        pos += 12 + length
    channels = 3 if colour == 2 else 4
    raw = zlib.decompress(idat)
    stride = width * channels
    rows, previous = [], bytearray(stride)
    for y in range(height):
        start = y * (stride + 1)
        kind, row = raw[start], bytearray(raw[start + 1:start + 1 + stride])
        if kind == 1:
            for i in range(channels, stride):
                row[i] = (row[i] + row[i - channels]) & 255
        elif kind == 2:
            row = bytearray((a + b) & 255 for a, b in zip(row, previous))
        elif kind == 3:
            for i in range(stride):
                left = row[i - channels] if i >= channels else 0
                row[i] = (row[i] + (left + previous[i]) // 2) & 255
        elif kind == 4:
            for i in range(stride):
                a = row[i - channels] if i >= channels else 0
                b = previous[i]
                c = previous[i - channels] if i >= channels else 0
                p = a + b - c
                pa, pb, pc = abs(p - a), abs(p - b), abs(p - c)
                row[i] = (row[i] + (a if pa <= pb and pa <= pc else b if pb <= pc else c)) & 255
        rows.append(row)
        previous = row
    return width, height, channels, rows


def main():
    if len(sys.argv) != 3:
        sys.exit(__doc__)
    width, height, channels, rows = read_png(sys.argv[1])
    background = bytes.fromhex(sys.argv[2])

    def is_bg(x, y):
        i = x * channels
        return bytes(rows[y][i:i + 3]) == background

    xs, ys = [], []
    for y in range(height):
        row = rows[y]
        line = [x for x in range(width) if bytes(row[x * channels:x * channels + 3]) != background]
        if line:
            ys.append(y)
            xs += (line[0], line[-1])
    if not ys:
        print("box=none")
        return
    left, right, top, bottom = min(xs), max(xs), min(ys), max(ys)
    name = lambda x, y: "bg" if is_bg(x, y) else "window"
    corners = [name(left + 2, top + 2), name(right - 2, top + 2),
               name(left + 2, bottom - 2), name(right - 2, bottom - 2)]
    print("box=%dx%d+%d+%d corners=%s centre=%s" % (
        right - left + 1, bottom - top + 1, left, top, ",".join(corners),
        name((left + right) // 2, (top + bottom) // 2)))


if __name__ == "__main__":
    main()
