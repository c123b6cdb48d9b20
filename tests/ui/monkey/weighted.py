"""One action drawn from a table of (weight, make) pairs, in proportion to the weights."""


def pick(rng, table):
    total = sum(w for w, _ in table)
    draw = rng.uniform(0, total)
    for weight, make in table:
        draw -= weight
        if draw <= 0:
            return make()
    return table[-1][1]()
