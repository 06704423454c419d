"""orca_launch.py DEBUG_FILE [ORCA OPTION...]: runs the installed Orca's own launcher
with its debug log written line by line (its own open of the file is block-buffered,
so a test would read speech late) and under a process name of its own: Orca refuses to
start beside, and with --replace kills, every process named exactly "orca", which would
stop another test's reader. It changes nothing else of Orca."""

import builtins
import ctypes
import sys

LAUNCHER = "/usr/bin/orca"
debug_file = sys.argv[1]
sys.argv = [LAUNCHER, "--debug-file", debug_file] + sys.argv[2:]


def line_buffered_open(file, mode="r", *args, **kwargs):
    if file == debug_file:
        return builtins.open(file, mode, buffering=1)
    return builtins.open(file, mode, *args, **kwargs)


def name_process(_name):
    libc = ctypes.CDLL("libc.so.6")
    libc.prctl(15, ctypes.create_string_buffer(b"orca-under-test"), 0, 0, 0)  # PR_SET_NAME
    return True


launcher = {"__name__": "orca_under_test", "__file__": LAUNCHER}
with builtins.open(LAUNCHER, encoding="utf-8") as source:
    exec(compile(source.read(), LAUNCHER, "exec"), launcher)
launcher["open"] = line_buffered_open
launcher["setProcessName"] = name_process
launcher["otherOrcas"] = lambda: []
sys.exit(launcher["main"]())
