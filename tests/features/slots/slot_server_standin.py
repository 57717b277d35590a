#!/usr/bin/env python3
"""A slot server that answers wrongly in one way, for the table of bad answers.

    slot_server_standin.py MODE NAME:TAG...

It knows the slots NAME with their change TAG and no keys, lists them, and answers an upload of one with a new tag.
MODE is how it answers a slot's download (/api/GetSlot) or the listing:

    whole          as a slot server should
    no-tag         the slot without "ChangeTag"
    no-keys        the slot, changed since, without "Keys"
    name-only      {"SlotName": the slot asked for}
    other-name     a whole slot of another name
    empty-listing  a listing of no slots, every download whole

The first line it prints is the address it listens on (a free port of the loopback address).
"""
import http.server
import json
import re
import sys

MODE = sys.argv[1]
SLOTS = dict(arg.split(":", 1) for arg in sys.argv[2:])
DATE = 5249157885123456789  # a UTC date in the slots' binary form


def whole(name, tag):
    return {"SlotName": name, "ChangeTag": tag, "ModificationDateBinary": DATE, "Keys": []}


def download(name):
    record = whole(name, SLOTS.get(name, "t-new"))
    if MODE == "no-tag":
        del record["ChangeTag"]
    elif MODE == "no-keys":
        record = whole(name, "t-changed")  # as if another device had uploaded since
        del record["Keys"]
    elif MODE == "name-only":
        record = {"SlotName": name}
    elif MODE == "other-name":
        record = whole("x", "t-x")
    return record


class Handler(http.server.BaseHTTPRequestHandler):
    def do_POST(self):
        body = self.rfile.read(int(self.headers.get("Content-Length", "0"))).decode("utf-8", "replace")
        field = re.search(r'name="slot"\r\n\r\n([^\r]*)\r\n', body)
        name = field.group(1) if field else ""
        if self.path == "/api/ListSlots":
            listed = [] if MODE == "empty-listing" else [whole(n, t) for n, t in SLOTS.items()]
            return self.answer(200, {"Slots": listed})
        if self.path == "/api/GetSlot":
            if name not in SLOTS:
                return self.answer(404, {"error": "no such slot"})
            return self.answer(200, download(name))
        if self.path == "/api/UploadSlot":
            SLOTS[name] = "t-up"
            return self.answer(200, whole(name, "t-up"))
        return self.answer(404, {"error": "no such key"})

    def answer(self, status, record):
        text = json.dumps(record).encode()
        self.send_response(status)
        self.send_header("Content-Type", "application/json")
        self.send_header("Content-Length", str(len(text)))
        self.end_headers()
        self.wfile.write(text)

    def log_message(self, *args):
        pass


server = http.server.ThreadingHTTPServer(("127.0.0.1", 0), Handler)
print(f"http://127.0.0.1:{server.server_address[1]}", flush=True)
server.serve_forever()
