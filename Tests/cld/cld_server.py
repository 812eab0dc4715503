#!/usr/bin/env python3
"""A scripted HTTPS server on 127.0.0.1 (and 127.0.0.2) for the cloud client's tests.

  cld_server.py CERT KEY LOG RULES

Prints "PORT <n>" once it listens. Every request is appended to LOG as one JSON
line (method, target, headers in order, body in Base64) before it is answered.
RULES is a JSON object read at each request: the request path (without its
query) to a rule {"status", "body" (Base64), "headers" {name: value},
"delay_ms", "mode"}; mode "hang" never answers, "drop" sends the headers and a
part of the body and closes, "stall" sends them (in two halves, 0.4 s apart)
and then holds the connection open without the rest, "close" closes without an
answer. A rule
{"sequence": [rule, ...]} answers the n-th request to its path with its n-th
rule (the last one from then on), counting again whenever the sequence is
rewritten. A path without a rule gets 200 "ok". The server ends when its
standard input closes. Other scripted servers (Tests/soak/cloud) import
read_request and serve_forever from it.
"""
import base64
import json
import socket
import ssl
import sys
import threading
import time

log_lock = threading.Lock()
stop = threading.Event()
log_path = rules_path = ""


def rules():
    try:
        with open(rules_path, encoding="utf-8") as f:
            return json.load(f)
    except (OSError, ValueError):
        return {}


def read_request(stream):
    line = stream.readline(65536)
    if not line:
        return None
    method, target, _ = line.decode("latin-1").rstrip("\r\n").split(" ", 2)
    headers = []
    while True:
        h = stream.readline(65536)
        if h in (b"\r\n", b"\n", b""):
            break
        name, _, value = h.decode("latin-1").rstrip("\r\n").partition(":")
        headers.append([name, value.strip()])
    length = 0
    for name, value in headers:
        if name.lower() == "content-length":
            length = int(value)
    body = stream.read(length) if length else b""
    return {"method": method, "target": target, "headers": headers, "body": body}


sequence_lock = threading.Lock()
sequence_seen = {}  # path -> [the sequence's text, requests answered from it]


def pick(path, rule):
    if "sequence" not in rule:
        return rule
    steps = rule["sequence"] or [{}]
    text = json.dumps(rule, sort_keys=True)
    with sequence_lock:
        seen = sequence_seen.get(path)
        if not seen or seen[0] != text:
            seen = sequence_seen[path] = [text, 0]
        step = steps[min(seen[1], len(steps) - 1)]
        seen[1] += 1
    return step


def answer(conn, stream, request):
    path = request["target"].split("?", 1)[0]
    rule = pick(path, rules().get(path, {}))
    if rule.get("delay_ms"):
        time.sleep(rule["delay_ms"] / 1000.0)
    mode = rule.get("mode", "")
    if mode == "hang":
        while not stop.wait(0.1):
            pass
        return False
    if mode == "close":
        return False
    body = base64.b64decode(rule["body"]) if "body" in rule else b"ok"
    status = int(rule.get("status", 200))
    head = [f"HTTP/1.1 {status} S{status}"]
    for name, value in rule.get("headers", {}).items():
        head.append(f"{name}: {value}")
    declared = len(body) * 2 + 100 if mode in ("drop", "stall") else len(body)
    head.append(f"Content-Length: {declared}")
    stream.write(("\r\n".join(head) + "\r\n\r\n").encode("latin-1"))
    if mode == "stall":
        # Two halves apart by more than a client's progress-report interval,
        # then the connection is held open without the rest.
        stream.write(body[: len(body) // 2])
        stream.flush()
        time.sleep(0.4)
        stream.write(body[len(body) // 2 :])
        stream.flush()
        while not stop.wait(0.1):
            pass
        return False
    stream.write(body)
    stream.flush()
    return mode != "drop"


def record(request):
    with log_lock, open(log_path, "a", encoding="utf-8") as log:
        log.write(json.dumps(request) + "\n")


def serve(context, raw, handle):
    try:
        conn = context.wrap_socket(raw, server_side=True)
    except (ssl.SSLError, OSError):
        raw.close()
        return
    local = conn.getsockname()[0]
    stream = conn.makefile("rwb")
    try:
        while True:
            request = read_request(stream)
            if request is None:
                break
            if not handle(stream, request, local):
                break
    except (OSError, ValueError, ssl.SSLError):
        pass
    finally:
        try:
            stream.close()
            conn.shutdown(socket.SHUT_RDWR)
        except OSError:
            pass
        conn.close()


def serve_forever(cert, key, handle, on_port=None):
    """Listens on 127.0.0.1 and on the same port of 127.0.0.2 (a host that is not the product's),
    prints "PORT <n>", and hands each request to handle(stream, request, local address), which
    answers it and says whether the connection goes on; returns once standard input closes."""
    context = ssl.SSLContext(ssl.PROTOCOL_TLS_SERVER)
    context.load_cert_chain(cert, key)
    listeners = []
    for address in ("127.0.0.1", "127.0.0.2"):
        s = socket.socket(socket.AF_INET, socket.SOCK_STREAM)
        s.setsockopt(socket.SOL_SOCKET, socket.SO_REUSEADDR, 1)
        s.bind((address, listeners[0].getsockname()[1] if listeners else 0))
        s.listen(128)
        listeners.append(s)
    port = listeners[0].getsockname()[1]
    if on_port:
        on_port(port)
    print(f"PORT {port}", flush=True)

    def accept(listener):
        while True:
            try:
                raw, _ = listener.accept()
            except OSError:
                return
            threading.Thread(target=serve, args=(context, raw, handle), daemon=True).start()

    for listener in listeners:
        threading.Thread(target=accept, args=(listener,), daemon=True).start()
    sys.stdin.read()
    stop.set()


def main():
    global log_path, rules_path
    cert, key, log_path, rules_path = sys.argv[1:5]

    def handle(stream, request, _local):
        record(dict(request, body=base64.b64encode(request["body"]).decode()))
        return answer(None, stream, request)

    serve_forever(cert, key, handle)


if __name__ == "__main__":
    main()
