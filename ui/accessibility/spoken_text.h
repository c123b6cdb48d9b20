// Texts for the ear, where what the screen shows would be misread by a speech synthesizer:
// amounts with their currency said in full, separators as a voice reads them.
#pragma once

#include <QString>

#include "core/currency_table.h"
#include "core/number_text.h"

namespace kolvane {

// `number` with every no-break space (U+00A0, U+202F) made an ordinary space: espeak
// drops the thousands that a narrow no-break space groups ("6 559,57").
QString SpokenNumber(const QString& number);

// The currency's name as said after an amount, singular or plural ("franc", "francs",
// "livres irlandaises"); null `currency` for the euro.
QString SpokenCurrencyName(const Currency* currency, bool plural);

// "655,96 francs", "1 euro": the amount (a displayed number) and its currency, plural from
// 2 on as French has it.
QString SpokenAmount(const QString& number, const Currency* currency, const Separators& seps);

// The rate as said: "1 € = 6,55957 francs", with the locale's decimal separator.
QString SpokenRate(const Currency& currency, const Separators& seps);

}  // namespace kolvane
