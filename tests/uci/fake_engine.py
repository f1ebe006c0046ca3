#!/usr/bin/python3
# A stand-in UCI engine for the tests. Usage: fake_engine.py [options] REPLY...
# Each REPLY answers one "go" (or one bare move such as "E2E4", as an engine that does not speak
# UCI is asked), in order (the last one is repeated): steps joined by "+", each
# step a line to print or one of @crash (exit 3), @kill (SIGKILL itself), @silent (no answer),
# @junk (binary junk, control characters and a long line of no meaning), @half:A|B (A without a
# line end, flushed, then B and the line end 0.3 s later), @sleep:S (S seconds without a word),
# @long:A (the line A with a tail of 200000 characters), @huge (a line of 1.1 MB),
# @wait:NAME (nothing until the test creates the file NAME in the gate folder, then each line of
# that file is printed: the test decides when, and may decide what, the engine answers).
# Options: --nouci (no answer to "uci"), --noready (no answer to "isready"), --exit (ends
# with exit code 0 right after its "readyok"),
# --log FILE (every line received is appended to FILE), --gate DIR (the gate folder; default:
# the folder of the log file).
import os
import re
import signal
import sys
import time

args = sys.argv[1:]
answer_uci = True
answer_ready = True
exit_after_ready = False
log = None
gate = None
while args and args[0].startswith('--'):
    opt = args.pop(0)
    if opt == '--nouci':
        answer_uci = False
    elif opt == '--noready':
        answer_ready = False
    elif opt == '--exit':
        exit_after_ready = True
    elif opt == '--log':
        log_name = args.pop(0)
        log = open(log_name, 'a')
        gate = gate or os.path.dirname(os.path.abspath(log_name))
    elif opt == '--gate':
        gate = args.pop(0)
replies = args or ['@silent']
out = sys.stdout.buffer


def say(data):
    out.write(data)
    out.flush()


def step(s):
    if s == '@crash':
        sys.exit(3)
    if s == '@kill':
        os.kill(os.getpid(), signal.SIGKILL)
    if s == '@silent':
        return
    if s == '@junk':
        say(b'\x00\x01\xff\xfe garbage \x1b[31m\r\n')
        say(b'info string ' + b'x' * 200000 + b'\n')
        say(bytes(range(256)) + b'\n')
        say(b'info depth 1 score cp 20 pv zz99\n')
        return
    if s == '@huge':
        say(b'info string ' + b'x' * 1100000 + b' bestmove a2a4\n')
        return
    if s.startswith('@long:'):
        say(s[6:].encode('latin-1') + b' ' + b'x' * 200000 + b'\n')
        return
    if s.startswith('@wait:'):
        name = os.path.join(gate or '.', s[6:])
        # Bounded, so that a test that fails never leaves an engine behind.
        frist = time.monotonic() + 600
        while not os.path.exists(name):
            if time.monotonic() > frist:
                sys.exit(4)
            time.sleep(0.01)
        with open(name, 'rb') as f:
            for zeile in f.read().splitlines():
                say(zeile + b'\n')
        return
    if s.startswith('@sleep:'):
        time.sleep(float(s[7:]))
        return
    if s.startswith('@half:'):
        anfang, _, ende = s[6:].partition('|')
        say(anfang.encode('latin-1'))
        time.sleep(0.3)
        say(ende.encode('latin-1') + b'\n')
        return
    say(s.encode('latin-1') + b'\n')


n = 0
for raw in sys.stdin:
    line = raw.rstrip('\r\n')
    if log:
        log.write(line + '\n')
        log.flush()
    if line == 'uci':
        if answer_uci:
            say(b'id name Fake\nid author Tavrel tests\nuciok\n')
    elif line == 'isready':
        if answer_ready:
            say(b'readyok\n')
        if exit_after_ready:
            sys.exit(0)
    elif line.startswith('go') or re.fullmatch('[A-H][1-8][A-H][1-8]', line):
        reply = replies[min(n, len(replies) - 1)]
        n += 1
        for s in reply.split('+'):
            step(s)
    elif line == 'quit':
        break
