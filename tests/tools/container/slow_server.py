#!/usr/bin/env python3
"""A stand-in for "puzzle -Embedding" that is slow to load: it answers every request at once with a
plain success, except "load", whose reply comes after SLOW_LOAD_SECONDS (1 by default), so that a
test can see what a container does while it waits."""
import json
import os
import struct
import sys
import time

SVG = b'<svg xmlns="http://www.w3.org/2000/svg" width="100" height="100"><rect width="100" height="100" fill="#00ff00"/></svg>'


def read_exactly(size):
    data = b""
    while len(data) < size:
        chunk = sys.stdin.buffer.read(size - len(data))
        if not chunk:
            sys.exit(0)
        data += chunk
    return data


def send(header, parts=()):
    body = b"".join(data for _, data in parts)
    if parts:
        header = dict(header, parts=[{"name": name, "size": len(data)} for name, data in parts])
    text = json.dumps(header).encode()
    sys.stdout.buffer.write(b"PZEM" + struct.pack("<II", len(text), len(body)) + text + body)
    sys.stdout.buffer.flush()


def main():
    next_object = 1
    while True:
        header_size, body_size = struct.unpack("<II", read_exactly(12)[4:])
        request = json.loads(read_exactly(header_size))
        body = read_exactly(body_size)
        name, number = request.get("request", ""), request.get("id")
        reply = {"reply": name, "id": number, "ok": True}
        parts = []
        if name == "hello":
            reply.update(protocol=1, program="puzzle", types=[], formats=["emf", "svg", "png"], windows=False)
        elif name == "load":
            time.sleep(float(os.environ.get("SLOW_LOAD_SECONDS", "1")))
            offset, native = 0, b""
            for part in request.get("parts", []):
                if part["name"] == "native":
                    native = body[offset:offset + part["size"]]
                offset += part["size"]
            reply.update(object=next_object, type=request.get("type"), format="svg",
                         extent={"width": 2646, "height": 2646})
            parts = [("native", native), ("picture", SVG)]
            next_object += 1
        send(reply, parts)
        if name == "quit":
            return


if __name__ == "__main__":
    main()
