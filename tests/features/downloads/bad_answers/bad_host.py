#!/usr/bin/env python3
"""A host that answers the game as a broken or hostile one would, on a free loopback port.

    bad_host.py MODE [ROOT]

It prints the address it listens on as its first line, as the family's servers do, and serves until it is stopped.
Requests it has no trick for are answered from ROOT (a copy of the web host's folder) when one is given, else 404.

    deep_keys       slot server: a slot whose "Keys" is nested 100,000 deep, in its own answer and in a listing
    deep_remote     web host: remote values whose every value is nested 100,000 deep
    drip            any request: a valid head, then one byte of the body every 4 seconds
    garbage         web host: every file of the configuration has a new version, and its body is garbage
    cut             web host: every file has a new version, and its answer stops half way
    endless         web host: every file has a new version, and its body never ends
"""
import json
import os
import socket
import sys
import threading
import time

DEEP = "[" * 100000 + "]" * 100000


def head(status, length=None, extra=""):
    text = "HTTP/1.1 %d X\r\nConnection: close\r\n%s" % (status, extra)
    if length is not None:
        text += "Content-Length: %d\r\n" % length
    return (text + "\r\n").encode()


def reply(sock, status, body, kind="application/json"):
    body = body.encode() if isinstance(body, str) else body
    sock.sendall(head(status, len(body), "Content-Type: %s\r\n" % kind) + body)


def read_request(sock):
    data = b""
    while b"\r\n\r\n" not in data:
        chunk = sock.recv(65536)
        if not chunk:
            return None, None, b""
        data += chunk
    header, _, body = data.partition(b"\r\n\r\n")
    lines = header.decode("latin-1").split("\r\n")
    method, path = lines[0].split(" ")[:2]
    length = 0
    for line in lines[1:]:
        name, _, value = line.partition(":")
        if name.strip().lower() == "content-length":
            length = int(value.strip())
    while len(body) < length:
        chunk = sock.recv(65536)
        if not chunk:
            break
        body += chunk
    return method, path, body


def form_field(body, name):
    """The value of a text field of a multipart form."""
    marker = ('name="%s"\r\n\r\n' % name).encode()
    at = body.find(marker)
    if at < 0:
        return ""
    start = at + len(marker)
    return body[start:body.find(b"\r\n", start)].decode("utf-8", "replace")


def from_root(root, path):
    if root is None:
        return None
    path = path.split("?")[0].lstrip("/")
    full = os.path.realpath(os.path.join(root, path))
    if not full.startswith(os.path.realpath(root) + os.sep) or not os.path.isfile(full):
        return None
    with open(full, "rb") as f:
        return f.read()


def serve(sock, mode, root):
    try:
        method, path, body = read_request(sock)
        if method is None:
            return
        if mode == "drip":
            sock.sendall(head(200, 1000))
            while True:
                time.sleep(4)
                sock.sendall(b" ")
        if mode == "deep_keys" and path.startswith("/api/"):
            slot = '{"SlotName": %s, "ChangeTag": "new", "ModificationDateBinary": 1, "Keys": %s}' % (
                json.dumps(form_field(body, "slot")), DEEP)
            if path == "/api/GetSlot":
                return reply(sock, 200, slot)
            if path == "/api/ListSlots":
                return reply(sock, 200, '{"Slots": [%s]}' % slot)
            return reply(sock, 500, "no")
        if mode == "deep_remote" and path == "/RemoteConfig.json":
            keys = json.loads(from_root(root, path) or b"{}")
            return reply(sock, 200, "{%s}" % ", ".join('%s: %s' % (json.dumps(k), DEEP) for k in keys))
        if mode in ("garbage", "cut", "endless") and path == "/FileConfig.json":
            config = json.loads(from_root(root, path))
            for info in config["FileInfos"]:
                info["Hash"] = "new " + info["Hash"]
            return reply(sock, 200, json.dumps(config))
        if mode in ("garbage", "cut", "endless") and path.startswith("/files/"):
            if mode == "garbage":
                return reply(sock, 200, "<html>\x01 the new version \xff{[</html>", "text/html")
            real = from_root(root, path) or b"x" * 100
            if mode == "cut":
                sock.sendall(head(200, len(real)) + real[: len(real) // 2])
                return
            sock.sendall(head(200))
            while True:
                sock.sendall(b" " * 65536)
        found = from_root(root, path)
        if found is None:
            return reply(sock, 404, "not here", "text/plain")
        reply(sock, 200, found, "application/json" if path.endswith(".json") else "application/octet-stream")
    except OSError:
        pass  # the game gave up on the answer: that is the point
    finally:
        sock.close()


def main():
    mode = sys.argv[1]
    root = sys.argv[2] if len(sys.argv) > 2 else None
    listener = socket.socket(socket.AF_INET, socket.SOCK_STREAM)
    listener.setsockopt(socket.SOL_SOCKET, socket.SO_REUSEADDR, 1)
    listener.bind(("127.0.0.1", 0))
    listener.listen(64)
    print("http://127.0.0.1:%d" % listener.getsockname()[1], flush=True)
    while True:
        sock, _ = listener.accept()
        threading.Thread(target=serve, args=(sock, mode, root), daemon=True).start()


if __name__ == "__main__":
    main()
