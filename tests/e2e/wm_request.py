#!/usr/bin/env python3
"""Asks the window manager for a window's state as a task bar or a script does, and watches what
the window then looks like.

  wm_request.py maximise <window> <ms>   _NET_WM_STATE add both maximised states, then watch
  wm_request.py watch <window> <ms>      only watch (for a maximise asked some other way)
  wm_request.py close <window> 0         _NET_CLOSE_WINDOW, as a pager or the frame's close box asks

Watching polls the window's size and place on the screen for <ms> milliseconds and prints
"<ms seen enlarged> <x> <y> <width> <height>": how long the window was larger than at the start,
and where it ended."""
import ctypes
import ctypes.util
import sys
import time

x11 = ctypes.cdll.LoadLibrary(ctypes.util.find_library("X11"))
x11.XOpenDisplay.restype = ctypes.c_void_p
x11.XOpenDisplay.argtypes = [ctypes.c_char_p]
x11.XDefaultRootWindow.restype = ctypes.c_ulong
x11.XDefaultRootWindow.argtypes = [ctypes.c_void_p]
x11.XInternAtom.restype = ctypes.c_ulong
x11.XInternAtom.argtypes = [ctypes.c_void_p, ctypes.c_char_p, ctypes.c_int]
x11.XSendEvent.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int, ctypes.c_long, ctypes.c_void_p]
x11.XFlush.argtypes = [ctypes.c_void_p]
x11.XSync.argtypes = [ctypes.c_void_p, ctypes.c_int]


class ClientMessage(ctypes.Structure):
    _fields_ = [("type", ctypes.c_int), ("serial", ctypes.c_ulong), ("send_event", ctypes.c_int),
                ("display", ctypes.c_void_p), ("window", ctypes.c_ulong), ("message_type", ctypes.c_ulong),
                ("format", ctypes.c_int), ("data", ctypes.c_long * 5)]


class Event(ctypes.Union):
    _fields_ = [("xclient", ClientMessage), ("pad", ctypes.c_long * 24)]


class Attributes(ctypes.Structure):
    _fields_ = [("x", ctypes.c_int), ("y", ctypes.c_int), ("width", ctypes.c_int), ("height", ctypes.c_int),
                ("border_width", ctypes.c_int), ("depth", ctypes.c_int), ("visual", ctypes.c_void_p),
                ("root", ctypes.c_ulong), ("class_", ctypes.c_int), ("bit_gravity", ctypes.c_int),
                ("win_gravity", ctypes.c_int), ("backing_store", ctypes.c_int),
                ("backing_planes", ctypes.c_ulong), ("backing_pixel", ctypes.c_ulong),
                ("save_under", ctypes.c_int), ("colormaps_installed", ctypes.c_int),
                ("map_installed", ctypes.c_int), ("map_state", ctypes.c_int), ("all_event_masks", ctypes.c_long),
                ("your_event_mask", ctypes.c_long), ("do_not_propagate_mask", ctypes.c_long),
                ("override_redirect", ctypes.c_int), ("screen", ctypes.c_void_p)]


x11.XGetWindowAttributes.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.POINTER(Attributes)]
x11.XTranslateCoordinates.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_ulong, ctypes.c_int, ctypes.c_int,
                                      ctypes.POINTER(ctypes.c_int), ctypes.POINTER(ctypes.c_int),
                                      ctypes.POINTER(ctypes.c_ulong)]

display = x11.XOpenDisplay(None)
if not display:
    sys.exit("wm_request.py: no display")
root = x11.XDefaultRootWindow(display)
mode, window, duration = sys.argv[1], int(sys.argv[2], 0), int(sys.argv[3])


def geometry():
    a = Attributes()
    if not x11.XGetWindowAttributes(display, window, ctypes.byref(a)):
        sys.exit("wm_request.py: the window is gone")
    x, y, child = ctypes.c_int(), ctypes.c_int(), ctypes.c_ulong()
    x11.XTranslateCoordinates(display, window, root, 0, 0, ctypes.byref(x), ctypes.byref(y), ctypes.byref(child))
    return x.value, y.value, a.width, a.height, a.map_state


def send(message_type, *data):
    event = Event()
    event.xclient.type = 33  # ClientMessage
    event.xclient.window = window
    event.xclient.message_type = x11.XInternAtom(display, message_type, False)
    event.xclient.format = 32
    for i, value in enumerate(data):
        event.xclient.data[i] = value
    # SubstructureRedirect | SubstructureNotify, as a window manager expects.
    x11.XSendEvent(display, root, False, (1 << 20) | (1 << 19), ctypes.byref(event))
    x11.XFlush(display)


if mode == "close":
    send(b"_NET_CLOSE_WINDOW", 0, 2)  # no timestamp, from a pager
    sys.exit(0)

start = geometry()
if mode == "maximise":
    # Add both maximised states, asked by an application.
    send(b"_NET_WM_STATE", 1, x11.XInternAtom(display, b"_NET_WM_STATE_MAXIMIZED_VERT", False),
         x11.XInternAtom(display, b"_NET_WM_STATE_MAXIMIZED_HORZ", False), 1)

enlarged = 0.0
began = time.monotonic()
last = began
while True:
    now = time.monotonic()
    if now - began > duration / 1000:
        break
    x, y, w, h, _ = geometry()
    if (x, y, w, h) != getattr(geometry, "last", None):
        geometry.last = (x, y, w, h)
        if "-v" in sys.argv:
            print(f"{round((now - began) * 1000)} ms: {x} {y} {w} {h}", file=sys.stderr)
    if w > start[2] or h > start[3]:
        enlarged += now - last
    last = now
    time.sleep(0.001)
x, y, w, h, _ = geometry()
print(f"{round(enlarged * 1000)} {x} {y} {w} {h}")
