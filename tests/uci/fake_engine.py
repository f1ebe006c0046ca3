#!/usr/bin/python3
# A stand-in UCI engine for the tests. Usage: fake_engine.py [options] REPLY...
# Each REPLY answers one "go" (or one bare move such as "E2E4", as an engine that does not speak
# UCI is asked), in order (the last one is repeated): steps joined by "+", each
# step a line to print or one of @crash (exit 3), @kill (SIGKILL itself), @silent (no answer),
# @junk (binary junk, control characters and an over-long line), @half:A|B (A without a line
# end, flushed, then B and the line end 0.3 s later), @sleep:S (S seconds without a word).
# Options: --nouci (no answer to "uci"), --noready (no answer to "isready"),
# --log FILE (every line received is appended to FILE).
import os
import re
import signal
import sys
import time

args = sys.argv[1:]
answer_uci = True
answer_ready = True
log = None
while args and args[0].startswith('--'):
    opt = args.pop(0)
    if opt == '--nouci':
        answer_uci = False
    elif opt == '--noready':
        answer_ready = False
    elif opt == '--log':
        log = open(args.pop(0), 'a')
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
        say(b'x' * 200000 + b' bestmove a2a4\n')
        say(bytes(range(256)) + b'\n')
        say(b'info depth 1 score cp 20 pv zz99\n')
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
    elif line.startswith('go') or re.fullmatch('[A-H][1-8][A-H][1-8]', line):
        reply = replies[min(n, len(replies) - 1)]
        n += 1
        for s in reply.split('+'):
            step(s)
    elif line == 'quit':
        break
