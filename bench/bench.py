#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The Marlowick developers
# SPDX-License-Identifier: MIT
"""Start-up, memory and in-game timings of Marlowick, each start-up figure as a
ratio to a bare Qt Widgets dialog measured in the same run (runs alternate,
medians of at least 15). Every figure that sounds touch is measured twice:
with no sound server, and with a private PulseAudio daemon whose null sink is
recorded (tools/sound_server.sh; never the user's own server)."""
import contextlib
import argparse
import fcntl
import os
import resource
import select
import shutil
import statistics
import struct
import subprocess
import sys
import tempfile
import termios
import time

RUNS = 15
HERE = os.path.dirname(os.path.abspath(__file__))
SOUND_SERVER = os.path.join(HERE, "..", "tools", "sound_server.sh")


@contextlib.contextmanager
def private_sound_server():
    """A private PulseAudio daemon with a null sink; yields its address."""
    folder = tempfile.mkdtemp(prefix="marlowick-bench-", dir="/tmp")
    try:
        address = subprocess.run(["bash", SOUND_SERVER, "start", folder], capture_output=True, text=True,
                                 check=True).stdout.strip()
        yield address
    finally:
        subprocess.run(["bash", SOUND_SERVER, "stop", folder], check=False)
        shutil.rmtree(folder, ignore_errors=True)


def spawn_env(extra=None):
    env = dict(os.environ)
    # English (no translation loaded) unless a figure asks for a language.
    env["MARLOWICK_LANGUAGE"] = "en"
    env.update(extra or {})
    return env


def until_first_paint(program, home, language="en"):
    """Seconds from exec to the first paint offscreen, and peak memory in MiB."""
    env = spawn_env({"QT_QPA_PLATFORM": "offscreen", "MARLOWICK_EXIT_ON_FIRST_PAINT": "1",
                     "HOME": home, "XDG_CONFIG_HOME": os.path.join(home, ".config"),
                     "XDG_RUNTIME_DIR": home, "MARLOWICK_LANGUAGE": language})
    start = time.perf_counter()
    proc = subprocess.Popen([program], stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, env=env)
    line = proc.stdout.readline()
    elapsed = time.perf_counter() - start
    _, status, usage = os.wait4(proc.pid, 0)
    proc.returncode = status
    if line.strip() != b"painted":
        raise RuntimeError(f"{program} did not report its first paint")
    return elapsed, usage.ru_maxrss / 1024.0


def until_mapped(display, program, home):
    """Seconds from exec to the first top-level window mapped under a running
    X server, waiting for the MapNotify event itself, and peak memory in MiB."""
    from Xlib import X
    root = display.screen().root
    root.change_attributes(event_mask=X.SubstructureNotifyMask)
    display.sync()
    while display.pending_events():
        display.next_event()
    env = spawn_env({"HOME": home, "XDG_CONFIG_HOME": os.path.join(home, ".config"),
                     "XDG_RUNTIME_DIR": home, "QT_QPA_PLATFORM": "xcb"})
    env.pop("MARLOWICK_EXIT_ON_FIRST_PAINT", None)
    start = time.perf_counter()
    proc = subprocess.Popen([program], stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, env=env)
    elapsed = None
    deadline = start + 20
    while time.perf_counter() < deadline:
        event = display.next_event()
        if event.type == X.MapNotify and not event.override:
            elapsed = time.perf_counter() - start
            break
    # Let it finish painting before its memory is read.
    time.sleep(0.3)
    proc.terminate()
    _, status, usage = os.wait4(proc.pid, 0)
    proc.returncode = status
    if elapsed is None:
        raise RuntimeError(f"{program} mapped no window")
    return elapsed, usage.ru_maxrss / 1024.0


def term_env(home, extra=None):
    """A terminal program's surroundings: an 80x24 xterm speaking UTF-8 and a
    private home."""
    env = spawn_env({"TERM": "xterm-256color", "LANG": "C.UTF-8", "HOME": home,
                     "XDG_CONFIG_HOME": os.path.join(home, ".config"),
                     "XDG_DATA_HOME": os.path.join(home, ".local", "share"), "XDG_RUNTIME_DIR": home})
    for name in ("LC_ALL", "NO_COLOR", "COLUMNS", "LINES", "MARLOWICK_EXIT_ON_FIRST_SCREEN"):
        env.pop(name, None)
    env.update(extra or {})
    return env


class TermRun:
    """A program started on a pseudo-terminal of 80x24 through bench/measured,
    which says when it execs the program and, at its end, the program's own
    peak memory. The terminal's master side is non-blocking."""

    def __init__(self, measured, argv, env, stderr=subprocess.DEVNULL):
        master, slave = os.openpty()
        fcntl.ioctl(slave, termios.TIOCSWINSZ, struct.pack("HHHH", 24, 80, 0, 0))
        os.set_blocking(master, False)
        facts, facts_writer = os.pipe()
        try:
            self.proc = subprocess.Popen([measured, str(facts_writer)] + argv, stdin=slave, stdout=slave,
                                         stderr=stderr, env=env, start_new_session=True, pass_fds=(facts_writer,))
        finally:
            os.close(slave)
            os.close(facts_writer)
        self.master = master
        self.facts = facts

    def finish(self, kill=False):
        """Waits for the end; returns the exec's CLOCK_MONOTONIC in ns and the
        peak memory in MiB."""
        if kill:
            self.proc.kill()
        self.proc.wait()
        os.close(self.master)
        with os.fdopen(self.facts, "rb") as f:
            facts = dict(line.split() for line in f.read().decode().splitlines() if line.strip())
        if "peak" not in facts:
            raise RuntimeError("bench/measured said nothing of the program")
        return int(facts["exec"]), int(facts["peak"]) / 1024.0


def read_some(fd):
    """What is there to read on fd now: bytes, or None once it is closed."""
    try:
        data = os.read(fd, 65536)
    except BlockingIOError:
        return b""
    except OSError:  # EIO: the terminal's last program has ended
        return None
    return data if data else None


def until_first_screen(measured, program, home):
    """Seconds from exec to the first screen drawn on an 80x24 terminal, and
    peak memory in MiB."""
    report, report_writer = os.pipe()
    run = TermRun(measured, [program], term_env(home, {"MARLOWICK_EXIT_ON_FIRST_SCREEN": "1"}), report_writer)
    os.close(report_writer)
    said = b""
    drawn = None
    deadline = time.monotonic() + 20
    try:
        # The screen is read as it comes, so that the program never waits on
        # a full terminal.
        while drawn is None and time.monotonic() < deadline:
            ready, _, _ = select.select([run.master, report], [], [], 0.5)
            if run.master in ready:
                read_some(run.master)
            if report in ready:
                data = read_some(report)
                if data is None:
                    break
                said += data
                if b"drawn\n" in said:
                    drawn = time.monotonic_ns()
    finally:
        os.close(report)
        exec_ns, peak = run.finish(kill=drawn is None)
    if drawn is None:
        raise RuntimeError(f"{program} did not report its first screen")
    return (drawn - exec_ns) / 1e9, peak


def whole_term_game(measured, program, home):
    """Plays a whole challenge in the terminal's screen mode by keys (the name,
    35 trips between two supermarkets, its result), then quits; returns the
    peak memory in MiB. Each key goes once the screen has answered the one
    before; the screen is read as it comes."""
    keys = [b"Robyn\r"] + [k for day in range(35) for k in (b"d", b"m" if day % 2 == 0 else b"i")]
    run = TermRun(measured, [program, "--challenge", "3HGU-RRFT"], term_env(home))
    deadline = time.monotonic() + 120
    answered = True
    quit_sent = 0.0
    ended = False
    try:
        while time.monotonic() < deadline:
            if answered and keys:
                os.write(run.master, keys.pop(0))
                answered = False
            elif not keys and time.monotonic() - quit_sent > 0.5:
                # The end's result and scores: q leaves each, then quits.
                with contextlib.suppress(OSError):
                    os.write(run.master, b"q")
                quit_sent = time.monotonic()
            ready, _, _ = select.select([run.master], [], [], 0.1)
            if ready:
                data = read_some(run.master)
                if data is None:
                    ended = True
                    break
                answered = answered or bool(data)
    finally:
        _, peak = run.finish(kill=not ended)
    records = os.path.join(home, ".local", "share", "Marlowick", "Records")
    if keys or not ended or not os.path.isdir(records) or not os.listdir(records):
        raise RuntimeError(f"{program} did not play its whole game to its result")
    return peak


def alternate_runs(measure, hello, game, runs):
    """Every run's time in ms and peak memory in MiB, the two programs in turns."""
    hello_times, hello_mem, game_times, game_mem = [], [], [], []
    for _ in range(runs):
        for program, times, mem in ((hello, hello_times, hello_mem), (game, game_times, game_mem)):
            with tempfile.TemporaryDirectory() as home:
                t, m = measure(program, home)
            times.append(t * 1000)
            mem.append(m)
    return hello_times, hello_mem, game_times, game_mem


def alternate(measure, hello, game, runs):
    return tuple(statistics.median(values) for values in alternate_runs(measure, hello, game, runs))


def spread(values):
    """The median with the middle half of the runs around it."""
    q = statistics.quantiles(values, n=4)
    return f"{statistics.median(values):.1f} ({q[0]:.1f}..{q[2]:.1f})"


def term_figures(build, runs):
    """The terminal program against a bare Qt Core and ncurses program, both
    on an 80x24 pseudo-terminal: the first screen, the peak over a whole game,
    and a trip's key to its screen written."""
    measured = os.path.join(build, "bench", "measured")
    hello = os.path.join(build, "bench", "hello_term")
    term = os.path.join(build, "marlowick-term")
    for program in (hello, term):
        with tempfile.TemporaryDirectory() as home:
            until_first_screen(measured, program, home)
    h_t, h_m, g_t, g_m = alternate_runs(lambda p, home: until_first_screen(measured, p, home), hello, term, runs)
    print(f"terminal, 80x24, medians of {runs} (middle half): bare ncurses {spread(h_t)} ms {spread(h_m)} MiB, "
          f"marlowick-term {spread(g_t)} ms {spread(g_m)} MiB")
    ratio = statistics.median(g_t) / statistics.median(h_t)
    row("terminal: start to first screen (ratio)", ratio, "x", "<= 1.5", ratio <= 1.5)
    games = []
    for _ in range(3):
        with tempfile.TemporaryDirectory() as home:
            games.append(whole_term_game(measured, term, home))
    ratio = statistics.median(games) / statistics.median(h_m)
    row("terminal: peak memory over a whole game (ratio)", ratio, "x", "<= 1.3", ratio <= 1.3)
    print(f"  (whole game {statistics.median(games):.1f} MiB, median of {len(games)}; "
          f"bare ncurses {statistics.median(h_m):.1f} MiB)")
    out = subprocess.run([os.path.join(build, "bench", "bench_term"), "1000"], capture_output=True, text=True,
                         env=spawn_env(), check=True).stdout
    figures = dict((line.split()[0], float(line.split()[1])) for line in out.splitlines() if line.strip())
    row("terminal: a trip, key to screen written (median)", figures["term_trip_median"], "ms", "<= 0.3",
        figures["term_trip_median"] <= 0.3)
    print(f"  (p10 {figures['term_trip_p10']:.3f} ms, p90 {figures['term_trip_p90']:.3f} ms of "
          f"{figures['term_trips']:.0f} trips; {figures['term_trip_bytes_median']:.0f} bytes written a trip, "
          f"at most {figures['term_trip_bytes_max']:.0f}; the first screen {figures['term_first_screen_bytes']:.0f})")


def board_figures(build):
    """The score board on SQLite, then on a private PostgreSQL server whose
    every commit is synced, both with their data on the disk."""
    here = os.path.dirname(os.path.abspath(__file__))
    source = os.path.dirname(here)
    record = os.path.join(source, "tests", "fuzz", "corpus", "record", "whole-game")
    # On the disk: /var/tmp outlives a restart, so no system puts it in memory.
    data = os.environ.get("MARLOWICK_BENCH_DATA") or "/var/tmp"
    script = [sys.executable, os.path.join(here, "board_bench.py"), build, record, data]
    subprocess.run(script, check=True)
    subprocess.run(["bash", os.path.join(source, "tests", "with_postgresql.sh")] + script, check=True,
                   env=dict(os.environ, MARLOWICK_POSTGRESQL_FSYNC="on", MARLOWICK_POSTGRESQL_DATA=data))


def row(name, value, unit, goal, ok):
    print(f"{name:<44} {value:>10.2f} {unit:<4} goal {goal:<10} {'ok' if ok else 'MISSED'}")


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("build", help="the benchmark build folder")
    parser.add_argument("--runs", type=int, default=RUNS)
    parser.add_argument("--xvfb", action="store_true", help="also measure under the running X server")
    parser.add_argument("--cycles", type=int, default=1000,
                        help="start, play, quit cycles against the sound server (0: none)")
    parser.add_argument("--only", choices=["term", "board"],
                        help="only these figures: term, the terminal program's; board, the score board's")
    args = parser.parse_args()
    if args.only == "term":
        term_figures(args.build, args.runs)
        return 0
    if args.only == "board":
        board_figures(args.build)
        return 0
    hello = os.path.join(args.build, "bench", "hello")
    game = os.path.join(args.build, "Marlowick")
    bench_game = os.path.join(args.build, "bench", "bench_game")

    # Warm the file cache so that the first runs are not all disk.
    for program in (hello, game):
        with tempfile.TemporaryDirectory() as home:
            until_first_paint(program, home)

    h_t, h_m, g_t, g_m = alternate(until_first_paint, hello, game, args.runs)
    print(f"offscreen, medians of {args.runs}: bare dialog {h_t:.1f} ms {h_m:.1f} MiB, "
          f"Marlowick {g_t:.1f} ms {g_m:.1f} MiB")
    row("start-up to first paint, offscreen (ratio)", g_t / h_t, "x", "<= 1.3", g_t / h_t <= 1.3)
    row("peak memory at the name window (ratio)", g_m / h_m, "x", "<= 1.02", g_m / h_m <= 1.02)

    # The same in German: the game's translation and Qt's own are loaded.
    h_t, h_m, g_t, g_m = alternate(lambda p, home: until_first_paint(p, home, "de"), hello, game, args.runs)
    print(f"offscreen in German, medians of {args.runs}: bare dialog {h_t:.1f} ms {h_m:.1f} MiB, "
          f"Marlowick {g_t:.1f} ms {g_m:.1f} MiB")
    row("start-up to first paint, German (ratio)", g_t / h_t, "x", "<= 1.3", g_t / h_t <= 1.3)
    row("peak memory at the name window, German (ratio)", g_m / h_m, "x", "<= 1.02", g_m / h_m <= 1.02)

    if args.xvfb:
        from Xlib import display as xdisplay
        d = xdisplay.Display()
        h_t, h_m, g_t, g_m = alternate(lambda p, home: until_mapped(d, p, home), hello, game, args.runs)
        print(f"Xvfb, medians of {args.runs}: bare dialog {h_t:.1f} ms {h_m:.1f} MiB, "
              f"Marlowick {g_t:.1f} ms {g_m:.1f} MiB")
        row("start-up to window mapped, Xvfb (ratio)", g_t / h_t, "x", "<= 1.05", g_t / h_t <= 1.05)
        row("peak memory at the name window, Xvfb (ratio)", g_m / h_m, "x", "-", True)

    term_figures(args.build, args.runs)
    board_figures(args.build)

    # The game in progress, kept in its log, on the file system of the
    # player's data folder.
    env = spawn_env({"QT_QPA_PLATFORM": "offscreen", "PULSE_SERVER": "unix:/nonexistent/marlowick-no-server"})
    figures = part_figures(bench_game, "save", env)
    if figures["save_on_tmpfs"]:
        print("the data folder is on tmpfs, where a sync costs nothing: set MARLOWICK_BENCH_DATA to a folder on a disk")
    ratio = figures["action_day35_median"] / figures["action_day1_median"]
    row("a trade on day 35 of a busy game, to day 1 (ratio)", ratio, "x", "<= 1.1", ratio <= 1.1)
    print(f"  (day 1 {figures['action_day1_median']:.4f} ms, day 35 {figures['action_day35_median']:.4f} ms, "
          f"{figures['action_day35_journal']:.0f} journal entries)")
    row(f"a journal of {figures['long_journal_entries']:.0f} entries read back, "
        f"{figures['long_log_size']:.0f} kB", figures["long_read_back"], "ms", "whole",
        figures["long_journal_entries"] >= 16000 and figures["long_read_back_same"] == 1)

    # Challenges: a busy player's whole record checked through the rules,
    # and a challenge's trip against a normal one.
    figures = part_figures(bench_game, "challenge", env)
    row(f"verify a busy 35-day record ({figures['record_steps']:.0f} steps, {figures['record_size']:.0f} kB)",
        figures["verify_median"], "ms", "<= 5", figures["verify_median"] <= 5 and figures["verify_ok"] == 1)
    ratio = figures["challenge_trip_median"] / figures["normal_trip_median"]
    row("a challenge's trip, to a normal game's (ratio)", ratio, "x", "<= 1.1", ratio <= 1.1)
    print(f"  (challenge {figures['challenge_trip_median']:.4f} ms, normal {figures['normal_trip_median']:.4f} ms)")

    # Each part in a process of its own, so that the first sound really is
    # the first (the module and its libraries not yet loaded).
    with tempfile.TemporaryDirectory() as home:
        _, hello_mem = until_first_paint(hello, home)
    with private_sound_server() as address:
        for label, server in (("no sound server", "unix:/nonexistent/marlowick-no-server"),
                              ("a sound server", address)):
            print(f"with {label}:")
            sound_figures(bench_game, server, hello_mem, label == "a sound server")
    if args.cycles:
        cycles = subprocess.run(["bash", os.path.join(HERE, "..", "tests", "sound", "cycles.sh"),
                                 os.path.join(args.build, "bench", "sound_cycle"),
                                 os.path.join(HERE, "..", "resources", "Sounds"), str(args.cycles)],
                                capture_output=True, text=True)
        lines = cycles.stdout.splitlines()
        summary = [line for line in lines if line.startswith("start")]
        print(summary[-1] if summary else cycles.stdout[-2000:])
        failed = sum(1 for line in lines if line.startswith("cycle "))
        row(f"start, play, quit with a sound server: failed of {args.cycles}", float(failed), "", "0",
            cycles.returncode == 0)


def part_figures(bench_game, part, env):
    out = subprocess.run([bench_game, part], capture_output=True, text=True, env=env, check=True).stdout
    return dict((line.split()[0], float(line.split()[1])) for line in out.splitlines() if line.strip())


def kept_trip_rows(figures):
    """A trip with the game kept against one without, taken in turns."""
    ratio = figures["kept_trip_median"] / figures["unkept_trip_median"]
    row("  a trip with the game kept, to one without (ratio)", ratio, "x", "<= 1.1", ratio <= 1.1)
    print(f"  (kept {figures['kept_trip_median']:.3f} ms, not kept {figures['unkept_trip_median']:.3f} ms, "
          f"p99 kept {figures['kept_trip_p99']:.3f} ms)")
    ratio = figures["busy_kept_trip_median"] / figures["busy_unkept_trip_median"]
    row("  the same, another program syncing 300 MB (ratio)", ratio, "x", "<= 1.1", ratio <= 1.1)
    row("  a kept trip while the disk is busy (p99)", figures["busy_kept_trip_p99"], "ms", "< 16",
        figures["busy_kept_trip_p99"] < 16)
    print(f"  (busy disk: kept {figures['busy_kept_trip_median']:.3f} ms, not kept "
          f"{figures['busy_unkept_trip_median']:.3f} ms, slowest kept {figures['busy_kept_trip_max']:.3f} ms)")


def sound_figures(bench_game, server, hello_mem, heard):
    """Every figure that sounds touch, with the given PULSE_SERVER."""
    env = spawn_env({"QT_QPA_PLATFORM": "offscreen", "PULSE_SERVER": server})
    figures = {}
    for part in ("trip", "game", "sound", "listen", "kept"):
        figures.update(part_figures(bench_game, part, env))
    row("  a trip, with what it changed painted (median)", figures["trip_median"], "ms", "<= 1", figures["trip_median"] <= 1)
    row("  a scripted 35-day game with trading", figures["game_median"], "ms", "<= 60",
        figures["game_median"] <= 60)
    kept_trip_rows(figures)
    row("  first PlaySoundFile (loads the module)", figures["sound_first"], "ms", "-", True)
    calls = int(figures["sound_return_calls"])
    row("  PlaySoundFile return after the first (median)", figures["sound_return_median"], "ms", "<= 0.2",
        figures["sound_return_median"] <= 0.2)
    row(f"  PlaySoundFile return after the first (p99 of {calls})", figures["sound_return_p99"], "ms", "<= 0.2",
        figures["sound_return_p99"] <= 0.2)
    row(f"  PlaySoundFile return after the first (max of {calls})", figures["sound_return_max"], "ms", "-", True)
    if heard:
        row("  first sound heard after the call", figures["sound_first_heard"], "ms", "-", True)
        row("  PlaySoundAndWait after the sound's end (median)", figures["wait_overshoot_median"], "ms",
            "0.5..50", 0.5 <= figures["wait_overshoot_median"] <= 50)
        row("  PlaySoundAndWait after the sound's end (max)", figures["wait_overshoot_max"], "ms", "<= 50",
            figures["wait_overshoot_max"] <= 50)
    else:
        row("  PlaySoundAndWait after the file's length (median)", figures["wait_overshoot_median"], "ms",
            "0.5..50", 0.5 <= figures["wait_overshoot_median"] <= 50)

    # Peak memory over a whole game with sounds, against the bare dialog.
    proc = subprocess.Popen([bench_game, "memory"], stdout=subprocess.DEVNULL, env=env)
    _, _, usage = os.wait4(proc.pid, 0)
    game_mem = usage.ru_maxrss / 1024.0
    row("  peak memory over a whole game (ratio)", game_mem / hello_mem, "x", "<= 1.35", game_mem / hello_mem <= 1.35)
    print(f"  (whole game {game_mem:.1f} MiB, bare dialog {hello_mem:.1f} MiB)")


if __name__ == "__main__":
    sys.exit(main())
