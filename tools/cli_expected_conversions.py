#!/usr/bin/env python3
"""Writes the table of conversions kolvane-convert must give, computed with exact decimals.

    python3 tools/cli_expected_conversions.py > tests/cli/expected_conversions.tsv

Each row: amount, from, to, options, result, all in the machine form of --plain. The rates
are written out here again, from the regulation, so that the table checks the program's own.
"""
from decimal import ROUND_HALF_UP, Decimal, getcontext

getcontext().prec = 200  # far beyond any amount below: every step here is exact

# code: (rate per euro, decimals of the sub-unit)
RATES = {
    "FRF": ("6.55957", 2), "ESP": ("166.386", 0), "BEF": ("40.3399", 0),
    "FIM": ("5.94573", 2), "ITL": ("1936.27", 0), "DEM": ("1.95583", 2),
    "NLG": ("2.20371", 2), "GRD": ("340.750", 2), "IEP": ("0.787564", 2),
    "ATS": ("13.7603", 2), "LUF": ("40.3399", 0), "PTE": ("200.482", 2),
    "SIT": ("239.640", 2), "CYP": ("0.585274", 2), "MTL": ("0.429300", 2),
    "SKK": ("30.1260", 2), "EEK": ("15.6466", 2), "LVL": ("0.702804", 2),
    "LTL": ("3.45280", 2), "HRK": ("7.53450", 2), "BGN": ("1.95583", 2),
}

# (options, decimals of the result, or None for the sub-unit of the target)
MODES = [("", 2), ("--precise", 4), ("--legal", None)]


def rate(code):
    return Decimal(1) if code == "EUR" else Decimal(RATES[code][0])


def rounded(value, decimals):
    # ROUND_HALF_UP of the decimal module rounds ties away from zero, on both signs.
    q = value.quantize(Decimal(1).scaleb(-decimals), rounding=ROUND_HALF_UP)
    return q.copy_abs() if q.is_zero() else q


def plain(value):
    return format(value, "f")


def convert(amount, source, target, decimals, via=None):
    amount = Decimal(amount)
    if via is None or "EUR" in (source, target):
        return rounded(amount * rate(target) / rate(source), decimals)
    euros = rounded(amount / rate(source), via)
    return rounded(euros * rate(target), decimals)


def decimals_for(mode_decimals, target):
    if mode_decimals is not None:
        return mode_decimals
    return 2 if target == "EUR" else RATES[target][1]


def tie_amount(code, decimals):
    """The smallest amount in cents whose exact value in `code` lies half-way at `decimals`."""
    r = rate(code)
    for cents in range(1, 1_000_000):
        value = Decimal(cents) / 100 * r
        scaled = value.scaleb(decimals + 1)
        if scaled == scaled.to_integral_value() and int(scaled) % 10 == 5:
            return plain(Decimal(cents) / 100)
    return None


def rows():
    out = []

    def add(amount, source, target, options, decimals, via=None):
        result = convert(amount, source, target, decimals, via)
        out.append((amount, source, target, options, plain(result)))

    for code in RATES:
        to_national = ["1", "100", "0.01", "500", "50", "-42.42", "999999.99", "123456789.12",
                       "1.5E3", "2.5e-3"]
        for decimals in (0, 2, 4):
            tie = tie_amount(code, decimals)
            if tie and tie not in to_national:
                to_national.append(tie)
        # Amounts whose euro value is an exact tie at 2 and at 4 decimals (10.79 LTL is 3.125).
        tie2 = plain((rate(code) * Decimal("3.125")).normalize())
        tie4 = plain((rate(code) * Decimal("1.00005")).normalize())
        to_euro = ["1", "100", "1000", "0.5", "-7", "123456789.12", tie2, "-" + tie2, tie4]
        for options, mode_decimals in MODES:
            for amount in to_national:
                add(amount, "EUR", code, options, decimals_for(mode_decimals, code))
            for amount in to_euro:
                add(amount, code, "EUR", options, decimals_for(mode_decimals, "EUR"))

    pairs = [("DEM", "FRF"), ("FRF", "DEM"), ("ITL", "ESP"), ("BEF", "LUF"), ("IEP", "GRD"),
             ("BGN", "HRK"), ("CYP", "MTL"), ("PTE", "ITL"), ("FRF", "FRF")]
    for source, target in pairs:
        for amount in ["1", "100", "0.5", "123456789.12", "-250"]:
            for options, mode_decimals in MODES[:2]:
                decimals = decimals_for(mode_decimals, target)
                add(amount, source, target, options, decimals)
                for via in (3, 4, 6):
                    add(amount, source, target, f"{options} --via {via}".strip(), decimals, via)
    # Twenty significant digits, each one exact, as the window shows them too.
    add("999999999999999", "EUR", "FRF", "--precise", 4)
    return out


def main():
    print("# amount\tfrom\tto\toptions\tresult (written by tools/cli_expected_conversions.py)")
    for row in rows():
        print("\t".join(row))


if __name__ == "__main__":
    main()
