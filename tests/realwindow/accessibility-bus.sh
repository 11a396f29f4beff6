# shellcheck shell=bash
# Sourced by the real-window scripts that read the window through the accessibility bus:
# starts the bus on the session bus of dbus-run-session and waits for it, since the program
# looks for it only once, at start.
/usr/libexec/at-spi-bus-launcher --launch-immediately &
pids+=($!)
for _ in $(seq 100); do
    dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus org.a11y.Bus.GetAddress \
        >/dev/null 2>&1 && break
    sleep 0.1
done
