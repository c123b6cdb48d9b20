#!/usr/bin/env python3
"""Writes what kolvane-convert --column must give on the table fixtures of tests/cli/tables/.

    python3 tools/cli_expected_tables.py tests/cli/tables

For each case below, NAME.out (standard output, byte for byte) and NAME.err (standard error)
from the input fixture, and cases.tsv, which the test reads: name, locale, input, exit status,
arguments. The amounts are converted with exact decimals (tools/cli_expected_conversions.py);
the records are split here character by character, apart from the program's own reader.
"""
import os
import re
import sys
from decimal import Decimal
from fractions import Fraction

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from cli_expected_conversions import RATES, convert, decimals_for  # noqa: E402
from purchasing_power_results import MONEYS, Series  # noqa: E402
from purchasing_power_results import rounded as rounded_fraction  # noqa: E402

FR = "fr_FR.UTF-8"
BLANKS = " \t\r\n\v\f"  # what the program trims around a field (core/ascii_text.h)
EN = "en_US.UTF-8"

# The number form of each locale: decimal separator, the group separators read back, the one
# written. fr_FR groups with U+202F, and a plain or no-break space reads as one too.
FORMS = {
    FR: (",", ["\u202f", "\u00a0", " "], "\u202f"),
    EN: (".", [","], ","),
    "plain": (".", [], ""),
}

# name, locale, input, arguments: "{input}" names the input file, otherwise it is given on
# standard input.
CASES = [
    ("comma_quoted", EN, "comma_quoted.csv",
     ["--header", "--column", "3", "EUR", "FRF", "{input}"]),
    ("semicolon_fr", FR, "semicolon_fr.csv",
     ["--delimiter", ";", "--header", "--column", "3", "FRF"]),
    ("prices_tsv", FR, "prices.tsv",
     ["--tsv", "--plain", "--precise", "--header", "--column", "2", "DEM", "EUR", "{input}"]),
    ("crlf_bom", FR, "crlf_bom.csv", ["--header", "--column", "Montant", "FRF", "-"]),
    ("header_append", FR, "header_append.csv",
     ["--delimiter=;", "--header", "--column=Prix", "--append", "--group", "FRF", "EUR"]),
    ("ledger_mixed", EN, "ledger_mixed.csv",
     ["--header", "--column", "montant", "--currency-column", "monnaie", "--append",
      "{input}"]),
    ("ledger_via", EN, "ledger_mixed.csv",
     ["--header", "--column", "3", "--currency-column", "4", "--via", "3", "FRF"]),
    ("bad_records_append", EN, "bad_records.csv",
     ["--header", "--column", "2", "--currency-column", "3", "--append", "EUR"]),
    ("bad_records_replace", EN, "bad_records.csv",
     ["--plain", "--header", "--column", "2", "--currency-column", "3", "--legal", "ITL"]),
    ("open_quote", EN, "open_quote.csv", ["--header", "--column", "2", "EUR", "DEM"]),
    ("old_prices", FR, "old_prices.csv",
     ["--delimiter", ";", "--header", "--column", "prix", "--year-column", "année", "--append"]),
    ("ledger_dates", EN, "ledger_dates.csv",
     ["--header", "--column", "amount", "--year-column", "1", "--currency-column", "currency",
      "--to-year", "1960", "--precise", "--group", "{input}"]),
    ("ledger_countries", EN, "ledger_countries.csv",
     ["--header", "--column", "montant", "--year-column", "date", "--currency-column", "monnaie",
      "--country", "FI", "--append", "{input}"]),
    ("many_problems", FR, "many_problems.csv",
     ["--delimiter", ";", "--header", "--column", "Prix", "--currency-column", "Monnaie",
      "--append"]),
    # In place, a converted record's currency becomes the result's; a failed one keeps both.
    ("ledger_in_place", FR, "ledger_code_first.csv",
     ["--delimiter", ";", "--header", "--column", "montant", "--currency-column", "monnaie",
      "FRF"]),
    ("ledger_dates_append", EN, "ledger_dates.csv",
     ["--header", "--column", "amount", "--year-column", "1", "--currency-column", "currency",
      "--to-year", "1960", "--precise", "--group", "--append", "{input}"]),
    # Fields after the amount, quoted across lines: the reader splits no further than the
    # amount, and must still end each record where its quotes allow.
    ("notes_after_append", EN, "notes_after.csv",
     ["--header", "--column", "2", "--append", "FRF"]),
    ("notes_after_in_place", EN, "notes_after.csv",
     ["--plain", "--header", "--column", "montant", "FRF", "{input}"]),
    # A file read with another delimiter than its own: the missing column's message says so.
    ("semicolon_unsaid", FR, "semicolon_fr.csv", ["--header", "--column", "Montant", "FRF"]),
    ("tabs_unsaid", FR, "prices.tsv",
     ["--delimiter", ";", "--header", "--column", "prix", "DEM", "{input}"]),
]

# The price series as the program ships them: each country's files (an earlier table, then
# the one it links to), its name after "de", its moneys (the year each began, its name with
# its article, its code), the warning about its rough years, and the note on its link.
DATA = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "core", "data")
LINK_NOTE = ("note : entre une année d'avant 1991 et une année d'après, un résultat pour "
             "l'Allemagne enchaîne deux tables en 1991 (la plus ancienne jusqu'en 1991, l'autre "
             "ensuite)")
SERIES = {
    "FR": (["insee-011813530.csv"], "de la France",
           [(0, "l'ancien franc", "FRF"), (1960, "le franc", "FRF"), (2002, "l'euro", "EUR")],
           lambda year: year < 1945,
           "attention : avant 1945, l'indice des prix de la France n'a qu'un ou deux chiffres "
           "significatifs ; les résultats qui en dépendent sont approximatifs (les éditions "
           "antérieures de la série diffèrent jusqu'à 13 %)"),
    "AT": (["statistik-austria-lhki38.csv"], "de l'Autriche",
           [(0, "le schilling", "ATS"), (2002, "l'euro", "EUR")],
           lambda year: year == 1946,
           "attention : en 1946, l'indice des prix de l'Autriche ne porte que sur une partie de "
           "l'année ; les résultats qui en dépendent sont approximatifs"),
    "FI": (["statfin-11xy.csv"], "de la Finlande",
           [(0, "l'ancien mark finlandais", "FIM"), (1963, "le mark finlandais", "FIM"),
            (2002, "l'euro", "EUR")],
           lambda year: year < 1914,
           "attention : avant 1914, l'indice des prix de la Finlande est une reconstitution "
           "historique ; les résultats qui en dépendent sont approximatifs"),
    "NL": (["cbs-71905ned.csv"], "des Pays-Bas",
           [(0, "le florin néerlandais", "NLG"), (2002, "l'euro", "EUR")],
           lambda year: False, None),
    "DE": (["destatis-5611103-west.csv", "destatis-61111-0001.csv"], "de l'Allemagne",
           [(0, "le deutsche mark", "DEM"), (2002, "l'euro", "EUR")],
           lambda year: False, None),
}
NATIONAL = {"FRF": "FR", "ATS": "AT", "FIM": "FI", "NLG": "NL", "DEM": "DE"}
TOLD = 10  # messages of one kind told one by one; the rest are summed up at the end
KINDS = ["guillemet jamais refermé", "champ manquant", "monnaie inconnue", "montant illisible",
         "montant hors des limites du calcul exact", "année illisible",
         "année hors de la série des prix", "monnaie sans série des prix",
         "monnaie qui n'était pas celle de l'année"]


def usage_error(reason):
    return f"kolvane-convert : {reason}\nPour en savoir plus : kolvane-convert --help\n"


def other_delimiter(line, delimiter):
    """';' or a tab, whichever a data line holds more of (not the delimiter itself)."""
    semicolons = 0 if delimiter == ";" else line.count(";")
    tabs = 0 if delimiter == "\t" else line.count("\t")
    if not semicolons and not tabs:
        return None
    return ";" if semicolons >= tabs else "\t"


HINTS = {";": " (les champs sont-ils séparés par « ; » ? essayez --delimiter ';')",
         "\t": " (les champs sont-ils séparés par des tabulations ? essayez --delimiter '\\t' "
         "ou --tsv)"}


def price_series(country):
    return Series([os.path.join(DATA, name) for name in SERIES[country][0]])


def units_of(country, code, year):
    """Units per euro of the money `code` names in `year`: the money of that code in use in
    the year, or after its years the last of that code; None when the country has none."""
    if code == "EUR":
        return Fraction(1)
    moneys = [m for m in MONEYS[country] if m[0] == code or m[0].endswith("-" + code)]
    if not moneys:
        return None
    return next((units for _, last, units in moneys if year <= last), moneys[-1][2])


def year_of_field(text):
    """A year alone, or leading or ending a date ("1985-03-12", "12/03/1985")."""
    text = text.strip(BLANKS)
    m = (re.fullmatch(r"(\d{4})", text) or re.fullmatch(r"(\d{4})[-/.]\d.*", text, re.S) or
         re.fullmatch(r".*\d[-/.](\d{4})", text, re.S))
    return int(m.group(1)) if m else None


def money_of(country, year):
    return [(name, code) for first, name, code in SERIES[country][2] if first <= year][-1]

BOM = "\ufeff"


def split_records(text, delimiter):
    """Each record: (text, line end, fields as (begin, end, quoted), open quote)."""
    records = []
    pos = 0
    while pos < len(text):
        start = pos + 1 if not records and text.startswith(BOM) else pos
        fields = []
        field_start, quoted, in_quotes = start, False, False
        i = start
        while True:
            if i == len(text):
                end = i
                if not in_quotes and end > field_start and text[end - 1] == "\r":
                    end -= 1
                fields.append((field_start - pos, end - pos, quoted))
                records.append((text[pos:end], text[end:], fields, in_quotes))
                pos = len(text)
                break
            c = text[i]
            if in_quotes:
                if c == '"' and text[i + 1:i + 2] == '"':
                    i += 2
                    continue
                in_quotes = c != '"'
            elif c == '"' and i == field_start:
                quoted = in_quotes = True
            elif c == delimiter:
                fields.append((field_start - pos, i - pos, quoted))
                field_start, quoted = i + 1, False
            elif c == "\n":
                end = i - 1 if i > field_start and text[i - 1] == "\r" else i
                fields.append((field_start - pos, end - pos, quoted))
                records.append((text[pos:end], text[end:i + 1], fields, False))
                pos = i + 1
                break
            i += 1
    return records


def field_value(raw, quoted):
    if not quoted:
        return raw
    out, i = [], 1
    while i < len(raw):
        if raw[i] == '"':
            if raw[i + 1:i + 2] == '"':
                out.append('"')
                i += 2
                continue
            return "".join(out) + raw[i + 1:]
        out.append(raw[i])
        i += 1
    return "".join(out)


def as_field(value, delimiter, quote):
    if quote or any(c in value for c in (delimiter, '"', "\n", "\r")):
        return '"' + value.replace('"', '""') + '"'
    return value


def read_amount(text, form):
    decimal, groups, _ = form
    body = text.strip(" ")
    sep = "|".join(re.escape(g) for g in groups)
    integer = r"\d{1,3}(?:(?:%s)\d{3})+|\d*" % sep if groups else r"\d*"
    m = re.fullmatch(r"([+-]?)(%s)(?:%s(\d*))?(?:[eE]([+-]?\d+))?" % (integer, re.escape(decimal)),
                     body)
    if not m or not (m.group(2) or m.group(3)):
        return None
    digits = re.sub(sep, "", m.group(2)) if groups else m.group(2)
    number = Decimal((digits or "0") + "." + (m.group(3) or "0"))
    if m.group(4):
        number = number.scaleb(int(m.group(4)))
    return -number if m.group(1) == "-" else number


def write_amount(value, form, group):
    decimal, _, group_sep = form
    sign, digits = ("-", format(value, "f")[1:]) if value < 0 else ("", format(value, "f"))
    integer, _, fraction = digits.partition(".")
    if group and group_sep:
        integer = re.sub(r"\B(?=(\d{3})+$)", group_sep, integer)
    return sign + integer + (decimal + fraction if fraction else "")


def terminal_quoted(text):
    """`text` as a message quotes it: 60 characters at most, nothing a terminal acts on."""
    out = []
    for shown, ch in enumerate(text):
        if shown == 60:
            out.append("…")
            break
        o = ord(ch)
        if 0xDC80 <= o <= 0xDCFF:  # a byte that is not UTF-8, as surrogateescape read it
            out.append("\\x%02x" % (o - 0xDC00))
        elif 0x80 <= o < 0xA0:
            out.append("\\xc2\\x%02x" % o)
        elif ch in "\\\t\n\r":
            out.append({"\\": "\\\\", "\t": "\\t", "\n": "\\n", "\r": "\\r"}[ch])
        elif o < 0x20 or o == 0x7F:
            out.append("\\x%02x" % o)
        else:
            out.append(ch)
    return "'" + "".join(out) + "'"


def option(args, name):
    for i, a in enumerate(args):
        if a == name:
            return args[i + 1]
        if a.startswith(name + "="):
            return a[len(name) + 1:]
    return None


def column_index(wanted, header):
    if wanted is None:
        return None
    if wanted.isdigit():
        return int(wanted) - 1
    names = [field_value(header[0][b:e], q) for b, e, q in header[2]]
    return names.index(wanted) if wanted in names else -1


def run(locale, args, text):
    """Standard output, standard error and exit status of the program on `text`."""
    flags = {a for a in args if a.startswith("--") and "=" not in a}
    operands = []
    skip = False
    for a in args:
        if skip:
            skip = False
        elif a in ("--column", "--currency-column", "--delimiter", "--via", "--year-column",
                   "--to-year", "--country"):
            skip = True
        elif not a.startswith("--"):
            operands.append(a)
    delimiter = option(args, "--delimiter") or ("\t" if "--tsv" in flags else ",")
    form = FORMS["plain" if "--plain" in flags else locale]
    via = option(args, "--via")
    by_record = option(args, "--currency-column") is not None
    by_year = option(args, "--year-column") is not None
    source = None if by_record or by_year else operands.pop(0).upper()
    country = option(args, "--country") or "FR"
    if source in NATIONAL:
        country = NATIONAL[source]
    to_year = int(option(args, "--to-year") or 2025)
    explicit_target = bool(operands) and operands[0].upper() in list(RATES) + ["EUR"]
    if explicit_target:
        target = operands.pop(0).upper()
    else:
        target = money_of(country, to_year)[1] if by_year else "EUR"
    series_of = {c: price_series(c) for c in SERIES}
    mode = 4 if "--precise" in flags else None if "--legal" in flags else 2
    decimals = decimals_for(mode, target)
    append = "--append" in flags
    if by_year and not append:
        return "", usage_error(f"--year-column demande --append : la valeur en monnaie de "
                               f"{to_year} s'écrit dans une nouvelle colonne, à côté du montant "
                               "et de son année"), 2

    records = split_records(text, delimiter)
    out, err = [], []
    for name in ("--column", "--currency-column", "--year-column"):
        if column_index(option(args, name), records[0]) == -1:
            hint = None
            if len(records[0][2]) == 1 and not records[0][3] and len(records) > 1:
                hint = other_delimiter(records[1][0], delimiter)
            return "", (f"kolvane-convert : colonne absente de l'en-tête : "
                        f"{terminal_quoted(option(args, name))}{HINTS.get(hint, '')}\n"), 2
    amount_col = column_index(option(args, "--column"), records[0])
    code_col = column_index(option(args, "--currency-column"), records[0])
    year_col = column_index(option(args, "--year-column"), records[0])
    problems = []
    told = {}  # kind: how many of its messages were written
    untold = {}  # kind: [count, first record, last record]
    warned = set()
    linked = set()

    def problem(kind, number, message):
        problems.append(message)
        if told.get(kind, 0) < TOLD:
            told[kind] = told.get(kind, 0) + 1
            err.append("kolvane-convert : " + message + "\n")
        else:
            count = untold.setdefault(kind, [0, number, number])
            count[0] += 1
            count[2] = number

    for number, (rec, end, fields, open_quote) in enumerate(records, 1):
        def unconverted(kind=None, message=None):
            if message:
                problem(kind, number, message)
            out.append(rec + (delimiter if "--append" in flags else "") + end)

        if open_quote:
            problem(0, number, f"enregistrement {number} : guillemet ouvert jamais refermé avant "
                    "la fin du fichier")
            out.append(rec + end)
            continue
        if number == 1 and "--header" in flags:
            added = f"{target} de {to_year}" if by_year else target
            out.append(rec + (delimiter + added if "--append" in flags else "") + end)
            continue
        if len(fields) == 1 and fields[0][0] == len(rec):  # a blank line stays as it is
            out.append(rec + end)
            continue
        needed = max(amount_col, code_col if by_record else 0, year_col if by_year else 0) + 1
        if len(fields) < needed:
            word = "champ" if len(fields) == 1 else "champs"
            unconverted(1, f"enregistrement {number} : {len(fields)} {word}, le champ {needed} "
                        "manque")
            continue
        begin, finish, quoted = fields[amount_col]
        amount = field_value(rec[begin:finish], quoted)
        if not amount.strip(BLANKS):
            unconverted()
            continue
        from_code = source
        if by_record:
            b, e, q = fields[code_col]
            code = field_value(rec[b:e], q).strip(BLANKS)
            if code.upper() not in list(RATES) + ["EUR"]:
                unconverted(2, f"enregistrement {number}, champ {code_col + 1} : monnaie "
                            f"inconnue : {terminal_quoted(code)}")
                continue
            from_code = code.upper()
        record_country = country
        if by_year:
            b, e, q = fields[year_col]
            year_text = field_value(rec[b:e], q)
            year = year_of_field(year_text)
            where = f"enregistrement {number}, champ {year_col + 1} : "
            code_where = f"enregistrement {number}, champ {(code_col if by_record else amount_col) + 1} : "
            if year is None:
                unconverted(5, where + f"année illisible : {terminal_quoted(year_text)} (une "
                            "année comme 1985, ou une date comme 1985-03-12 ou 12/03/1985)")
                continue
            if from_code and from_code not in list(NATIONAL) + ["EUR"]:
                unconverted(7, code_where + f"aucune série des prix pour "
                            f"{terminal_quoted(from_code)} : seules les monnaies FRF, EUR, ATS, "
                            "FIM, NLG et DEM en ont une")
                continue
            record_country = NATIONAL.get(from_code, country)
            _, of, _, _, _ = SERIES[record_country]
            series = series_of[record_country]
            first, last = series.years[0], series.years[-1]
            if year not in series.years:
                unconverted(6, where + f"l'année {year} n'est pas dans la série des prix {of}, "
                            f"qui va de {first} à {last}")
                continue
            if to_year not in series.years:
                unconverted(6, code_where + f"l'année {to_year} n'est pas dans la série des prix "
                            f"{of}, qui va de {first} à {last}")
                continue
            # Any money of the country in any year; the results' money must be one of it.
            from_units = units_of(record_country, from_code or money_of(record_country, year)[1],
                                  year)
            to_units = units_of(record_country, target, to_year)
            if to_units is None:
                unconverted(8, code_where + f"{terminal_quoted(target)} n'a jamais été une "
                            f"monnaie {of}")
                continue
            name, money = money_of(record_country, to_year)
            if not explicit_target and money != target:
                unconverted(8, code_where + f"en {to_year}, la monnaie {of} est {name} "
                            f"({money}), pas {terminal_quoted(target)}")
                continue
        value = read_amount(amount, form)
        if value is None:
            unconverted(3, f"enregistrement {number}, champ {amount_col + 1} : "
                        f"{terminal_quoted(amount)} n'est pas un montant")
            continue
        if by_year:
            exact = Decimal(rounded_fraction(
                Fraction(value) * series.ratio(year, to_year) * to_units / from_units, decimals))
            _, _, _, rough, warning = SERIES[record_country]
            if (rough(year) or rough(to_year)) and record_country not in warned:
                warned.add(record_country)
                err.append("kolvane-convert : " + warning + "\n")
            if series.leans_on_link(year, to_year) and record_country not in linked:
                linked.add(record_country)
                err.append("kolvane-convert : " + LINK_NOTE + "\n")
        else:
            exact = convert(value, from_code, target, decimals, int(via) if via else None)
        result = write_amount(exact, form, "--group" in flags)
        if append:
            out.append(rec + delimiter + as_field(result, delimiter, False) + end)
            continue
        # In place, the amount's field becomes the result, and the currency's field its code.
        changes = [(begin, finish, as_field(result, delimiter, quoted))]
        if by_record:
            b, e, q = fields[code_col]
            changes.append((b, e, as_field(target, delimiter, q)))
        written, at = [], 0
        for b, e, value in sorted(changes):
            written += [rec[at:b], value]
            at = e
        out.append("".join(written) + rec[at:] + end)
    for kind, (count, first, last) in sorted(untold.items()):
        which = (f"1 autre enregistrement, le {first}" if count == 1 else
                 f"{count} autres enregistrements, du {first} au {last}")
        err.append(f"kolvane-convert : {KINDS[kind]} dans {which} (les {TOLD} premiers sont "
                   "cités plus haut)\n")
    return "".join(out), "".join(err), 1 if problems else 0


def main():
    folder = sys.argv[1]
    rows = ["# name\tlocale\tinput\tstatus\targuments (written by tools/cli_expected_tables.py)"]
    for name, locale, source, args in CASES:
        with open(os.path.join(folder, source), encoding="utf-8", errors="surrogateescape",
                  newline="") as f:
            text = f.read()
        out, err, status = run(locale, args, text)
        for suffix, content in ((".out", out), (".err", err)):
            with open(os.path.join(folder, name + suffix), "w", encoding="utf-8",
                      errors="surrogateescape", newline="") as f:
                f.write(content)
        rows.append("\t".join([name, locale, source, str(status)] + args))
    with open(os.path.join(folder, "cases.tsv"), "w", encoding="utf-8", newline="") as f:
        f.write("\n".join(rows) + "\n")


if __name__ == "__main__":
    main()
