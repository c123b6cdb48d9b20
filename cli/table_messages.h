// The French texts of the table mode about one record.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace kolvane {

// "enregistrement 3, champ 2 : <reason>".
std::string FieldProblem(long long record, std::size_t field, std::string_view reason);

// A record that lacks the field `needed` (from 1).
std::string MissingField(long long record, std::size_t fields, std::size_t needed);

// A record whose quote is still open at the end of the input.
std::string OpenQuoteProblem(long long record);

// A source currency code of a record that names no currency.
std::string UnknownCodeReason(std::string_view code);

// A column name the header does not hold.
std::string NameNotInHeader(std::string_view name);

// The file at `path` could not be opened, for the reason `error` (an errno value).
std::string OpenProblem(std::string_view path, int error);

// Reading stopped on an error after `records` records.
std::string ReadingStopped(long long records);

}  // namespace kolvane
