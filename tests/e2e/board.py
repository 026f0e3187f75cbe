#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The Marlowick developers
# SPDX-License-Identifier: MIT
"""The score board end to end, over real HTTP on loopback: two board
processes on one database (PostgreSQL when MARLOWICK_TEST_POSTGRESQL names
one, else one SQLite file) agree; one killed while results are being sent
loses none it confirmed and stores none half-written; a tampered record, an
oversized body, a slow client and a flood from one address are refused while
the board keeps answering others; and the page, read by headless Chromium,
shows the board in order with its names escaped.
  usage: board.py BOARD-PROGRAM RECORD-FILE [SCREENSHOT.png]"""
import hashlib
import http.client
import json
import os
import re
import shutil
import signal
import socket
import subprocess
import sys
import tempfile
import threading
import time

PATIENCE = 60


def fail(text):
    print(f"FAIL: {text}", file=sys.stderr)
    sys.exit(1)


def step(text):
    print(f"-- {text}", flush=True)


class Board:
    def __init__(self, program, database, work, *extra):
        command = [program, "--port", "0", "--database", database, *extra]
        if os.geteuid() == 0:
            command += ["--user", "nobody"]
        env = dict(os.environ, HOME=work, XDG_DATA_HOME=work)
        self.proc = subprocess.Popen(command, stdout=subprocess.PIPE, stderr=subprocess.STDOUT, env=env, text=True)
        line = self.proc.stdout.readline()
        found = re.search(r"listening on http://[^:]+:(\d+)/", line)
        if not found:
            self.proc.kill()
            fail(f"the board did not start: {line}{self.proc.stdout.read()}")
        self.port = int(found.group(1))

    def request(self, method, path, body=None, source="127.0.0.1", timeout=PATIENCE):
        conn = http.client.HTTPConnection("127.0.0.1", self.port, timeout=timeout, source_address=(source, 0))
        headers = {"Content-Type": "application/x-marlowick-record"} if body is not None else {}
        conn.request(method, path, body=body, headers=headers)
        response = conn.getresponse()
        data = response.read()
        conn.close()
        return response.status, data

    def board(self, code):
        status, data = self.request("GET", f"/challenges/{code}/board")
        if status != 200:
            fail(f"the board answered {status}")
        return json.loads(data)["results"]

    def stop(self):
        if self.proc.poll() is None:
            self.proc.send_signal(signal.SIGTERM)
            try:
                self.proc.wait(PATIENCE)
            except subprocess.TimeoutExpired:
                fail("the board did not stop on SIGTERM")
            if self.proc.returncode != 0:
                fail(f"the board stopped with {self.proc.returncode}")


def named(record, name):
    lines = record.split(b"\n")
    first = json.loads(lines[0])
    first["name"] = name
    lines[0] = json.dumps(first, separators=(",", ":"), sort_keys=True, ensure_ascii=False).encode()
    return b"\n".join(lines)


def main():
    program, record_file = sys.argv[1], sys.argv[2]
    screenshot = sys.argv[3] if len(sys.argv) > 3 else None
    record = open(record_file, "rb").read()
    code = json.loads(record.split(b"\n")[0])["code"]
    work = tempfile.mkdtemp(prefix="marlowick-board-")
    os.chmod(work, 0o777)
    database = os.environ.get("MARLOWICK_TEST_POSTGRESQL") or f"sqlite:{work}/board.db"
    boards = []
    try:
        step(f"two boards on {database.split(':')[0]}")
        a = Board(program, database, work)
        b = Board(program, database, work)
        boards += [a, b]
        status, data = a.request("POST", f"/challenges/{code}/results", record)
        if status != 201:
            fail(f"a whole game's record was refused: {status} {data}")
        first = json.loads(data)
        if [r["hash"] for r in b.board(code)] != [first["hash"]]:
            fail("the result sent to one board is not on the other")
        status, _ = b.request("POST", f"/challenges/{code}/results", record)
        if status != 409:
            fail(f"the same record sent to the other board: {status}, not 409")

        step("a tampered copy")
        lines = record.split(b"\n")
        third = json.loads(lines[3])
        third["cash"] = third["cash"] + 500
        lines[3] = json.dumps(third, separators=(",", ":"), sort_keys=True).encode()
        status, data = b.request("POST", f"/challenges/{code}/results", b"\n".join(lines))
        if status != 422 or b"Step 3" not in data:
            fail(f"a tampered record: {status} {data}")

        step("an oversized body")
        status, _ = a.request("POST", f"/challenges/{code}/results", record + b" " * (2 << 20))
        if status != 413:
            fail(f"an oversized body: {status}, not 413")

        step("one board killed while results are sent")
        confirmed = []
        lock = threading.Lock()

        def send(i):
            try:
                status, data = a.request("POST", f"/challenges/{code}/results", named(record, f"K{i:02}"),
                                         timeout=10)
            except (OSError, http.client.HTTPException):
                return
            if status == 201:
                with lock:
                    confirmed.append(json.loads(data)["hash"])

        senders = [threading.Thread(target=send, args=(i,)) for i in range(24)]
        for t in senders:
            t.start()
        deadline = time.time() + PATIENCE
        while not confirmed and time.time() < deadline:
            time.sleep(0.005)
        a.proc.kill()
        a.proc.wait()
        for t in senders:
            t.join()
        stored = {r["hash"]: r for r in b.board(code)}
        with lock:
            lost = [h for h in confirmed if h not in stored]
        if lost:
            fail(f"results confirmed before the kill are lost: {lost}")
        for h in stored:
            status, data = b.request("GET", f"/challenges/{code}/results/{h}")
            if status != 200 or hashlib.sha256(data).hexdigest() != h:
                fail(f"a stored record is not whole: {h}")
        print(f"   {len(confirmed)} confirmed before the kill, {len(stored) - 1} stored, all whole")

        step("a slow client")
        slow = socket.create_connection(("127.0.0.1", b.port))
        slow.sendall(f"POST /challenges/{code}/results HTTP/1.1\r\nHost: x\r\nContent-Length: 100000\r\n\r\n".encode())
        slow.sendall(b"{")
        started = time.time()
        status, _ = b.request("GET", "/health", timeout=5)
        if status != 200:
            fail("the board did not answer beside a slow client")
        slow.settimeout(PATIENCE)
        closed = False
        try:
            while time.time() - started < 30:
                slow.sendall(b" ")
                if slow.recv(4096) == b"":
                    closed = True
                    break
        except (socket.timeout, OSError):
            closed = True
        if not closed or time.time() - started > 20:
            fail("a client that sends nothing more keeps its connection")
        print(f"   the slow client was let go after {time.time() - started:.1f} s")

        step("a flood from one address")
        statuses = [b.request("POST", f"/challenges/{code}/results", b"flood", source="127.0.0.2")[0]
                    for _ in range(40)]
        if statuses[:30] != [400] * 30 or set(statuses[30:]) != {429}:
            fail(f"a flood from one address: {statuses}")
        status, _ = b.request("POST", f"/challenges/{code}/results", named(record, "Other"), source="127.0.0.3")
        if status != 201:
            fail(f"another address beside the flood: {status}")

        step("the page in headless Chromium")
        status, _ = b.request("POST", f"/challenges/{code}/results", named(record, "<b>Zed</b> & 'Q'"),
                              source="127.0.0.4")
        if status != 201:
            fail(f"a name with markup: {status}")
        chromium = shutil.which("chromium")
        if not chromium:
            print("   skipped: not installed: chromium (package chromium)")
            return 0
        expected = [r["name"] for r in b.board(code)]
        browse = [chromium, "--headless", "--disable-gpu", "--no-sandbox", "--no-first-run",
                  f"--user-data-dir={work}/chromium", "--window-size=412,915"]
        url = f"http://127.0.0.1:{b.port}/challenges/{code}"
        dom = subprocess.run(browse + ["--dump-dom", url], capture_output=True, text=True, timeout=PATIENCE).stdout
        if "<b>Zed" in dom or "&lt;b&gt;Zed&lt;/b&gt; &amp; 'Q'" not in dom:
            fail("the name with markup is not escaped on the page")
        shown = re.findall(r'<td class="name">(.*?)</td>', dom)
        unescape = lambda t: t.replace("&lt;", "<").replace("&gt;", ">").replace("&quot;", '"').replace("&amp;", "&")
        if [unescape(n) for n in shown] != expected:
            fail(f"the page's order {shown} is not the board's {expected}")
        if screenshot:
            subprocess.run(browse + ["--hide-scrollbars", f"--screenshot={screenshot}", url], capture_output=True,
                           timeout=PATIENCE)
        print(f"   {len(shown)} rows in the board's order, names escaped")

        step("both boards stop on SIGTERM")
        b.stop()
        return 0
    finally:
        for board in boards:
            if board.proc.poll() is None:
                board.proc.kill()
        shutil.rmtree(work, ignore_errors=True)


if __name__ == "__main__":
    sys.exit(main())
