"""Prints the bounding shape of an X window as 'rectangles=N corner=in|out centre=in|out'.

The corner is pixel (0, 0) and the centre the middle of the window, in its coordinates.
Uses libX11 and libXext through ctypes, so it needs no package of its own.
"""
import ctypes
import sys


class XRectangle(ctypes.Structure):
    _fields_ = [("x", ctypes.c_short), ("y", ctypes.c_short),
                ("width", ctypes.c_ushort), ("height", ctypes.c_ushort)]


def main():
    window = int(sys.argv[1], 0)
    width, height = int(sys.argv[2]), int(sys.argv[3])
    xlib = ctypes.CDLL("libX11.so.6")
    xext = ctypes.CDLL("libXext.so.6")
    xlib.XOpenDisplay.restype = ctypes.c_void_p
    xext.XShapeGetRectangles.restype = ctypes.POINTER(XRectangle)
    display = ctypes.c_void_p(xlib.XOpenDisplay(None))
    if not display:
        sys.exit("cannot open the display")
    count, ordering = ctypes.c_int(), ctypes.c_int()
    shape_bounding = 0
    rects = xext.XShapeGetRectangles(display, ctypes.c_ulong(window), shape_bounding,
                                     ctypes.byref(count), ctypes.byref(ordering))
    boxes = [(rects[i].x, rects[i].y, rects[i].width, rects[i].height)
             for i in range(count.value)]

    def inside(px, py):
        return any(x <= px < x + w and y <= py < y + h for x, y, w, h in boxes)

    print("rectangles=%d corner=%s centre=%s" % (
        len(boxes), "in" if inside(0, 0) else "out",
        "in" if inside(width // 2, height // 2) else "out"))


if __name__ == "__main__":
    main()
