"""The result the window must show for an amount text, computed apart from the program:
exact decimals from the legal rates, rounded half away from zero, written with the
separators the test pins.
"""
from decimal import Decimal, ROUND_HALF_UP, localcontext

# Legal rates per euro, by the country each flag names.
RATES = {
    "France": "6.55957", "Espagne": "166.386", "Belgique": "40.3399", "Finlande": "5.94573",
    "Italie": "1936.27", "Allemagne": "1.95583", "Pays-Bas": "2.20371", "Grèce": "340.75",
    "Irlande": "0.787564", "Autriche": "13.7603", "Luxembourg": "40.3399",
    "Portugal": "200.482",
}

# Beyond these the program writes the value in its general 15-digit form or leaves exact
# arithmetic: the driver does not judge such amounts.
MAX_DIGITS = 24
MAX_RESULT = Decimal(10) ** 15


class Unjudged(Exception):
    """An amount outside what the driver judges."""


def parse_amount(text, decimal_separator):
    """The amount's exact value, or None where the program must refuse it: blanks, a sign,
    digits, the decimal separator and digits, an exponent, blanks."""
    i, n = 0, len(text)
    while i < n and text[i] == " ":
        i += 1
    sign = ""
    if i < n and text[i] in "+-":
        sign = "-" if text[i] == "-" else ""
        i += 1
    start = i
    while i < n and text[i].isascii() and text[i].isdigit():
        i += 1
    whole = text[start:i]
    fraction, seen_separator = "", False
    if text.startswith(decimal_separator, i):
        seen_separator = True
        i += len(decimal_separator)
        start = i
        while i < n and text[i].isascii() and text[i].isdigit():
            i += 1
        fraction = text[start:i]
    if not whole and not fraction and not seen_separator:
        return None
    exponent = 0
    if i < n and text[i] in "Ee":
        i += 1
        exponent_sign = 1
        if i < n and text[i] in "+-":
            exponent_sign = -1 if text[i] == "-" else 1
            i += 1
        start = i
        while i < n and text[i].isascii() and text[i].isdigit():
            i += 1
        digits = text[start:i]
        if len(digits) > 6:
            raise Unjudged(text)
        exponent = exponent_sign * int(digits or "0")
    while i < n and text[i] == " ":
        i += 1
    if i != n:
        return None
    significant = (whole + fraction).lstrip("0")
    if len(significant) > MAX_DIGITS or abs(exponent) > 30:
        raise Unjudged(text)
    return Decimal(sign + (whole or "0") + "." + (fraction or "0")).scaleb(exponent)


def group(digits, separator):
    parts = []
    while len(digits) > 3:
        parts.insert(0, digits[-3:])
        digits = digits[:-3]
    parts.insert(0, digits)
    return separator.join(parts)


def expected_result(amount_text, country, to_currency, rounded, separators):
    """The result text for the amount field's text; raises Unjudged beyond the judged range."""
    decimal_separator, group_separator = separators
    with localcontext() as context:
        context.prec = 120
        amount = parse_amount(amount_text, decimal_separator)
        if amount is None or amount == 0:
            return "0"
        rate = Decimal(RATES[country])
        value = amount * rate if to_currency else amount / rate
        if abs(value) >= MAX_RESULT:
            raise Unjudged(amount_text)
        decimals = 2 if rounded else 4
        q = value.quantize(Decimal(1).scaleb(-decimals), rounding=ROUND_HALF_UP)
        negative = q < 0
        text = format(abs(q), "f")
        whole, fraction = text.split(".")
        shown = group(whole, group_separator) + decimal_separator + fraction
        return ("-" if negative and q != 0 else "") + shown


# What the settings file holds for the selected currency: "Monnaie" and "Valeur".
CURRENCY_TEXTS = {
    "France": ("Franc", "1€=6.55957 FrF"), "Espagne": ("Peseta", "1€=166.386 ESP"),
    "Belgique": ("Franc Belge", "1€=40.3399 BEF"),
    "Finlande": ("Mark Finlandais", "1€=5.94573 FIM"),
    "Italie": ("Lire Italienne", "1€=1936.27 ITL"),
    "Allemagne": ("Deutsche Mark", "1€=1.95583 DEM"),
    "Pays-Bas": ("Florin Néerlandais", "1€=2.20371 NLG"),
    "Grèce": ("Drachme", "1€=340.75 GRD"), "Irlande": ("Livre Irlandaise", "1€=0.787564 IEP"),
    "Autriche": ("Schilling", "1€=13.7603 ATS"),
    "Luxembourg": ("Franc Luxembourgeois", "1€=40.3399 LUF"),
    "Portugal": ("Escudo", "1€=200.482 PTE"),
}


def read_profile(path):
    """{(section, key): value} of an INI file in Windows-1252; sections and keys compared
    in lower case, as the program reads them."""
    values = {}
    section = None
    with open(path, encoding="cp1252") as f:
        for line in f.read().splitlines():
            line = line.strip()
            if line.startswith("[") and line.endswith("]"):
                section = line[1:-1].lower()
            elif "=" in line and section is not None:
                key, value = line.split("=", 1)
                values.setdefault((section, key.strip().lower()), value)
    return values


def _flag(value):
    return "1" if value else "0"


def settings_mismatches(values, shown, decimal_separator):
    """What the file holds that differs from the state the window showed."""
    name, info = CURRENCY_TEXTS[shown["country"]]
    wanted = {
        ("parametres", "monnaie"): name, ("parametres", "valeur"): info,
        ("parametres", "valeurarrondie"): _flag(shown["rounded"]),
        ("parametres", "premierplan"): _flag(shown["on_top"]),
        ("parametres", "tva"): shown["tva"],
        ("paramètres", "euro"): _flag(shown["to_currency"]),
        ("paramètres", "ouverture"): _flag(shown["ouverture"]),
        ("paramètres", "fermeture"): _flag(shown["fermeture"]),
        ("paramètres", "point"): _flag(shown["point"]),
    }
    wrong = [f"{k[0]}/{k[1]}={values.get(k)!r}, shown {v!r}" for k, v in wanted.items()
             if values.get(k) != v]
    rate = values.get(("parametres", "taux"), "")
    legal = Decimal(RATES[shown["country"]])
    try:
        stored = Decimal(rate.replace(decimal_separator, "."))
        if abs(stored - legal) > legal * Decimal("1e-12"):
            raise ValueError
    except Exception:
        wrong.append(f"parametres/taux={rate!r}, shown {legal}")
    return wrong
