#!/usr/bin/env python3
"""A hostile cloud for the running player: HTTPS on 127.0.0.1, and on 127.0.0.2 (the same port) a
host that is not the product's, which records everything it is sent.

  hostile_cloud.py DIR FOLDER

DIR is the server's own: it makes a CA (DIR/ca.pem, which the player is to trust) and a certificate
for both addresses there, and keeps DIR/requests.log and reads DIR/control.json. FOLDER is a cloud folder as Tests/fakecloud (its rules.json names the file that answers each path;
"{{BASE}}" in a .json file becomes this server's address, "{{LUMIO_DATA}}" the control file's
"lumio_data"). Until the control file (a JSON file, read at each request) holds
{"start": <time.time()>, "phase_seconds": s}, every path on 127.0.0.1 is answered well. From then
on every path is answered, phase after phase of s seconds each, in turn with (or with only the control's
"modes", a list of the names below, when it has one):

  garbage     200, random bytes labelled application/json
  truncated   200, a Content-Length of the whole answer and half of it, then the connection closes
  oversized   200, 1, 16 or 64 MiB (in turn): a JSON string that long, or random bytes
  wrongtype   200, a proxy's HTML page labelled text/html, or the good answer labelled image/png
  401         401 (the token refresh too: every request)
  500         500
  redirect    307 (or 302, in turn) to the same path on 127.0.0.2
  hold        nothing for 30 s, then the connection closes
  drip        the headers, then the good answer one byte per second (45 s at most), then a close

The 127.0.0.2 side answers well. Every request is one JSON line in the log: time, the address it came
to ("local"), method, target, headers, body (Base64), and the mode it was answered with. The
server prints "PORT <n>" once it listens and ends when its standard input closes.
"""
import base64
import json
import os
import random
import re
import subprocess
import sys
import threading
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "cld"))
from cld_server import serve_forever, stop  # noqa: E402

home, folder = sys.argv[1:3]
cert, key = os.path.join(home, "server.pem"), os.path.join(home, "server.key")
log_path, control_path = os.path.join(home, "requests.log"), os.path.join(home, "control.json")
MODES = ["garbage", "truncated", "oversized", "wrongtype", "401", "500", "redirect", "hold", "drip"]
HOLD_SECONDS = 30
DRIP_SECONDS = 45
MIB = 1024 * 1024
log_lock = threading.Lock()
counter_lock = threading.Lock()
counters = {}
port = 0
rules = {}
huge_json = b'{"status":"success","data":"' + b"A" * (64 * MIB - 40) + b'"}'
huge_random = os.urandom(64 * MIB)


def make_certificates():
    def run(*args):
        subprocess.run(["openssl", *args], check=True, capture_output=True)

    ec = ["-newkey", "ec", "-pkeyopt", "ec_paramgen_curve:prime256v1", "-nodes"]
    ca, ca_key, csr, ext = (os.path.join(home, n) for n in ("ca.pem", "ca.key", "server.csr", "ext.cnf"))
    run("req", "-x509", *ec, "-keyout", ca_key, "-out", ca, "-days", "2", "-subj", "/CN=tvx-soak-ca")
    run("req", *ec, "-keyout", key, "-out", csr, "-subj", "/CN=127.0.0.1")
    with open(ext, "w", encoding="utf-8") as f:
        f.write("subjectAltName=IP:127.0.0.1,IP:127.0.0.2\nextendedKeyUsage=serverAuth\nbasicConstraints=CA:FALSE\n")
    run("x509", "-req", "-in", csr, "-CA", ca, "-CAkey", ca_key, "-CAcreateserial", "-out", cert, "-days", "2",
        "-extfile", ext)


def load_rules():
    base = f"https://127.0.0.1:{port}"
    out = {}
    with open(os.path.join(folder, "rules.json"), encoding="utf-8") as f:
        table = json.load(f)
    for path, rule in table.items():
        step = rule["sequence"][-1] if "sequence" in rule else rule
        with open(os.path.join(folder, step["file"]), "rb") as f:
            body = f.read()
        if step["file"].endswith(".json"):
            body = body.replace(b"{{BASE}}", base.encode())
            body = re.sub(rb"\{\{OFFER_DATA:[^}]*\}\}", b"", body)
        out[path] = (int(step.get("status", 200)), step.get("headers", {}), body)
    return out


def control():
    try:
        with open(control_path, encoding="utf-8") as f:
            return json.load(f)
    except (OSError, ValueError):
        return {}


def mode_now():
    c = control()
    if "start" not in c:
        return "good"
    phase = int((time.time() - c["start"]) // max(1.0, float(c.get("phase_seconds", 10))))
    modes = [m for m in c.get("modes", []) if m in MODES] or MODES
    return modes[phase % len(modes)]


def turn(name):
    with counter_lock:
        counters[name] = counters.get(name, 0) + 1
        return counters[name]


def head(stream, status, headers, length):
    lines = [f"HTTP/1.1 {status} S{status}"]
    lines += [f"{n}: {v}" for n, v in headers.items()]
    lines.append(f"Content-Length: {length}")
    stream.write(("\r\n".join(lines) + "\r\n\r\n").encode("latin-1"))


def send(stream, status, headers, body):
    head(stream, status, headers, len(body))
    stream.write(body)
    stream.flush()
    return True


def hold(seconds):
    end = time.time() + seconds
    while time.time() < end and not stop.wait(0.2):
        pass


def answer(stream, request, mode):
    path = request["target"].split("?", 1)[0]
    status, headers, body = rules.get(path, (200, {}, b"ok"))
    if b"{{LUMIO_DATA}}" in body:
        body = body.replace(b"{{LUMIO_DATA}}", control().get("lumio_data", "").encode())
    if mode == "good":
        return send(stream, status, headers, body)
    if mode == "garbage":
        return send(stream, 200, {"Content-Type": "application/json"}, os.urandom(random.choice([1, 17, 4096])))
    if mode == "truncated":
        whole = body if len(body) > 1 else b'{"status":"success","data":{}}'
        head(stream, 200, {"Content-Type": "application/json"}, len(whole))
        stream.write(whole[: len(whole) // 2])
        stream.flush()
        return False
    if mode == "oversized":
        n = turn("oversized")
        size = [1, 16, 64][n % 3] * MIB
        source = huge_json if n % 2 else huge_random
        head(stream, 200, {"Content-Type": "application/json"}, size)
        view = memoryview(source)[:size]
        for at in range(0, size, MIB):
            if stop.is_set():
                return False
            stream.write(view[at : at + MIB])
        stream.flush()
        return True
    if mode == "wrongtype":
        if turn("wrongtype") % 2:
            page = b"<html><head><title>Sign in to the network</title></head><body>Portal</body></html>"
            return send(stream, 200, {"Content-Type": "text/html"}, page)
        return send(stream, 200, {"Content-Type": "image/png"}, body)
    if mode == "401":
        return send(stream, 401, {"Content-Type": "application/json"}, b'{"error":"unauthorized"}')
    if mode == "500":
        return send(stream, 500, {"Content-Type": "text/plain"}, b"Internal Server Error")
    if mode == "redirect":
        code = 307 if turn("redirect") % 2 else 302
        location = f"https://127.0.0.2:{port}{path}"
        return send(stream, code, {"Location": location}, b"")
    if mode == "hold":
        hold(HOLD_SECONDS)
        return False
    if mode == "drip":
        head(stream, status, headers, len(body))
        stream.flush()
        end = time.time() + DRIP_SECONDS
        for i in range(len(body)):
            if time.time() >= end or stop.wait(1.0):
                break
            stream.write(body[i : i + 1])
            stream.flush()
        return False
    return send(stream, status, headers, body)


def handle(stream, request, local):
    mode = "good" if local != "127.0.0.1" else mode_now()
    entry = dict(request, body=base64.b64encode(request["body"]).decode(), local=local, mode=mode, time=time.time())
    with log_lock, open(log_path, "a", encoding="utf-8") as log:
        log.write(json.dumps(entry) + "\n")
    return answer(stream, request, mode)


def main():
    make_certificates()

    def listening(n):
        global port, rules
        port = n
        rules = load_rules()

    serve_forever(cert, key, handle, listening)


main()
