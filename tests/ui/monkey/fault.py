"""What the driver reports when the program breaks one of its checks."""


class Fault(Exception):
    pass
