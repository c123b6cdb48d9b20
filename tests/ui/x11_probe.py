"""Looks at the X server for the X11 tests, through libX11 and libXext with ctypes.

  x11_probe.py shape WINDOW WIDTH HEIGHT
      prints 'rectangles=N corner=in|out centre=in|out whole=yes|no' for the window's
      bounding shape, in its coordinates: pixel (0, 0), the middle of the window, and
      whether the shape is the whole ellipse inscribed in WIDTH x HEIGHT
  x11_probe.py owner SELECTION
      prints the selection's owner window (0 when it has none)
"""
import ctypes
import sys


class XRectangle(ctypes.Structure):
    _fields_ = [("x", ctypes.c_short), ("y", ctypes.c_short),
                ("width", ctypes.c_ushort), ("height", ctypes.c_ushort)]


xlib = ctypes.CDLL("libX11.so.6")
xlib.XOpenDisplay.restype = ctypes.c_void_p
xlib.XInternAtom.restype = ctypes.c_ulong
xlib.XGetSelectionOwner.restype = ctypes.c_ulong


def open_display():
    display = xlib.XOpenDisplay(None)
    if not display:
        sys.exit("cannot open the display")
    return ctypes.c_void_p(display)


def shape(window, width, height):
    xext = ctypes.CDLL("libXext.so.6")
    xext.XShapeGetRectangles.restype = ctypes.POINTER(XRectangle)
    count, ordering = ctypes.c_int(), ctypes.c_int()
    shape_bounding = 0
    rects = xext.XShapeGetRectangles(open_display(), ctypes.c_ulong(window), shape_bounding,
                                     ctypes.byref(count), ctypes.byref(ordering))
    boxes = [(rects[i].x, rects[i].y, rects[i].width, rects[i].height)
             for i in range(count.value)]

    def inside(px, py):
        return any(x <= px < x + w and y <= py < y + h for x, y, w, h in boxes)

    # Whole: the points two pixels inside the ellipse at its top, right, bottom and left
    # are in, and the four corners are out. No shape of the opening (circles no wider
    # than the window's height) or of the closing (ellipses shrinking from the whole one
    # by 3 pixels a side) holds both the right and the bottom point.
    edges = [(width // 2, 2), (width - 3, height // 2), (width // 2, height - 3),
             (2, height // 2)]
    corners = [(0, 0), (width - 1, 0), (0, height - 1), (width - 1, height - 1)]
    whole = all(inside(x, y) for x, y in edges) and not any(inside(x, y) for x, y in corners)
    print("rectangles=%d corner=%s centre=%s whole=%s" % (
        len(boxes), "in" if inside(0, 0) else "out",
        "in" if inside(width // 2, height // 2) else "out", "yes" if whole else "no"))


def owner(selection):
    display = open_display()
    atom = xlib.XInternAtom(display, selection.encode(), 0)
    print(xlib.XGetSelectionOwner(display, ctypes.c_ulong(atom)))


def main():
    if sys.argv[1] == "shape":
        shape(int(sys.argv[2], 0), int(sys.argv[3]), int(sys.argv[4]))
    elif sys.argv[1] == "owner":
        owner(sys.argv[2])
    else:
        sys.exit(__doc__)


if __name__ == "__main__":
    main()
