#!/usr/bin/env python3
"""A container in a few lines, from docs/embedding-protocol.md alone.

    python3 docs/embedding-example.py PATH/TO/puzzle OUTPUT_FOLDER

makes a word search and a crossword in a fresh "puzzle -Embedding", writes each object's native
data and SVG picture into OUTPUT_FOLDER, hides the word search's word list and writes the picture
of that update too, and ends the server."""
import json
import os
import struct
import subprocess
import sys


class Server:
    def __init__(self, program):
        self.process = subprocess.Popen([program, "-Embedding"], stdin=subprocess.PIPE, stdout=subprocess.PIPE)
        self.next_id = 1
        self.events = []

    def send(self, header, parts=()):
        body = b"".join(data for _, data in parts)
        if parts:
            header = dict(header, parts=[{"name": name, "size": len(data)} for name, data in parts])
        text = json.dumps(header).encode("utf-8")
        self.process.stdin.write(b"PZEM" + struct.pack("<II", len(text), len(body)) + text + body)
        self.process.stdin.flush()

    def receive(self):
        prefix = self.process.stdout.read(12)
        if len(prefix) < 12 or prefix[:4] != b"PZEM":
            raise EOFError("the server closed the connection")
        header_size, body_size = struct.unpack("<II", prefix[4:])
        header = json.loads(self.process.stdout.read(header_size))
        body = self.process.stdout.read(body_size)
        parts, offset = {}, 0
        for part in header.get("parts", []):
            parts[part["name"]] = body[offset:offset + part["size"]]
            offset += part["size"]
        return header, parts

    def request(self, name, parts=(), **fields):
        """Sends a request and returns its reply; events that come first are kept in order."""
        number = self.next_id
        self.next_id += 1
        self.send(dict(fields, request=name, id=number), parts)
        while True:
            header, data = self.receive()
            if header.get("reply") == name and header.get("id") == number:
                if not header["ok"]:
                    raise RuntimeError("%s: %s" % (header["error"], header["message"]))
                return header, data
            self.events.append((header, data))

    def wait_for(self, event, obj):
        while True:
            for i, (header, data) in enumerate(self.events):
                if header.get("event") == event and header.get("object") == obj:
                    del self.events[i]
                    return header, data
            self.events.append(self.receive())


def main():
    program, folder = sys.argv[1], sys.argv[2]
    server = Server(program)
    hello, _ = server.request("hello", protocol=1)
    for kind in hello["types"]:
        reply, parts = server.request("create", type=kind["type"], format="svg")
        base = os.path.join(folder, kind["type"])
        with open(base + kind["extension"] + ".native", "wb") as f:
            f.write(parts["native"])
        with open(base + ".svg", "wb") as f:
            f.write(parts["picture"])
        print(kind["type"], reply["object"], reply["extent"]["width"], reply["extent"]["height"])
        if kind["type"] == "BramblyWordSearch":
            # Show Clues (32786) off: the update that follows has the new picture and extent.
            done, _ = server.request("command", object=reply["object"], command=32786)
            if done["handled"]:
                changed, data = server.wait_for("changed", reply["object"])
                with open(base + "-changed.svg", "wb") as f:
                    f.write(data["picture"])
                print("changed", changed["extent"]["width"], changed["extent"]["height"])
    server.request("quit")
    server.process.stdin.close()
    sys.exit(server.process.wait())


if __name__ == "__main__":
    main()
