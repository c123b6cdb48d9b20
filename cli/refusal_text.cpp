/*
 * Words the plain converter's AmountError for one amount, as the quoted text and then the French
 * reason. kNone falls through to a neutral "aucune erreur".
 */
#include "cli/refusal_text.h"

#include "core/terminal_quote.h"

namespace kolvane {

std::string RefusalText(AmountError error, std::string_view text) {
  switch (error) {
    case AmountError::kNone:
      break;
    case AmountError::kNotANumber:
      return QuotedForTerminal(text) + " n'est pas un montant";
    case AmountError::kBeyondExactRange:
      return QuotedForTerminal(text) + " est hors des limites du calcul exact";
  }
  return QuotedForTerminal(text) + " : aucune erreur";
}

}  // namespace kolvane
