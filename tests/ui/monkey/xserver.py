"""What the X server says of a window, through one libX11 connection (ctypes): whether it
is mapped, where it lies on the screen, and the rectangles of its bounding shape."""
import ctypes
import subprocess


class XRectangle(ctypes.Structure):
    _fields_ = [("x", ctypes.c_short), ("y", ctypes.c_short),
                ("width", ctypes.c_ushort), ("height", ctypes.c_ushort)]


class XWindowAttributes(ctypes.Structure):
    _fields_ = [("x", ctypes.c_int), ("y", ctypes.c_int), ("width", ctypes.c_int),
                ("height", ctypes.c_int), ("border_width", ctypes.c_int),
                ("depth", ctypes.c_int), ("visual", ctypes.c_void_p),
                ("root", ctypes.c_ulong), ("c_class", ctypes.c_int),
                ("bit_gravity", ctypes.c_int), ("win_gravity", ctypes.c_int),
                ("backing_store", ctypes.c_int), ("backing_planes", ctypes.c_ulong),
                ("backing_pixel", ctypes.c_ulong), ("save_under", ctypes.c_int),
                ("colormap", ctypes.c_ulong), ("map_installed", ctypes.c_int),
                ("map_state", ctypes.c_int), ("all_event_masks", ctypes.c_long),
                ("your_event_mask", ctypes.c_long), ("do_not_propagate_mask", ctypes.c_long),
                ("override_redirect", ctypes.c_int), ("screen", ctypes.c_void_p)]


class XClientMessageEvent(ctypes.Structure):
    _fields_ = [("type", ctypes.c_int), ("serial", ctypes.c_ulong),
                ("send_event", ctypes.c_int), ("display", ctypes.c_void_p),
                ("window", ctypes.c_ulong), ("message_type", ctypes.c_ulong),
                ("format", ctypes.c_int), ("data", ctypes.c_long * 5),
                ("pad", ctypes.c_long * 12)]


CLIENT_MESSAGE = 33


IS_VIEWABLE = 2
SHAPE_BOUNDING = 0

# X errors (a window that just went away) must not end the driver.
_ERROR_HANDLER = ctypes.CFUNCTYPE(ctypes.c_int, ctypes.c_void_p, ctypes.c_void_p)
_ignore_errors = _ERROR_HANDLER(lambda display, event: 0)


class XServer:
    def __init__(self):
        self.xlib = ctypes.CDLL("libX11.so.6")
        self.xext = ctypes.CDLL("libXext.so.6")
        self.xlib.XOpenDisplay.restype = ctypes.c_void_p
        self.xlib.XDefaultRootWindow.restype = ctypes.c_ulong
        self.xext.XShapeGetRectangles.restype = ctypes.POINTER(XRectangle)
        self.xlib.XSetErrorHandler(_ignore_errors)
        display = self.xlib.XOpenDisplay(None)
        if not display:
            raise RuntimeError("cannot open the display")
        self.display = ctypes.c_void_p(display)
        self.root = self.xlib.XDefaultRootWindow(self.display)

    def attributes(self, window):
        attributes = XWindowAttributes()
        if not self.xlib.XGetWindowAttributes(self.display, ctypes.c_ulong(window),
                                              ctypes.byref(attributes)):
            return None
        return attributes

    def viewable(self, window):
        attributes = self.attributes(window)
        return attributes is not None and attributes.map_state == IS_VIEWABLE

    def origin(self, window):
        """The window's top-left corner in screen coordinates."""
        x, y, child = ctypes.c_int(), ctypes.c_int(), ctypes.c_ulong()
        self.xlib.XTranslateCoordinates(self.display, ctypes.c_ulong(window),
                                        ctypes.c_ulong(self.root), 0, 0, ctypes.byref(x),
                                        ctypes.byref(y), ctypes.byref(child))
        return x.value, y.value

    def shape(self, window):
        count, ordering = ctypes.c_int(), ctypes.c_int()
        rects = self.xext.XShapeGetRectangles(self.display, ctypes.c_ulong(window),
                                              SHAPE_BOUNDING, ctypes.byref(count),
                                              ctypes.byref(ordering))
        boxes = [(rects[i].x, rects[i].y, rects[i].width, rects[i].height)
                 for i in range(count.value)]
        if rects:
            self.xlib.XFree(rects)
        return boxes


    def popups(self, pid):
        """The pop-ups the process shows (menus, the calculator; not tooltips): mapped
        override-redirect windows at the top level, as (window, x, y, width, height)."""
        root, parent = ctypes.c_ulong(), ctypes.c_ulong()
        children, count = ctypes.POINTER(ctypes.c_ulong)(), ctypes.c_uint()
        if not self.xlib.XQueryTree(self.display, ctypes.c_ulong(self.root), ctypes.byref(root),
                                    ctypes.byref(parent), ctypes.byref(children),
                                    ctypes.byref(count)):
            return []
        windows = [children[i] for i in range(count.value)]
        if children:
            self.xlib.XFree(children)
        found = []
        for window in windows:
            a = self.attributes(window)
            if a is None or a.map_state != IS_VIEWABLE or not a.override_redirect:
                continue
            props = subprocess.run(["xprop", "-id", str(window), "_NET_WM_PID",
                                    "_NET_WM_WINDOW_TYPE"], capture_output=True, text=True,
                                   timeout=30).stdout
            if f"= {pid}" in props and "TOOLTIP" not in props:
                found.append((window, a.x, a.y, a.width, a.height))
        return found

    def close_request(self, *windows):
        """Asks each window to close, as a window manager's close button does
        (WM_DELETE_WINDOW), all in one flush."""
        self.xlib.XInternAtom.restype = ctypes.c_ulong
        protocols = self.xlib.XInternAtom(self.display, b"WM_PROTOCOLS", 0)
        delete = self.xlib.XInternAtom(self.display, b"WM_DELETE_WINDOW", 0)
        for window in windows:
            event = XClientMessageEvent()
            event.type = CLIENT_MESSAGE
            event.window = window
            event.message_type = protocols
            event.format = 32
            event.data[0] = delete
            event.data[1] = 0  # CurrentTime
            self.xlib.XSendEvent(self.display, ctypes.c_ulong(window), 0, 0, ctypes.byref(event))
        self.xlib.XFlush(self.display)


def _inside(boxes, px, py):
    return any(x <= px < x + w and y <= py < y + h for x, y, w, h in boxes)


def shape_kind(boxes, width, height):
    """'ellipse' for the whole ellipse inscribed in width x height, 'circle' for the last
    circle of the opening (diameter: the largest multiple of 3 below the smaller side),
    otherwise 'other'."""
    corners = [(0, 0), (width - 1, 0), (0, height - 1), (width - 1, height - 1)]
    if any(_inside(boxes, x, y) for x, y in corners):
        return "other"
    edges = [(width // 2, 2), (width - 3, height // 2), (width // 2, height - 3),
             (2, height // 2)]
    if all(_inside(boxes, x, y) for x, y in edges):
        return "ellipse"
    d = (min(width, height) - 1) // 3 * 3
    circle = [(d // 2, 2), (d - 3, d // 2), (d // 2, d - 3), (2, d // 2)]
    beyond = [(d + 2, d // 2), (d // 2, d + 2)]
    if all(_inside(boxes, x, y) for x, y in circle) and not any(
            _inside(boxes, x, y) for x, y in beyond):
        return "circle"
    return "other"

