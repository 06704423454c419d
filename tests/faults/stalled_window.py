#!/usr/bin/env python3
"""stalled_window.py FIFO GRAB_SERVER: reads the tone records that the program writes
into the stand-in PC speaker, stamping each on arrival, and stalls the program's window
thread with GRAB_SERVER (a 3 s server grab) once the ring is on. The thread blocks a few
ticks into a grab, when its X requests can no longer be written; the grab is begun after
a tone-on, then after a tone-off, and so on, until a stall begins while a tone sounds (a
stall that begins in silence is let go at once). Then, once the ring goes on after the
grab, prints every tone's length and fails when one lasted longer than LONGEST_MS."""

import struct
import subprocess
import sys
import threading
import time

LONGEST_MS = 400  # the cut comes a beep and a quarter (250 ms) on; the rest is for load
STALL_MS = 600  # no record for this long: the window's thread is held
SOUNDING_STALL_MS = 225  # a tone ended later than a beep (200 ms) on: by the cut, or never

records = []  # (milliseconds on the monotonic clock, hz)
lock = threading.Lock()


def now():
    return time.monotonic() * 1000


def read(fifo):
    with open(fifo, "rb", buffering=0) as device:
        pending = b""
        while chunk := device.read(24 * 16):
            pending += chunk
            while len(pending) >= 24:  # struct input_event on 64 bits
                _, _, kind, code, value = struct.unpack_from("<qqHHi", pending)
                pending = pending[24:]
                if (kind, code) == (0x12, 2):  # EV_SND, SND_TONE
                    with lock:
                        records.append((now(), value))


def snapshot():
    with lock:
        return list(records)


class Failure(Exception):
    pass


def wait_for(what, condition, seconds=20):
    deadline = time.monotonic() + seconds
    while not condition():
        if time.monotonic() > deadline:
            raise Failure(f"timed out waiting for {what}")
        time.sleep(0.005)


def tones(seen):
    """Each tone that has ended as (start, length). A 0 followed within 2 ms by a tone
    again is the speaker routine's own switching, not an end."""
    edges = [
        (at, hz)
        for i, (at, hz) in enumerate(seen)
        if not (hz == 0 and i + 1 < len(seen) and seen[i + 1][1] != 0 and seen[i + 1][0] - at <= 2)
    ]
    found, start = [], None
    for at, hz in edges:
        if hz != 0 and start is None:
            start = at
        elif hz == 0 and start is not None:
            found.append((start, at - start))
            start = None
    return found


def stalled():
    seen = snapshot()
    return bool(seen) and now() - seen[-1][0] >= STALL_MS


def check(grab_server):
    wait_for("the ring on the speaker", lambda: len(snapshot()) >= 8)
    for attempt in range(6):
        wanted = 300 if attempt % 2 == 0 else 0
        count = len(snapshot())
        wait_for("the next tick", lambda: snapshot()[-1][1] == wanted and len(snapshot()) > count)
        time.sleep(0.01)  # the rest of the tick's writes
        grab = subprocess.Popen([grab_server, "3000"], stdout=subprocess.PIPE, text=True)
        if grab.stdout.readline().strip() != "grabbed":
            raise Failure("the server grab did not begin")
        began = now()
        wait_for("a stall of the window's thread", stalled, seconds=5)
        seen = snapshot()
        finished = tones(seen)
        if seen[-1][1] != 0 or finished[-1][1] >= SOUNDING_STALL_MS:
            print(f"attempt {attempt + 1}: the stall began with a tone on")
            grab.wait()
            break
        print(f"attempt {attempt + 1}: the stall began in silence; let go")
        grab.terminate()
        grab.wait()
        resumed = len(snapshot())
        wait_for("the ring after the grab", lambda: len(snapshot()) > resumed + 2)
    else:
        raise Failure("no stall began with a tone on")
    released = now()
    resumed = len(snapshot())
    wait_for("the ring after the grab", lambda: len(snapshot()) > resumed + 6)
    longest = 0
    for start, length in tones(snapshot()):
        longest = max(longest, length)
        held = " (during the grab)" if start + length >= began and start <= released else ""
        print(f"tone at {start - began:+8.1f} ms: {length:6.1f} ms{held}")
    print(f"longest tone {longest:.1f} ms; the grab held {released - began:.0f} ms")
    if longest > LONGEST_MS:
        raise Failure(f"a tone of {longest:.0f} ms, more than {LONGEST_MS} ms")


def main():
    fifo, grab_server = sys.argv[1:3]
    reader = threading.Thread(target=read, args=(fifo,))
    reader.start()
    try:
        check(grab_server)
        print("PASS", flush=True)
    except Failure as failure:
        print(f"FAIL: {failure}", flush=True)
    reader.join()


main()
