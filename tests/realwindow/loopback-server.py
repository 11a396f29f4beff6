#!/usr/bin/env python3
"""Loopback servers for the real-window tests, each on a free port of 127.0.0.1 that it
writes to a file once it listens, so that test runs side by side never share a port.

  loopback-server.py files DIR PORT_FILE LOG   serves the files under DIR as they are,
                                               one line a request in LOG
  loopback-server.py silent PORT_FILE [LOG]   accepts connections and never answers (60 s),
                                               one line a connection in LOG
"""

import functools
import os
import socket
import sys
import tempfile
import time
from http.server import SimpleHTTPRequestHandler, ThreadingHTTPServer


def write_port(path, port):
    # Replaced in one step, so a waiting script never reads half of it.
    fd, tmp = tempfile.mkstemp(dir=os.path.dirname(os.path.abspath(path)), prefix=".port-")
    with os.fdopen(fd, "w") as f:
        f.write(f"{port}\n")
    os.replace(tmp, path)


class LoggingHandler(SimpleHTTPRequestHandler):
    def log_message(self, format, *args):
        with open(self.server.log, "a", encoding="utf-8") as log:
            log.write(f"{self.address_string()} {format % args}\n")


def serve_files(directory, port_file, log):
    handler = functools.partial(LoggingHandler, directory=directory)
    server = ThreadingHTTPServer(("127.0.0.1", 0), handler)
    server.log = log
    server.daemon_threads = True
    write_port(port_file, server.server_address[1])
    server.serve_forever()


def stay_silent(port_file, log=None):
    server = socket.socket()
    server.bind(("127.0.0.1", 0))
    server.listen(4)
    server.settimeout(1)
    write_port(port_file, server.getsockname()[1])
    held = []
    deadline = time.time() + 60
    while time.time() < deadline:
        try:
            connection, address = server.accept()
        except socket.timeout:
            continue
        held.append(connection)
        if log:
            with open(log, "a", encoding="utf-8") as lines:
                lines.write(f"{address[0]} connected\n")


def main():
    if len(sys.argv) == 5 and sys.argv[1] == "files":
        serve_files(*sys.argv[2:])
    elif len(sys.argv) in (3, 4) and sys.argv[1] == "silent":
        stay_silent(*sys.argv[2:])
    else:
        sys.exit(__doc__)


if __name__ == "__main__":
    main()
