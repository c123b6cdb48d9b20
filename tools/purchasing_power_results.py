#!/usr/bin/env python3
"""Writes the worth of amounts between years of each price series, computed with exact
fractions from the published files: the reference the tests compare the program with. The
build writes it beside the tests:

    python3 tools/purchasing_power_results.py YEARS.tsv MONEYS.tsv \
        FR=core/data/insee-011813530.csv ... DE=core/data/destatis-5611103-west.csv+core/data/destatis-61111-0001.csv

A series of two tables is EARLIER+LATER: the earlier table carries an amount of a year before
the later table's first year (the link year) to the link year, the later one carries it on
(and back the same way).

YEARS.tsv, every year pair of every series, the amount in the money of its year and the
result in the money of the other year. Each row: country, amount (plain text, "." as point),
year of the amount, year of the money wanted, the result rounded half away from zero to 2 and
to 4 decimals, then "link" where the result leans on the link of two tables (one year before
the link year, the other after it), else "-".

MONEYS.tsv, every money of each country into every other (and into itself), for years on both
sides of each change of money, the series' ends and a year between: country, amount, the
amount's money (its key), its year, the result's money, its year, the result at 2 and at 4
decimals, "link" or "-".

The moneys are written here again, apart from the program: France's old francs to 1959 (100
to the franc), francs to 2001, euros from 2002 (6.55957 francs each); Austria's schillings to
2001 (13.7603 to the euro); Finland's old markkaa to 1962 (100 to the markka), markkaa to 2001
(5.94573 to the euro); the Netherlands' guilders to 2001 (2.20371); Germany's marks to 2001
(1.95583); then euros.
"""
import csv
import os
import random
import sys
from fractions import Fraction

# Each country's moneys: key, last year of its own, units per euro.
MONEYS = {
    "FR": [("ancien-FRF", 1959, Fraction("655.957")), ("nouveau-FRF", 2001, Fraction("6.55957")),
           ("EUR", 9999, Fraction(1))],
    "AT": [("ATS", 2001, Fraction("13.7603")), ("EUR", 9999, Fraction(1))],
    "FI": [("ancien-FIM", 1962, Fraction("594.573")), ("nouveau-FIM", 2001, Fraction("5.94573")),
           ("EUR", 9999, Fraction(1))],
    "NL": [("NLG", 2001, Fraction("2.20371")), ("EUR", 9999, Fraction(1))],
    "DE": [("DEM", 2001, Fraction("1.95583")), ("EUR", 9999, Fraction(1))],
}

# Amounts met in every series, then random ones: cents, halves of a cent, negatives, large.
AMOUNTS = ["1", "1000", "0.01", "-250.75", "123456789.12", "0.005", "12500", "-0.015"]


class Series:
    def __init__(self, paths):
        tables = [read_index(path) for path in paths]
        self.later = tables[-1]
        self.link = min(self.later) if len(tables) == 2 else None
        self.earlier = tables[0] if self.link else {}
        self.years = sorted(set(y for y in self.earlier if y < self.link) | set(self.later)
                            if self.link else self.later)

    def ratio(self, from_year, to_year):
        """index(to) / index(from), through the link year where they are on both sides."""
        def chained(year):
            if self.link and year < self.link:
                return self.earlier[year] * self.later[self.link] / self.earlier[self.link]
            return self.later[year]
        if self.link and (from_year < self.link) == (to_year < self.link):
            table = self.earlier if from_year < self.link else self.later
            return table[to_year] / table[from_year]
        return chained(to_year) / chained(from_year)

    def leans_on_link(self, a, b):
        return bool(self.link) and ((a < self.link < b) or (b < self.link < a))


def money_of_year(country, year):
    return [m for m in MONEYS[country] if year <= m[1]][0]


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


def worth(series, amount, from_units, from_year, to_units, to_year):
    return Fraction(amount) * series.ratio(from_year, to_year) * to_units / from_units


def year_rows(country, series):
    rng = random.Random(country)
    years = series.years
    for i, (from_year, to_year) in enumerate((a, b) for a in years for b in years):
        amount = (AMOUNTS[i % len(AMOUNTS)] if i % 2 == 0 else
                  f"{rng.randrange(1, 10**9)}.{rng.randrange(100):02d}")
        value = worth(series, amount, money_of_year(country, from_year)[2], from_year,
                      money_of_year(country, to_year)[2], to_year)
        link = "link" if series.leans_on_link(from_year, to_year) else "-"
        yield (f"{country}\t{amount}\t{from_year}\t{to_year}\t{rounded(value, 2)}\t"
               f"{rounded(value, 4)}\t{link}\n")


def money_years(country, series):
    """The series' ends, each change of money and the years beside it, the link's, and one
    year between."""
    years = {series.years[0], series.years[-1], (series.years[0] + series.years[-1]) // 2}
    for _, last, _ in MONEYS[country][:-1]:
        years |= {last, last + 1}
    if series.link:
        years |= {series.link - 1, series.link, series.link + 1}
    return sorted(y for y in years if y in series.years)


def money_rows(country, series):
    rng = random.Random("moneys " + country)
    years = money_years(country, series)
    i = 0
    for from_key, _, from_units in MONEYS[country]:
        for to_key, _, to_units in MONEYS[country]:
            for from_year in years:
                for to_year in years:
                    amount = (AMOUNTS[i % len(AMOUNTS)] if i % 2 == 0 else
                              f"{rng.randrange(1, 10**9)}.{rng.randrange(100):02d}")
                    i += 1
                    value = worth(series, amount, from_units, from_year, to_units, to_year)
                    link = "link" if series.leans_on_link(from_year, to_year) else "-"
                    yield (f"{country}\t{amount}\t{from_key}\t{from_year}\t{to_key}\t{to_year}\t"
                           f"{rounded(value, 2)}\t{rounded(value, 4)}\t{link}\n")


def write(output, header, rows):
    partial = output + ".partial"
    with open(partial, "w", encoding="ascii") as f:
        f.write(header)
        f.writelines(rows)
    os.replace(partial, output)


def main(argv):
    years_output, moneys_output = argv[1], argv[2]
    series = [(country, Series(paths.split("+")))
              for country, paths in (pair.split("=", 1) for pair in argv[3:])]
    write(years_output,
          "# country\tamount\tfrom year\tto year\t2 decimals\t4 decimals\tlink "
          "(written by tools/purchasing_power_results.py)\n",
          (row for country, s in series for row in year_rows(country, s)))
    write(moneys_output,
          "# country\tamount\tfrom money\tfrom year\tto money\tto year\t2 decimals\t4 decimals"
          "\tlink (written by tools/purchasing_power_results.py)\n",
          (row for country, s in series for row in money_rows(country, s)))


if __name__ == "__main__":
    main(sys.argv)
