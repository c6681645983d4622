#!/usr/bin/env python3
"""A slow link on loopback: a TCP proxy that holds every byte DELAY_MS in each direction (the
round trip is twice that) and, if RATE_MBIT is given, lets no direction send faster than that:
all connections share that rate as they would share a real line, in one queue a direction, or,
with "fair", taking turns as a fair-queuing router (fq_codel, cake) lets them.

usage: linkdelay.py LISTEN_PORT TARGET_PORT DELAY_MS [RATE_MBIT [fair]]

Connections to 127.0.0.1:LISTEN_PORT are passed on to 127.0.0.1:TARGET_PORT. Runs until killed.
"""
import collections
import socket
import sys
import threading
import time

CHUNK = 64 * 1024
TURN = 16 * 1024  # what a connection may send in its turn on a fair line


class Line:
    """One way of the link, shared by every connection, that sends one chunk after the other in
    the order they came."""

    def __init__(self, rate):
        self.rate = rate
        self.free_at = 0.0
        self.lock = threading.Lock()

    def submit(self, direction, arrived, data):
        with self.lock:
            self.free_at = max(self.free_at, arrived) + len(data) / self.rate
            direction.enqueue(self.free_at + direction.delay, data)


class FairLine:
    """One way of the link, shared by every connection, that takes turns between the connections
    with something to send: a chunk waits for its own connection's earlier ones and one turn of
    each other connection, not for all that came before it."""

    def __init__(self, rate):
        self.rate = rate
        self.waiting = collections.OrderedDict()  # direction: its chunks, in the order of turns
        self.ready = threading.Condition()
        threading.Thread(target=self.send, daemon=True).start()

    def submit(self, direction, arrived, data):
        pieces = [data[i:i + TURN] for i in range(0, len(data), TURN)] or [data]
        with self.ready:
            self.waiting.setdefault(direction, collections.deque()).extend(pieces)
            self.ready.notify()

    def send(self):
        free_at = 0.0
        while True:
            with self.ready:
                while not self.waiting:
                    self.ready.wait()
                direction, chunks = self.waiting.popitem(last=False)
                data = chunks.popleft()
                if chunks:  # to the back of the line
                    self.waiting[direction] = chunks
            free_at = max(free_at, time.monotonic()) + len(data) / self.rate
            direction.enqueue(free_at + direction.delay, data)
            # The next turn is given when the line is free, to whoever is waiting then.
            wait = free_at - time.monotonic()
            if wait > 0:
                time.sleep(wait)


class Direction:
    """One way of one connection: a reader that stamps what arrives, a writer that lets it out
    when its time has come and the link is free."""

    def __init__(self, source, sink, delay, line, done):
        self.source, self.sink = source, sink
        self.done = done
        self.delay, self.line = delay, line
        self.queue = collections.deque()
        self.ready = threading.Condition()
        self.last_due = 0.0

    def start(self):
        threading.Thread(target=self.read, daemon=True).start()
        threading.Thread(target=self.write, daemon=True).start()

    def read(self):
        try:
            while True:
                data = self.source.recv(CHUNK)
                if not data:
                    break
                self.push(data)
        except OSError:
            pass
        self.push(b"")  # the end, in its place in line

    def push(self, data):
        arrived = time.monotonic()
        if self.line:
            self.line.submit(self, arrived, data)
        else:
            self.enqueue(arrived + self.delay, data)

    def enqueue(self, due, data):
        """Lets data out at due (the delay comes on top of the wait for the line), never before
        what came earlier."""
        due = max(due, self.last_due)
        self.last_due = due
        with self.ready:
            self.queue.append((due, data))
            self.ready.notify()

    def write(self):
        while True:
            with self.ready:
                while not self.queue:
                    self.ready.wait()
                due, data = self.queue.popleft()
            wait = due - time.monotonic()
            if wait > 0:
                time.sleep(wait)
            if not data:
                break
            try:
                self.sink.sendall(data)
            except OSError:
                break
        try:
            self.sink.shutdown(socket.SHUT_WR)
        except OSError:
            pass
        self.done()


def closer(*ends):
    """Closes both ends once both directions have ended."""
    left = [2]
    lock = threading.Lock()

    def done():
        with lock:
            left[0] -= 1
            if left[0]:
                return
        for end in ends:
            end.close()
    return done


def serve(listen_port, target_port, delay, rate, kind):
    up, down = (kind(rate), kind(rate)) if rate else (None, None)
    listener = socket.create_server(("127.0.0.1", listen_port), reuse_port=False)
    while True:
        client, _ = listener.accept()
        try:
            server = socket.create_connection(("127.0.0.1", target_port))
        except OSError:
            client.close()
            continue
        for end in (client, server):
            end.setsockopt(socket.IPPROTO_TCP, socket.TCP_NODELAY, 1)
        done = closer(client, server)
        Direction(client, server, delay, up, done).start()
        Direction(server, client, delay, down, done).start()


def main(argv):
    if len(argv) not in (4, 5, 6) or argv[5:] not in ([], ["fair"]):
        sys.exit(__doc__)
    listen_port, target_port = int(argv[1]), int(argv[2])
    delay = float(argv[3]) / 1000
    rate = float(argv[4]) * 1e6 / 8 if len(argv) >= 5 else 0.0  # bytes per second
    serve(listen_port, target_port, delay, rate, FairLine if argv[5:] else Line)


if __name__ == "__main__":
    main(sys.argv)
