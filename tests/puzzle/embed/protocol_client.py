#!/usr/bin/env python3
"""A second container, written from docs/embedding-protocol.md alone (not from the server's code),
that checks every behaviour the document promises against a real "puzzle -Embedding".

    python3 protocol_client.py PUZZLE HUGE_PAGE.xwd [X11_WINDOW_ID]

HUGE_PAGE.xwd is a crossword whose page is too large for any PNG picture. With an X11 window id
(a window of the display in $DISPLAY that the caller made), the in-place requests are checked in
it too, and so is what the server answers while a dialog of the editor is open (closed by
xdotool's Escape). Prints one line per failed check and ends with status 1 when any failed. The
servers' standard error is dropped unless $PROTOCOL_CLIENT_STDERR is set."""
import json
import os
import struct
import subprocess
import sys
import threading
import time

FAILURES = []


def check(condition, what):
    if not condition:
        FAILURES.append(what)
        print("FAILED:", what, flush=True)
    return condition


class Server:
    """A container's end of the connection: a reader thread takes frames as they come, so that the
    server never stalls on a full pipe (section 3), and requests may be sent without waiting."""

    def __init__(self, program):
        self.process = subprocess.Popen([program, "-Embedding"], stdin=subprocess.PIPE,
                                        stdout=subprocess.PIPE, stderr=None if os.environ.get("PROTOCOL_CLIENT_STDERR") else subprocess.DEVNULL)
        self.next_id = 1
        self.lock = threading.Condition()
        self.replies = {}
        self.order = []  # ids of replies in arrival order
        self.events = []  # (header, parts) in arrival order
        self.closed = False
        self.reader = threading.Thread(target=self._read, daemon=True)
        self.reader.start()

    def _read_exactly(self, size):
        data = b""
        while len(data) < size:
            chunk = self.process.stdout.read(size - len(data))
            if not chunk:
                raise EOFError
            data += chunk
        return data

    def _read(self):
        try:
            while True:
                prefix = self._read_exactly(12)
                assert prefix[:4] == b"PZEM"
                header_size, body_size = struct.unpack("<II", prefix[4:])
                header = json.loads(self._read_exactly(header_size))
                body = self._read_exactly(body_size)
                parts, offset = [], 0
                for part in header.get("parts", []):
                    parts.append((part["name"], body[offset:offset + part["size"]]))
                    offset += part["size"]
                with self.lock:
                    if "reply" in header:
                        self.replies[header.get("id")] = (header, parts)
                        self.order.append(header.get("id"))
                    else:
                        self.events.append((header, parts))
                    self.lock.notify_all()
        except (EOFError, ValueError, AssertionError, OSError):
            with self.lock:
                self.closed = True
                self.lock.notify_all()

    def send_raw(self, data):
        self.process.stdin.write(data)
        self.process.stdin.flush()

    @staticmethod
    def frame(header, parts=()):
        body = b"".join(data for _, data in parts)
        if parts:
            header = dict(header, parts=[{"name": name, "size": len(data)} for name, data in parts])
        text = json.dumps(header).encode("utf-8")
        return b"PZEM" + struct.pack("<II", len(text), len(body)) + text + body

    def post(self, name, parts=(), **fields):
        number = self.next_id
        self.next_id += 1
        self.send_raw(self.frame(dict(fields, request=name, id=number), parts))
        return number

    def wait_reply(self, number, timeout=30):
        deadline = time.time() + timeout
        with self.lock:
            while number not in self.replies:
                if self.closed or time.time() > deadline:
                    return {"ok": False, "error": "no reply"}, []
                self.lock.wait(0.1)
            return self.replies.pop(number)

    def request(self, name, parts=(), **fields):
        return self.wait_reply(self.post(name, parts, **fields))

    def wait_event(self, name, obj, timeout=10):
        deadline = time.time() + timeout
        with self.lock:
            while True:
                for i, (header, parts) in enumerate(self.events):
                    if header.get("event") == name and header.get("object") == obj:
                        del self.events[i]
                        return header, parts
                if self.closed or time.time() > deadline:
                    return None, None
                self.lock.wait(0.1)

    def events_of(self, obj):
        with self.lock:
            return [h.get("event") for h, _ in self.events if h.get("object") == obj]

    def ended(self, timeout=10):
        try:
            self.process.wait(timeout)
            return True
        except subprocess.TimeoutExpired:
            self.process.kill()
            return False


def part(parts, name):
    found = [data for n, data in parts if n == name]
    return found[0] if found else None


def png_size(data):
    if not data or data[:8] != b"\x89PNG\r\n\x1a\n":
        return None
    return struct.unpack(">II", data[16:24])


def error_of(reply):
    return reply[0].get("error") if not reply[0].get("ok") else None


MAGIC = {"BramblyWordSearch": b"Puzz", "BramblyCrossword": b"XWRD"}
PICTURE_START = {"emf": b"\x01\x00\x00\x00", "png": b"\x89PNG", "svg": None}


def check_objects(server, huge_page):
    hello, _ = server.request("hello", protocol=1)
    check(hello.get("ok") and hello.get("protocol") == 1 and hello.get("program") == "puzzle", "hello")
    check(hello.get("formats") == ["emf", "svg", "png"], "hello lists the formats")
    types = {t["type"]: t for t in hello.get("types", [])}
    check(set(types) == set(MAGIC), "hello lists both types")
    check(all(set(t) >= {"type", "name", "mime", "extension", "classId"} for t in types.values()),
          "each type has its name, MIME type, extension and class id")
    check(isinstance(hello.get("windows"), bool), "hello says whether there are windows")
    check(isinstance(hello.get("screenDpi"), int) and hello["screenDpi"] > 0, "hello gives the screen's dots per inch")

    objects = {}
    for kind in MAGIC:
        for fmt in ("emf", "svg", "png"):
            reply, parts = server.request("create", type=kind, format=fmt, title="Test object")
            what = "create %s %s" % (kind, fmt)
            if not check(reply.get("ok"), what):
                continue
            check(reply.get("type") == kind and reply.get("format") == fmt and reply.get("title") == "Test object",
                  what + ": type, format, title")
            extent = reply.get("extent", {})
            check(extent.get("width", 0) > 1000 and extent.get("height", 0) > 1000, what + ": extent")
            check(part(parts, "native", ).startswith(MAGIC[kind]), what + ": native data")
            picture = part(parts, "picture") or b""
            start = PICTURE_START[fmt]
            check(picture.startswith(start) if start else b"<svg" in picture, what + ": picture")
            objects[(kind, fmt)] = (reply["object"], part(parts, "native"))
    untitled, _ = server.request("create", type="BramblyCrossword")
    check(untitled.get("format") == "emf" and untitled.get("title", "").startswith("XWord"),
          "create without format or title: emf, the editor's own name")

    obj, native = objects[("BramblyWordSearch", "svg")]
    # load: the stream, the whole file, refusals
    loaded, lparts = server.request("load", [("native", native)], type="BramblyWordSearch", format="png")
    check(loaded.get("ok") and part(lparts, "native") == native, "load gives back the same native data")
    whole, wparts = server.request("save", object=obj, file=True)
    whole_file = part(wparts, "native") or b""
    check(whole_file.startswith(b"\xd0\xcf\x11\xe0"), "save with file true gives a whole compound file")
    from_file, fparts = server.request("load", [("native", whole_file)], type="BramblyWordSearch")
    check(from_file.get("ok") and part(fparts, "native") == native, "load takes a whole file")
    check(error_of(server.request("load", [("native", b"not a puzzle")], type="BramblyWordSearch")) == "format",
          "load of data that is no puzzle: format")
    check(error_of(server.request("load", [("native", native)], type="BramblyCrossword")) == "format",
          "load of a word search as a crossword: format")
    check(error_of(server.request("load", type="BramblyWordSearch")) == "argument", "load without native: argument")
    check(error_of(server.request("load", [("native", native), ("native", native)], type="BramblyWordSearch"))
          == "argument", "load with two native parts: argument")
    check(error_of(server.request("create", type="BramblyMaze")) == "type", "an unknown type: type")
    check(error_of(server.request("create", type="BramblyWordSearch", format="gif")) == "format",
          "an unknown picture format: format")

    # extent
    e1, _ = server.request("extent", object=obj, aspect="content")
    e2, _ = server.request("extent", object=obj)
    check(e1.get("ok") and e1.get("extent") == e2.get("extent"), "extent without aspect is the content's")
    check(error_of(server.request("extent", object=obj, aspect="icon")) == "aspect", "another aspect: aspect")

    # object numbers
    for bad in (None, "1", 1e308, -1, 99999, 1.5):
        fields = {} if bad is None else {"object": bad}
        check(error_of(server.request("extent", **fields)) == "object", "object %r: error object" % (bad,))

    # unknown requests and frames that are no request
    check(error_of(server.request("frobnicate")) == "unknown", "an unknown request: unknown")
    server.send_raw(Server.frame({"event": "changed", "object": obj}))
    after = server.post("hello")
    reply, _ = server.wait_reply(after)
    with server.lock:
        blank = server.replies.pop(None, None)
    check(blank is not None and blank[0].get("reply") == "" and blank[0].get("error") == "unknown",
          "a frame that is no request gets a reply named \"\" with error unknown")
    check(reply.get("ok"), "the connection goes on after a refusal")

    # draw: formats, resolutions, sizes, the largest picture
    d, dparts = server.request("draw", object=obj)
    check(d.get("format") == "svg" and b"<svg" in (part(dparts, "picture") or b""), "draw defaults to the object's format")
    png_obj = objects[("BramblyWordSearch", "png")][0]
    base, bparts = server.request("draw", object=png_obj)
    base_size = png_size(part(bparts, "picture"))
    fine, fparts = server.request("draw", object=png_obj, dpi=2 * hello["screenDpi"])
    fine_size = png_size(part(fparts, "picture"))
    check(fine.get("ok") and fine_size and base_size and abs(fine_size[0] - 2 * base_size[0]) < base_size[0] / 5,
          "draw png at twice the resolution is about twice as large")
    check(fine.get("pixels") == {"width": fine_size[0], "height": fine_size[1]} if fine_size else False,
          "draw png says its size in pixels")
    check(fine.get("extent") == base.get("extent"), "the extent does not change with the resolution")
    sized, sparts = server.request("draw", object=png_obj, size={"width": 1500, "height": 1500})
    ssize = png_size(part(sparts, "picture"))
    check(sized.get("ok") and ssize and max(ssize) == 1500 and min(ssize) <= 1500, "draw png into a size")
    for fields, what in (({"dpi": 96, "size": {"width": 9, "height": 9}}, "dpi and size"),
                         ({"dpi": 5}, "dpi below 10"), ({"dpi": 2401}, "dpi above 2400"),
                         ({"size": {"width": 8001, "height": 8001}}, "size over 64000000 pixels"),
                         ({"size": {"width": 32001, "height": 1}}, "size over 32000 a side"),
                         ({"format": "svg", "dpi": 192}, "dpi for svg"), ({"format": "emf", "size": {"width": 9, "height": 9}}, "size for emf")):
        check(error_of(server.request("draw", object=png_obj, **fields)) == "argument", "draw with %s: argument" % what)

    with open(huge_page, "rb") as f:
        huge = f.read()
    big, bparts = server.request("load", [("native", huge)], type="BramblyCrossword", format="png")
    check(big.get("ok") and part(bparts, "picture") is None and big.get("pictureError"),
          "a state whose picture cannot be made has pictureError and no picture part")
    check(part(bparts, "native") is not None, "... and still its native data")
    failed = server.request("draw", object=big.get("object"))
    check(error_of(failed) == "failed" and failed[0].get("message"), "draw of a picture that cannot be made: failed")
    for fmt in ("svg", "emf"):
        vector, vparts = server.request("draw", object=big.get("object"), format=fmt)
        check(vector.get("ok") and len(part(vparts, "picture") or b"") > 0, "the huge page as %s" % fmt)

    # requests that need in place, on an object that is not active
    check(error_of(server.request("menu", object=obj)) == "state", "menu on an inactive object: state")
    check(error_of(server.request("position", object=obj, rect={"x": 0, "y": 0, "width": 10, "height": 10}))
          == "state", "position on an inactive object: state")
    deact, _ = server.request("deactivate", object=obj)
    check(deact.get("ok"), "deactivate on an inactive object is ok")

    # commands without a window: Show Clues off changes the page
    handled, _ = server.request("command", object=obj, command=32786)
    check(handled.get("ok") and handled.get("handled") is True, "command Show Clues is handled")
    changed, cparts = server.wait_event("changed", obj)
    check(changed is not None and part(cparts, "native") and part(cparts, "picture"), "a command sends changed")
    check(changed is not None and part(cparts, "native") != native, "the changed native data is the new state")
    nothing, _ = server.request("command", object=obj, command=12345)
    check(nothing.get("ok") and nothing.get("handled") is False, "a command the object has not: handled false")

    # save takes the state as the container's copy; close sends saved first when changed
    server.request("command", object=obj, command=32786)
    server.wait_event("changed", obj)
    number = server.post("close", object=obj)
    closed, _ = server.wait_reply(number)
    with server.lock:
        saved_first = any(h.get("event") == "saved" and h.get("object") == obj for h, _ in server.events)
    check(closed.get("ok") and saved_first, "close of a changed object sends saved before its reply")
    check(error_of(server.request("extent", object=obj)) == "object", "a closed object is gone")
    saved, sparts = server.request("save", object=png_obj)
    check(saved.get("ok") and part(sparts, "native") and part(sparts, "picture"), "save gives native data and picture")
    return hello


def plain(text):
    """A menu text without its access key marks, shortcut and trailing dots."""
    return text.split("\t")[0].replace("&", "").rstrip(".")


def find_command(menu, name):
    for entry in menu:
        if entry.get("kind") == "popup":
            found = find_command(entry.get("items", []), name)
            if found:
                return found
        elif entry.get("kind") == "command" and plain(entry.get("text", "")) == name:
            return entry
    return None


def check_in_place(server, window):
    hello, _ = server.request("hello", protocol=1)
    check(hello.get("windows") is True, "a server on X11 has windows")
    # The table of section 7.3, by the names it gives (texts carry "&" and may end in "...").
    expected = {
        "BramblyWordSearch": {
            "Edit": ["Undo", "Reapply", "Copy", "Paste", "Properties", "Word List", "Design Mode", "Lock Layout"],
            "View": ["Toolbar", "Show Answers", "Show Clues", "Show Grid", "Show Border"],
            "Redo": None,
            "Help": ["Contents", "About Ravelwick", "Wizards"],
        },
        "BramblyCrossword": {
            "Edit": ["Undo", "Reapply", "Copy", "Paste", "Properties", "Clue List", "Layout", "Design Mode", "Lock Layout"],
            "View": ["Toolbar", "Status Bar", "Show Answers", "Show Clues", "Show Grid"],
            "Help": ["Contents", "About Ravelwick", "Wizards"],
        },
    }
    rect = {"x": 20, "y": 20, "width": 300, "height": 300}
    for kind, popups in expected.items():
        made, _ = server.request("create", type=kind)
        obj = made["object"]
        check(error_of(server.request("activate", object=obj, window=window, rect={"x": 0, "y": 0, "width": 0, "height": 5}))
              == "argument", "activate with an empty rectangle: argument")
        check(error_of(server.request("activate", object=obj, window=1, rect=rect)) == "failed",
              "activate in a window that is not there: failed")
        active, _ = server.request("activate", object=obj, window=window, rect=rect, frame=0)
        if not check(active.get("ok"), "activate %s" % kind):
            continue
        check(active.get("border") == {"top": 0}, "without a frame window there is no tool bar")
        menu = active.get("menu", [])
        check([e.get("kind") for e in menu].count("separator") == 2, "the in-place menu has two separators")
        titles = [plain(e.get("text", "")) for e in menu if e.get("kind") != "separator"]
        check(titles == list(popups), "%s in-place menu entries %r" % (kind, titles))
        check([e.get("kind") for e in menu if plain(e.get("text", "")) == "Redo"] ==
              (["command"] if kind == "BramblyWordSearch" else []), "Redo is a command of the word search only")
        for entry in menu:
            items = popups.get(plain(entry.get("text", "")))
            if entry.get("kind") == "popup" and items:
                texts = [plain(i.get("text", "")) for i in entry["items"] if i.get("kind") == "command"]
                check(texts == items, "%s %s items %r" % (kind, entry["text"], texts))
        undo = find_command(menu, "Undo")
        reapply = find_command(menu, "Reapply")
        check(undo and undo.get("command") == 57643 and reapply and reapply.get("command") == 32840,
              "Undo is 57643 and Reapply 32840")
        again, _ = server.request("menu", object=obj)
        check(again.get("ok") and again.get("menu") == menu, "menu gives the same menu while nothing changed")
        grid = find_command(menu, "Show Grid")
        check(grid and grid.get("checked") is True, "Show Grid is checked")
        check(server.request("position", object=obj, rect=dict(rect, width=320))[0].get("ok"), "position")
        check(error_of(server.request("position", object=obj, rect={"x": 0, "y": 0, "width": 40000, "height": 9}))
              == "argument", "position beyond 32767: argument")
        server.request("command", object=obj, command=grid["command"])
        check(server.wait_event("changed", obj)[0] is not None, "a command in place sends changed")
        now, _ = server.request("menu", object=obj)
        check(find_command(now.get("menu", []), "Show Grid").get("checked") is False, "the menu follows the state")
        number = server.post("deactivate", object=obj)
        done, _ = server.wait_reply(number)
        with server.lock:
            order = [h.get("event") for h, _ in server.events if h.get("object") == obj]
        check(done.get("ok") and order[-2:] == ["saved", "deactivated"],
              "deactivate of a changed object: saved and deactivated before the reply (%r)" % order)
        check(error_of(server.request("menu", object=obj)) == "state", "after deactivate the object is not active")
        server.request("close", object=obj)


def check_busy(server):
    """While a dialog of the editor is open, activate, close and quit are refused at once with busy,
    a second command of the object is not handled, and deactivate is answered."""
    made, _ = server.request("create", type="BramblyWordSearch")
    obj = made["object"]
    properties, _ = server.request("command", object=obj, command=32780)
    if not check(properties.get("handled") is True, "command Properties is handled"):
        return
    deadline = time.time() + 10
    while time.time() < deadline and error_of(server.request("close", object=obj, save=False)) != "busy":
        time.sleep(0.1)
    check(time.time() < deadline, "close while a dialog is open: busy")
    check(error_of(server.request("quit")) == "busy", "quit while a dialog is open: busy")
    check(error_of(server.request("activate", object=obj, window=1, rect={"x": 0, "y": 0, "width": 9, "height": 9}))
          == "busy", "activate while a dialog is open: busy")
    again, _ = server.request("command", object=obj, command=32780)
    check(again.get("ok") and again.get("handled") is False, "a second command while the first runs: not handled")
    check(server.request("deactivate", object=obj)[0].get("ok"), "deactivate while a dialog is open is answered")
    # The person closes the dialog (Escape on the window with the keyboard).
    deadline = time.time() + 10
    while time.time() < deadline:
        subprocess.run(["xdotool", "key", "Escape"], check=False)
        if server.request("close", object=obj, save=False)[0].get("ok"):
            break
        time.sleep(0.2)
    check(time.time() < deadline, "close once the dialog has closed")


def check_endings(program):
    # quit: replies, then the server ends
    server = Server(program)
    server.request("create", type="BramblyWordSearch")
    check(server.request("quit")[0].get("ok"), "quit replies")
    check(server.ended(), "the server ends after quit")
    # closing the connection ends the server
    server = Server(program)
    server.request("hello", protocol=1)
    server.process.stdin.close()
    check(server.ended(), "the server ends when the container closes its end")
    # a broken frame ends the connection
    for broken, what in ((b"PZEX" + struct.pack("<II", 2, 0) + b"{}", "a wrong magic"),
                         (b"PZEM" + struct.pack("<II", 5, 0) + b"[1,2]", "a header that is not an object"),
                         (Server.frame({"request": "hello", "id": 1, "parts": [{"name": "a", "size": 1e300}]}),
                          "a part size of 1e300"),
                         (b"PZEM" + struct.pack("<II", 2, 0x7FFFFFFF) + b"{}", "a body over 64 MiB")):
        server = Server(program)
        server.request("hello", protocol=1)
        server.send_raw(broken)
        check(server.ended(), "%s ends the connection" % what)
    # replies come in the order of the requests, whatever each takes
    server = Server(program)
    made, _ = server.request("create", type="BramblyCrossword", format="png")
    numbers = [server.post("draw", object=made["object"], size={"width": 2000, "height": 2000}) if i % 2 else
               server.post("hello") for i in range(8)]
    for n in numbers:
        server.wait_reply(n)
    with server.lock:
        order = [i for i in server.order if i in numbers]
    check(order == numbers, "replies come in the order of the requests")
    server.request("quit")
    server.ended()


def main():
    program, huge_page = sys.argv[1], sys.argv[2]
    window = int(sys.argv[3]) if len(sys.argv) > 3 else 0
    server = Server(program)
    check_objects(server, huge_page)
    if window:
        check_in_place(server, window)
        check_busy(server)
    server.request("quit")
    server.ended()
    check_endings(program)
    print("%d checks failed" % len(FAILURES))
    return 1 if FAILURES else 0


if __name__ == "__main__":
    sys.exit(main())
