#!/usr/bin/env python3
"""Writes the price series' built-in tables from their published files, at build time.

    python3 tools/price_series_tables.py OUTPUT.cpp France=core/data/insee-011813530.csv ...

Each NAME=FILE becomes `PublishedIndices NAMEIndices()` (core/price_series_tables.h): the
file's first year and its indices, each text as the file writes it. A file that is not one
header `annee,indice` then one row a year, in order, each a year and a positive decimal, is
refused with its line and what is wrong there, and nothing is written: the build stops.
"""
import os
import re
import sys

HEADER = "annee,indice"
YEAR = re.compile(r"[0-9]{4}")
# Digits, then a point and digits: the form the engine reads ("0.03", "100.0", "283504").
INDEX = re.compile(r"([0-9]+)(?:\.([0-9]+))?")
# What the engine multiplies exactly: an index times a money's worth in euros keeps at most 18
# decimals, and the worths have at most 6.
MAX_DECIMALS = 9
MAX_DIGITS = 18


class Malformed(Exception):
    pass


def read_series(path):
    """The first year and the index texts of the file at `path`."""
    try:
        with open(path, "rb") as f:
            data = f.read()
    except OSError as e:
        raise Malformed(f"{path}: cannot be read: {e.strerror}")
    try:
        text = data.decode("ascii")
    except UnicodeDecodeError as e:
        raise Malformed(f"{path}: byte {e.start + 1} is not ASCII (a byte-order mark, or an "
                        "accented letter): the file must hold digits, points and commas only")
    lines = text.split("\n")
    if lines and lines[-1] == "":
        lines.pop()  # the last line's end
    lines = [line[:-1] if line.endswith("\r") else line for line in lines]
    if not lines or lines[0] != HEADER:
        found = repr(lines[0]) if lines else "nothing"
        raise Malformed(f"{path}:1: the header must be '{HEADER}', not {found}")
    if len(lines) < 2:
        raise Malformed(f"{path}: no row after the header")
    first_year, indices = None, []
    for number, line in enumerate(lines[1:], 2):
        where = f"{path}:{number}"
        cells = line.split(",")
        if len(cells) != 2:
            raise Malformed(f"{where}: {len(cells)} fields in {line!r}: a row is a year and an "
                            "index")
        year, index = cells
        if not YEAR.fullmatch(year):
            raise Malformed(f"{where}: {year!r} is not a year of four digits")
        expected = int(year) if first_year is None else first_year + len(indices)
        if int(year) != expected:
            raise Malformed(f"{where}: the year {year} where {expected} was due: one row a "
                            "year, in order, none missing")
        match = INDEX.fullmatch(index)
        if not match:
            raise Malformed(f"{where}: {index!r} is not an index (digits, with a point as "
                            "decimal separator)")
        whole, decimals = match.group(1), match.group(2) or ""
        if len(decimals) > MAX_DECIMALS or len((whole + decimals).lstrip("0")) > MAX_DIGITS:
            raise Malformed(f"{where}: {index!r} has more digits than the engine multiplies "
                            f"exactly ({MAX_DECIMALS} decimals, {MAX_DIGITS} digits)")
        if not (whole + decimals).strip("0"):
            raise Malformed(f"{where}: the index {index!r} is zero: no amount can be divided by "
                            "it")
        if first_year is None:
            first_year = int(year)
        indices.append(index)
    return first_year, indices


def table_source(name, path, first_year, indices):
    rows = []
    for at in range(0, len(indices), 10):
        chunk = ", ".join(f'"{v}"' for v in indices[at:at + 10])
        rows.append(f"    // {first_year + at}\n    {chunk},")
    return (f"// {os.path.basename(path)}: {len(indices)} years from {first_year}.\n"
            f"constexpr std::string_view k{name}[] = {{\n" + "\n".join(rows) + "\n};\n")


def main(argv):
    if len(argv) < 3:
        print(__doc__.strip(), file=sys.stderr)
        return 2
    output, pairs = argv[1], argv[2:]
    tables, functions = [], []
    try:
        for pair in pairs:
            name, sep, path = pair.partition("=")
            if not sep or not re.fullmatch(r"[A-Z][A-Za-z]*", name):
                raise Malformed(f"{pair!r}: each series is NAME=FILE, NAME a capitalized word")
            first_year, indices = read_series(path)
            tables.append(table_source(name, path, first_year, indices))
            functions.append(f"PublishedIndices {name}Indices() {{ return {{{first_year}, "
                             f"k{name}}}; }}\n")
    except Malformed as e:
        print(f"{os.path.basename(argv[0])}: {e}", file=sys.stderr)
        return 1
    source = ("// Written at build time by tools/price_series_tables.py from the files of core/data:"
              " do not edit.\n"
              '#include "core/price_series_tables.h"\n\n'
              "namespace kolvane {\nnamespace {\n\n// clang-format off\n" + "\n".join(tables) +
              "// clang-format on\n\n}  // namespace\n\n" + "".join(functions) +
              "\n}  // namespace kolvane\n")
    # Written whole, then moved: a build stopped halfway leaves no half table behind.
    partial = output + ".partial"
    with open(partial, "w", encoding="ascii") as f:
        f.write(source)
    os.replace(partial, output)
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
