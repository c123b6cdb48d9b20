#include "cli/table_messages.h"

#include <cerrno>

#include "core/terminal_quote.h"

namespace kolvane {

std::string FieldProblem(long long record, std::size_t field, std::string_view reason) {
  return "enregistrement " + std::to_string(record) + ", champ " + std::to_string(field) + " : " +
         std::string(reason);
}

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

std::string NameNotInHeader(std::string_view name) {
  return "colonne absente de l'en-tête : " + QuotedForTerminal(name);
}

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

}  // namespace kolvane
