#!/usr/bin/env python3
"""Writes conversions past every fixed width that kolvane-convert must still give exactly,
computed with Python's exact fractions.

    python3 tools/cli_unbounded_conversions.py > tests/cli/unbounded_conversions.tsv

Each row: amount, from, to, options, result, all in the machine form of --plain. The rows
are 10^15 units of every pair of national currencies through the euro at 3 to 18 decimals
(--via), and amounts of 40 significant digits between every two currencies.
"""
from fractions import Fraction

# The rates of the regulation, the rounding modes and their decimals, as the table of ordinary
# conversions has them.
from cli_expected_conversions import MODES, RATES, decimals_for

CODES = ["EUR"] + list(RATES)

VIA_AMOUNTS = ["1000000000000000"]
LONG_AMOUNTS = [
    "1234567890123456789012345678901234567890",
    "-99999999999999999999.99999999999999999999",
    "0.0000000003141592653589793238462643383279502884",
]


def rate(code):
    return Fraction(1) if code == "EUR" else Fraction(RATES[code][0])


def rounded(value, decimals):
    """value rounded half away from zero to `decimals`, as an integer count of 10^-decimals."""
    scaled = abs(value) * 10**decimals
    units = scaled.numerator // scaled.denominator
    if scaled - units >= Fraction(1, 2):
        units += 1
    return -units if value < 0 else units


def plain(units, decimals):
    sign = "-" if units < 0 else ""
    digits = str(abs(units)).rjust(decimals + 1, "0")
    if decimals == 0:
        return sign + digits
    return sign + digits[:-decimals] + "." + digits[-decimals:]


def convert(amount, source, target, decimals, via=None):
    amount = Fraction(amount)
    if via is None or "EUR" in (source, target):
        return plain(rounded(amount * rate(target) / rate(source), decimals), decimals)
    euros = Fraction(rounded(amount / rate(source), via), 10**via)
    return plain(rounded(euros * rate(target), decimals), decimals)


def rows():
    out = []
    for source in RATES:
        for target in RATES:
            if source == target:
                continue
            for via in range(3, 19):
                for amount in VIA_AMOUNTS:
                    out.append((amount, source, target, f"--via {via}",
                                convert(amount, source, target, 2, via)))
    for source in CODES:
        for target in CODES:
            if source == target or (source == "EUR" and target == "EUR"):
                continue
            for options, mode_decimals in MODES:
                decimals = decimals_for(mode_decimals, target)
                for amount in LONG_AMOUNTS:
                    out.append((amount, source, target, options,
                                convert(amount, source, target, decimals)))
            if "EUR" not in (source, target):
                for amount in LONG_AMOUNTS:
                    out.append((amount, source, target, "--via 18",
                                convert(amount, source, target, 2, 18)))
    return out


def main():
    print("# amount\tfrom\tto\toptions\tresult (written by tools/cli_unbounded_conversions.py)")
    for row in rows():
        print("\t".join(row))


if __name__ == "__main__":
    main()
