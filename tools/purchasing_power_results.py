#!/usr/bin/env python3
"""Writes tests/core/purchasing_power_results.tsv: the worth of amounts of every year of
INSEE's price series in the money of other years, computed with exact fractions.

    python3 tools/purchasing_power_results.py core/data/insee-011813530.csv \
        > tests/core/purchasing_power_results.tsv

Each row: amount (plain text, "." as point), year of the amount, year of the money wanted,
the result rounded half away from zero to 2 and to 4 decimals. Amounts up to 1959 are old
francs, 100 to the franc; from 2002 euros, 6.55957 francs each. Run again only when the
series changes.
"""
import csv
import random
import sys
from fractions import Fraction

# Units of each money per euro, by the first year it was counted in.
MONEYS = [(1901, Fraction("655.957")), (1960, Fraction("6.55957")), (2002, Fraction(1))]


def units_per_euro(year):
    return [units for first, units in MONEYS if first <= year][-1]


def rounded(value, decimals):
    """Half away from zero, written with exactly `decimals` decimals, zero unsigned."""
    scaled = abs(value) * 10 ** decimals
    whole = int(scaled)
    if scaled - whole >= Fraction(1, 2):
        whole += 1
    text = str(whole).rjust(decimals + 1, "0")
    text = text[:-decimals] + "." + text[-decimals:]
    return "-" + text if value < 0 and whole != 0 else text


def main(path):
    with open(path, newline="") as f:
        index = {int(row["annee"]): Fraction(row["indice"]) for row in csv.DictReader(f)}
    years = sorted(index)
    rng = random.Random(26)
    fixed_targets = [years[0], 1944, 1945, 1959, 1960, 2001, 2002, years[-1]]
    amounts = ["1", "1000", "0.01", "-250.75", "123456789.12", "0.005"]
    print("# amount\tfrom year\tto year\t2 decimals\t4 decimals "
          "(written by tools/purchasing_power_results.py)")
    for year in years:
        targets = fixed_targets + [rng.choice(years)]
        for k, target in enumerate(targets):
            amount = amounts[k % len(amounts)] if k < len(amounts) else \
                f"{rng.randrange(1, 10**9)}.{rng.randrange(100):02d}"
            a = Fraction(amount)
            value = a * index[target] * units_per_euro(target) / (index[year] *
                                                                  units_per_euro(year))
            print(f"{amount}\t{year}\t{target}\t{rounded(value, 2)}\t{rounded(value, 4)}")


if __name__ == "__main__":
    main(sys.argv[1])
