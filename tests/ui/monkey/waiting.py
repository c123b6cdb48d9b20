"""Waiting for a state, never for a time: the time given is only a guard against a hung
program."""
import time


def wait(condition, seconds):
    deadline = time.monotonic() + seconds
    while time.monotonic() < deadline:
        if condition():
            return True
        time.sleep(0.05)
    return condition()
