#!/usr/bin/env python3
"""Writes the worth of amounts of every year of each price series in the money of every year
of the same series, computed with exact fractions from the published files: the reference
the tests compare the program with. The build writes it beside the tests:

    python3 tools/purchasing_power_results.py OUTPUT.tsv FR=core/data/insee-011813530.csv \
        AT=core/data/statistik-austria-lhki38.csv FI=core/data/statfin-11xy.csv

Each row: country, amount (plain text, "." as point), year of the amount, year of the money
wanted, the result rounded half away from zero to 2 and to 4 decimals. The moneys are written
here again, apart from the program: France's old francs to 1959 (100 to the franc), francs to
2001, euros from 2002 (6.55957 francs each); Austria's schillings to 2001, euros from 2002
(13.7603 schillings each); Finland's old markkaa to 1962 (100 to the markka), markkaa to
2001, euros from 2002 (5.94573 markkaa each).
"""
import csv
import os
import random
import sys
from fractions import Fraction

# Units of each money per euro, by the first year it was counted in.
MONEYS = {
    "FR": [(0, Fraction("655.957")), (1960, Fraction("6.55957")), (2002, Fraction(1))],
    "AT": [(0, Fraction("13.7603")), (2002, Fraction(1))],
    "FI": [(0, Fraction("594.573")), (1963, Fraction("5.94573")), (2002, Fraction(1))],
}

# Amounts met in every series, then random ones: cents, halves of a cent, negatives, large.
AMOUNTS = ["1", "1000", "0.01", "-250.75", "123456789.12", "0.005", "12500", "-0.015"]


def units_per_euro(country, year):
    return [units for first, units in MONEYS[country] if first <= year][-1]


def worth(index, country, amount, from_year, to_year):
    """The exact worth of `amount` of `from_year` in the money of `to_year`."""
    return (Fraction(amount) * index[to_year] * units_per_euro(country, to_year) /
            (index[from_year] * units_per_euro(country, from_year)))


def rounded(value, decimals):
    """Half away from zero, written with exactly `decimals` decimals, zero unsigned."""
    scaled = abs(value) * 10 ** decimals
    whole = int(scaled)
    if scaled - whole >= Fraction(1, 2):
        whole += 1
    text = str(whole).rjust(decimals + 1, "0")
    text = text[:-decimals] + "." + text[-decimals:]
    return "-" + text if value < 0 and whole != 0 else text


def read_index(path):
    with open(path, newline="") as f:
        return {int(row["annee"]): Fraction(row["indice"]) for row in csv.DictReader(f)}


def rows(country, index):
    rng = random.Random(country)
    years = sorted(index)
    for i, (from_year, to_year) in enumerate((a, b) for a in years for b in years):
        amount = (AMOUNTS[i % len(AMOUNTS)] if i % 2 == 0 else
                  f"{rng.randrange(1, 10**9)}.{rng.randrange(100):02d}")
        value = worth(index, country, amount, from_year, to_year)
        yield (f"{country}\t{amount}\t{from_year}\t{to_year}\t{rounded(value, 2)}\t"
               f"{rounded(value, 4)}\n")


def main(argv):
    output, series = argv[1], [pair.split("=", 1) for pair in argv[2:]]
    partial = output + ".partial"
    with open(partial, "w", encoding="ascii") as f:
        f.write("# country\tamount\tfrom year\tto year\t2 decimals\t4 decimals "
                "(written by tools/purchasing_power_results.py)\n")
        for country, path in series:
            f.writelines(rows(country, read_index(path)))
    os.replace(partial, output)


if __name__ == "__main__":
    main(sys.argv)
