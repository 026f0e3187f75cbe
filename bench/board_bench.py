#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The Marlowick developers
# SPDX-License-Identifier: MIT
"""The score board's figures, load generated on this machine only (loopback):
verified submissions a second, the board read at 2,000 requests a second
(p99), and an idle board's memory. On SQLite, or on the PostgreSQL server
MARLOWICK_TEST_POSTGRESQL names (bench.py starts a private one through
tests/with_postgresql.sh). The database lives on the disk of the folder given,
not in memory, so that every commit is written as it would be.
  usage: board_bench.py BUILD RECORD DATA-FOLDER"""
import os
import re
import signal
import subprocess
import sys
import tempfile
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from bench import row  # noqa: E402


def start_board(program, database, folder):
    command = [program, "--port", "0", "--database", database, "--submissions-per-minute", "100000000"]
    if os.geteuid() == 0:
        command += ["--user", "nobody"]
    proc = subprocess.Popen(command, stdout=subprocess.PIPE, stderr=subprocess.STDOUT, text=True,
                            env=dict(os.environ, HOME=folder, XDG_DATA_HOME=folder))
    found = re.search(r"listening on http://[^:]+:(\d+)/", proc.stdout.readline())
    if not found:
        proc.kill()
        raise RuntimeError("the board did not start")
    return proc, int(found.group(1))


def rss_mib(pid):
    with open(f"/proc/{pid}/status") as status:
        for line in status:
            if line.startswith("VmRSS:"):
                return int(line.split()[1]) / 1024.0
    return 0.0


def load(build, *arguments):
    out = subprocess.run([os.path.join(build, "bench", "board_load"), *arguments], capture_output=True, text=True,
                         check=True).stdout
    return dict((line.split()[0], float(line.split()[1])) for line in out.splitlines() if line.strip())


def main():
    build, record, data = sys.argv[1], sys.argv[2], sys.argv[3]
    program = os.path.join(build, "marlowick-board")
    folder = tempfile.mkdtemp(prefix="board-", dir=data)
    os.chmod(folder, 0o777)
    postgres = os.environ.get("MARLOWICK_TEST_POSTGRESQL")
    database = postgres or f"sqlite:{folder}/board.db"
    kind = "PostgreSQL" if postgres else "SQLite"
    proc, port = start_board(program, database, folder)
    try:
        if not postgres:
            time.sleep(1)
            idle = rss_mib(proc.pid)
            row("board: memory of an idle process", idle, "MiB", "<= 15", idle <= 15)
            print("  (resident; 3 MiB of it is OpenSSL, which Debian's cpp-httplib links and starts for TLS "
                  "the board does not use)")
        submitted = load(build, "submit", "127.0.0.1", str(port), "10", "4", record)
        rate = submitted["submissions_per_second"]
        row(f"board: verified submissions, {kind}", rate, "/s", ">= 300", rate >= 300)
        print(f"  (a 35-day record of {submitted['record_decisions']:.0f} decisions, "
              f"{submitted['record_bytes']:.0f} bytes; 4 clients for 10 s; {submitted['refused']:.0f} refused)")
        # Read once the database has settled: right after thousands of
        # commits PostgreSQL's own upkeep (autovacuum, within its minute)
        # holds the reads up for a few hundred milliseconds, which is the
        # writes' cost, not the reads'. As pgbench does before a run, the
        # tables are vacuumed first.
        if postgres:
            subprocess.run(["psql", "-q", "-h", os.environ["MARLOWICK_TEST_POSTGRESQL_FOLDER"], "-U", "board",
                            "-d", "board", "-c", "VACUUM ANALYZE"], check=True)
        time.sleep(2)
        read = load(build, "read", "127.0.0.1", str(port), "2000", "10", "16", record)
        row(f"board: read at 2,000/s, {kind} (p99)", read["p99_ms"], "ms", "< 10", read["p99_ms"] < 10)
        print(f"  ({read['requests']:.0f} reads at {read['rate']:.0f}/s over 16 connections: p50 {read['p50_ms']:.2f} ms, "
              f"p90 {read['p90_ms']:.2f} ms, max {read['max_ms']:.2f} ms; {read['failed']:.0f} failed; "
              f"after the submissions, the database settled)")
    finally:
        proc.send_signal(signal.SIGTERM)
        proc.wait(30)
        subprocess.run(["rm", "-rf", folder], check=False)
    return 0


if __name__ == "__main__":
    sys.exit(main())
