#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The Marlowick developers
# SPDX-License-Identifier: MIT
"""Start-up, memory and in-game timings of Marlowick, each start-up figure as a
ratio to a bare Qt Widgets dialog measured in the same run (runs alternate,
medians of at least 15)."""
import argparse
import os
import resource
import shutil
import statistics
import subprocess
import sys
import tempfile
import time

RUNS = 15


def spawn_env(extra=None):
    env = dict(os.environ)
    env.update(extra or {})
    return env


def until_first_paint(program, home):
    """Seconds from exec to the first paint offscreen, and peak memory in MiB."""
    env = spawn_env({"QT_QPA_PLATFORM": "offscreen", "MARLOWICK_EXIT_ON_FIRST_PAINT": "1",
                     "HOME": home, "XDG_CONFIG_HOME": os.path.join(home, ".config"),
                     "XDG_RUNTIME_DIR": home})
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


def alternate(measure, hello, game, runs):
    hello_times, hello_mem, game_times, game_mem = [], [], [], []
    for _ in range(runs):
        for program, times, mem in ((hello, hello_times, hello_mem), (game, game_times, game_mem)):
            with tempfile.TemporaryDirectory() as home:
                t, m = measure(program, home)
            times.append(t * 1000)
            mem.append(m)
    return (statistics.median(hello_times), statistics.median(hello_mem),
            statistics.median(game_times), statistics.median(game_mem))


def row(name, value, unit, goal, ok):
    print(f"{name:<44} {value:>10.2f} {unit:<4} goal {goal:<10} {'ok' if ok else 'MISSED'}")


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("build", help="the benchmark build folder")
    parser.add_argument("--runs", type=int, default=RUNS)
    parser.add_argument("--xvfb", action="store_true", help="also measure under the running X server")
    args = parser.parse_args()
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
    row("peak memory at the name window (ratio)", g_m / h_m, "x", "<= 1.2", g_m / h_m <= 1.2)

    if args.xvfb:
        from Xlib import display as xdisplay
        d = xdisplay.Display()
        h_t, h_m, g_t, g_m = alternate(lambda p, home: until_mapped(d, p, home), hello, game, args.runs)
        print(f"Xvfb, medians of {args.runs}: bare dialog {h_t:.1f} ms {h_m:.1f} MiB, "
              f"Marlowick {g_t:.1f} ms {g_m:.1f} MiB")
        row("start-up to window mapped, Xvfb (ratio)", g_t / h_t, "x", "<= 1.2", g_t / h_t <= 1.2)

    env = spawn_env({"QT_QPA_PLATFORM": "offscreen"})
    # Each part in a process of its own, so that the first sound really is
    # the first (the module and its libraries not yet loaded).
    figures = {}
    for part in ("trip", "game", "sound", "save"):
        out = subprocess.run([bench_game, part], capture_output=True, text=True, env=env, check=True).stdout
        figures.update((line.split()[0], float(line.split()[1])) for line in out.splitlines() if line.strip())
    row("a trip with repaint (median)", figures["trip_median"], "ms", "<= 2", figures["trip_median"] <= 2)
    row("a scripted 35-day game with trading", figures["game_median"], "ms", "<= 100",
        figures["game_median"] <= 100)
    row("first sound (loads the module, the effect)", figures["sound_first"], "ms", "-", True)
    row("PlaySoundFile return after the first", figures["sound_return_median"], "ms", "<= 1",
        figures["sound_return_median"] <= 1)
    row(f"reading the saved game, {figures['save_size']:.1f} kB (median)", figures["save_read_median"], "ms",
        "<= 1", figures["save_read_median"] <= 1)
    row("writing the saved game (median)", figures["save_write_median"], "ms", "-", True)
    row("a trip with the game kept, two writes (median)", figures["kept_trip_median"], "ms", "-", True)

    # Peak memory over a whole game with sounds, against the bare dialog.
    with tempfile.TemporaryDirectory() as home:
        _, hello_mem = until_first_paint(hello, home)
    proc = subprocess.Popen([bench_game, "memory"], stdout=subprocess.DEVNULL, env=env)
    _, _, usage = os.wait4(proc.pid, 0)
    game_mem = usage.ru_maxrss / 1024.0
    row("peak memory over a whole game (ratio)", game_mem / hello_mem, "x", "<= 1.4", game_mem / hello_mem <= 1.4)


if __name__ == "__main__":
    sys.exit(main())
