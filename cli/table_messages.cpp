/*
 * Builds the French messages of the table mode from record numbers, field positions, errno values
 * and texts of the input, which go through QuotedForTerminal before they are shown. RecordMessages
 * keeps one counter for each RecordProblem kind, indexed by the enum's value. Tell writes the
 * first kTold messages of a kind and only counts the rest. Finish, called after the last record,
 * writes one UntoldRecords line for each kind that passed kTold.
 */
#include "cli/table_messages.h"

#include <cerrno>

#include "cli/output_stream.h"
#include "core/terminal_quote.h"

namespace kolvane {

std::string FieldProblem(long long record, std::size_t field, std::string_view reason) {
  return "enregistrement " + std::to_string(record) + ", champ " + std::to_string(field) + " : " +
         std::string(reason);
}

// Only exactly one field takes the singular: 1 gives "1 champ", while 0 or 3 give "0 champs" or "3
// champs".
std::string MissingField(long long record, std::size_t fields, std::size_t needed) {
  return "enregistrement " + std::to_string(record) + " : " + std::to_string(fields) +
         (fields == 1 ? " champ" : " champs") + ", le champ " + std::to_string(needed) + " manque";
}

std::string OpenQuoteProblem(long long record) {
  return "enregistrement " + std::to_string(record) +
         " : guillemet ouvert jamais refermé avant la fin du fichier";
}

std::string UnknownCodeReason(std::string_view code) {
  return "monnaie inconnue : " + QuotedForTerminal(code);
}

// Only ';' and a tab add a hint; '\0' or any other delimiter leaves the bare message.
std::string NameNotInHeader(std::string_view name, char other_delimiter) {
  std::string message = "colonne absente de l'en-tête : " + QuotedForTerminal(name);
  if (other_delimiter == ';') {
    message += " (les champs sont-ils séparés par « ; » ? essayez --delimiter ';')";
  } else if (other_delimiter == '\t') {
    message +=
        " (les champs sont-ils séparés par des tabulations ? essayez --delimiter '\\t' ou --tsv)";
  }
  return message;
}

std::string WorthInPlaceRefusal(int to_year) {
  return "--year-column demande --append : la valeur en monnaie de " + std::to_string(to_year) +
         " s'écrit dans une nouvelle colonne, à côté du montant et de son année";
}

// An errno value other than the three named falls back to its number, so 24 gives "erreur système
// 24".
std::string OpenProblem(std::string_view path, int error) {
  std::string reason;
  switch (error) {
    case ENOENT:
      reason = "fichier introuvable";
      break;
    case EACCES:
      reason = "permission refusée";
      break;
    case EISDIR:
      reason = "c'est un dossier";
      break;
    default:
      reason = "erreur système " + std::to_string(error);
  }
  return "impossible d'ouvrir " + QuotedForTerminal(path) + " : " + reason;
}

std::string ReadingStopped(long long records) {
  return "lecture interrompue après l'enregistrement " + std::to_string(records);
}

// Without a year the header is the code alone; "EUR" with 2025 gives "EUR de 2025".
std::string AddedColumnHeader(std::string_view code, std::optional<int> year) {
  return year ? std::string(code) + " de " + std::to_string(*year) : std::string(code);
}

void RecordMessages::Tell(RecordProblem kind, long long record, std::string_view message) {
  // The enumerator's value is the index, so counts_ needs one entry for each of the
  // kRecordProblemKinds kinds.
  Count& count = counts_[static_cast<std::size_t>(kind)];
  // The count also grows for written messages, so messages - kTold is the untold number: 13
  // messages of a kind give 10 written and 3 counted.
  if (++count.messages <= kTold) {
    Complain(err_, message);
    return;
  }
  // 0 marks that no record of this kind has gone untold yet; the first untold record is kept, and
  // each later one only moves last_untold.
  if (count.first_untold == 0) count.first_untold = record;
  count.last_untold = record;
}

void RecordMessages::Finish() {
  for (std::size_t kind = 0; kind < counts_.size(); ++kind) {
    const Count& count = counts_[kind];
    // A kind with at most kTold messages had all of them written, so it gets no summary line.
    if (count.messages <= kTold) continue;
    Complain(err_, UntoldRecords(static_cast<RecordProblem>(kind), count.messages - kTold,
                                 count.first_untold, count.last_untold));
  }
}

std::string UntoldRecords(RecordProblem kind, long long untold, long long first, long long last) {
  std::string_view what;
  switch (kind) {
    case RecordProblem::kOpenQuote:
      what = "guillemet jamais refermé";
      break;
    case RecordProblem::kMissingField:
      what = "champ manquant";
      break;
    case RecordProblem::kUnknownCurrency:
      what = "monnaie inconnue";
      break;
    case RecordProblem::kUnreadableAmount:
      what = "montant illisible";
      break;
    case RecordProblem::kBeyondExact:
      what = "montant hors des limites du calcul exact";
      break;
    case RecordProblem::kUnreadableYear:
      what = "année illisible";
      break;
    case RecordProblem::kYearOutsideSeries:
      what = "année hors de la série des prix";
      break;
    case RecordProblem::kNoSeries:
      what = "monnaie sans série des prix";
      break;
    case RecordProblem::kNotMoneyOfYear:
      what = "monnaie qui n'était pas celle de l'année";
      break;
  }
  // With one untold record, first and last are the same, so one number is named; 3 untold from 14
  // to 40 gives "3 autres enregistrements, du 14 au 40".
  const std::string which = untold == 1 ? "1 autre enregistrement, le " + std::to_string(first)
                                        : std::to_string(untold) + " autres enregistrements, du " +
                                              std::to_string(first) + " au " + std::to_string(last);
  return std::string(what) + " dans " + which + " (les " + std::to_string(RecordMessages::kTold) +
         " premiers sont cités plus haut)";
}

}  // namespace kolvane
