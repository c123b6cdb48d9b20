/*
 * Builds the French help text, the version line and the one-line error and usage messages of
 * kolvane-convert. The help is one string built by appending wrapped paragraphs, option entries
 * and example lines in order. Several paragraphs are generated by walking AllPriceSeries and the
 * money table, so the countries, years, codes and money keys they cite always follow those tables.
 * The helpers in the anonymous namespace each turn one such walk into a French enumeration, joined
 * by commas with a final "et" or "ou".
 */
#include "cli/messages.h"

#include <algorithm>
#include <vector>

#include "cli/power_examples.h"
#include "cli/power_messages.h"
#include "cli/wrapped_text.h"
#include "core/money_table.h"
#include "core/price_series.h"
#include "core/version.h"

namespace kolvane {
namespace {

// A paragraph of the help, wrapped to 80 columns.
std::string Paragraph(std::string_view text) { return Wrapped(text, "", "") + "\n"; }

// An option and what it does, its text in a column of its own, as help2man reads options.
std::string Option(std::string_view name, std::string_view text) {
  // The column where every option's description starts, and the indent of its wrapped continuation
  // lines.
  constexpr std::size_t kColumn = 23;
  std::string first = "  " + std::string(name);
  // Keeps at least two spaces between name and text. "  --precise" (11 characters) gets 12 spaces
  // and reaches column 23. A prefix of 21 characters or more gets exactly two, so its text starts
  // at or past the column.
  first.append(kColumn > first.size() + 2 ? kColumn - first.size() : 2, ' ');
  // The first line carries the padded name; continuation lines get kColumn spaces so the
  // description stays in its column.
  return Wrapped(text, first, std::string(kColumn, ' '));
}

// "la France avant 1945, l'Autriche en 1946 et la Finlande avant 1914".
std::string RoughYearsText() {
  std::vector<std::string> parts;
  for (const PriceSeries& series : AllPriceSeries()) {
    // A series whose rough_before is not after its first year has no rough years and is left out
    // of the sentence.
    if (series.rough_before <= series.first_year) continue;
    // When only the first year is rough (rough_before is first_year + 1), the part reads "en
    // <first_year>", otherwise "avant <rough_before>". For example, first_year 1946 with
    // rough_before 1947 gives "en 1946".
    parts.push_back(std::string(series.country_with_article) +
                    (series.rough_before == series.first_year + 1
                         ? " en " + std::to_string(series.first_year)
                         : " avant " + std::to_string(series.rough_before)));
  }
  std::string text;
  // With three parts this yields "a, b et c"; a single part gets no separator, and no rough series
  // gives an empty string.
  for (std::size_t i = 0; i < parts.size(); ++i) {
    if (i > 0) text += i + 1 == parts.size() ? " et " : ", ";
    text += parts[i];
  }
  return text;
}

// "FR (France, par défaut), AT (Autriche), FI (Finlande), NL (Pays-Bas) ou DE (Allemagne)".
std::string CountriesText() {
  // The first series is the default country, matching HelpText and the --country default, so only
  // it is marked "par défaut".
  const std::span<const PriceSeries> all = AllPriceSeries();
  std::string text;
  for (std::size_t i = 0; i < all.size(); ++i) {
    // The same joining as RoughYearsText, but with " ou " before the last country.
    if (i > 0) text += i + 1 == all.size() ? " ou " : ", ";
    text += std::string(all[i].country_code) + " (" + std::string(all[i].country) +
            (i == 0 ? ", par défaut)" : ")");
  }
  return text;
}

// How a money is named on the command line: the codes, and the keys of the moneys that
// share their code with another ("ancien-FRF (l'ancien franc)").
std::string MoneyNamesText() {
  // `codes` keeps each code once, in order of first appearance across all countries. `keys` lists
  // only the moneys whose key differs from their code.
  std::vector<std::string> codes, keys;
  std::string shared;  // "FRF désigne l'ancien franc jusqu'en 1959, le franc ensuite"
  for (const PriceSeries& series : AllPriceSeries()) {
    // Moneys are walked per country in MoneysOfCountry's order; the shared-code sentence relies on
    // that order.
    const std::span<const Money> moneys = MoneysOfCountry(series.country_code);
    for (std::size_t i = 0; i < moneys.size(); ++i) {
      const Money& money = moneys[i];
      const std::string code(money.Code());
      if (std::find(codes.begin(), codes.end(), code) == codes.end()) codes.push_back(code);
      // A money whose key is its own code is named by the code alone, so it adds no key entry.
      if (money.key == money.Code()) continue;
      keys.push_back(std::string(money.key) + " (" + std::string(money.Plural()) + ")");
      // Only the first money found that is directly followed in its country's list by one with the
      // same code gives the shared sentence. Later pairs of the same kind are not described.
      if (shared.empty() && i + 1 < moneys.size() && moneys[i + 1].Code() == money.Code()) {
        shared = code + " désigne des " + std::string(money.Plural()) + " jusqu'en " +
                 std::to_string(money.last_year) + ", des " + std::string(moneys[i + 1].Plural()) +
                 " ensuite, même après " + std::to_string(moneys[i + 1].last_year);
      }
    }
  }
  // The text is assembled in order: the list of codes, how a code resolves by year, the
  // shared-code case, the euro rule, then the list of keys.
  std::string text = "DE et VERS peuvent nommer toute monnaie du pays, pour toute année. Un code (";
  for (std::size_t i = 0; i < codes.size(); ++i) text += (i > 0 ? ", " : "") + codes[i];
  text +=
      ") désigne la monnaie de ce code en usage dans l'année, ou après ses années la "
      "dernière de ce code";
  // The parenthesis is added only when some pair of adjacent moneys shares a code.
  if (!shared.empty()) text += " (" + shared + ")";
  // The euro is looked up in the default country, with year 0. Its first_year supplies the year
  // before which EUR still means euros.
  const Money* euro = FindMoney(AllPriceSeries().front().country_code, "EUR", 0);
  text += " ; EUR désigne des euros, même avant " + std::to_string(euro->first_year) +
          ". Une monnaie après ses années s'écrit par son nom, valable en toute année : ";
  for (std::size_t i = 0; i < keys.size(); ++i) text += (i > 0 ? ", " : "") + keys[i];
  return text + ". Les monnaies d'un pays se convertissent entre elles à leurs taux fixes.";
}

// "Cinq": a count that starts a sentence.
std::string CountText(std::size_t count) {
  // Words for counts 0 to 9, capitalized because the count starts a sentence. Ten and above fall
  // back to digits.
  static constexpr std::string_view kWords[] = {"Aucun", "Un",  "Deux", "Trois", "Quatre",
                                                "Cinq",  "Six", "Sept", "Huit",  "Neuf"};
  return count < std::size(kWords) ? std::string(kWords[count]) : std::to_string(count);
}

}  // namespace

// Every country-dependent sentence is computed from the tables on each call, so the help has no
// fixed list of countries or years.
std::string HelpText() {
  // The default country's money in its last price year names the column that --append adds with
  // --header, as "<code> de <year>".
  const PriceSeries& first = AllPriceSeries().front();
  const Money& first_money = MoneyOfYear(first.country_code, first.LastYear());
  const std::string added_header =
      std::string(first_money.Code()) + " de " + std::to_string(first.LastYear());
  // One sentence per series that has a nonzero link_year, appended to the --year paragraph. A
  // series with no link contributes nothing.
  std::string link;
  for (const PriceSeries& series : AllPriceSeries()) {
    if (series.link_year == 0) continue;
    link += " Entre une année d'avant " + std::to_string(series.link_year) +
            " et une année d'après, un résultat pour " + std::string(series.country_with_article) +
            " enchaîne deux tables en " + std::to_string(series.link_year) +
            " : une note le rappelle, une fois, sur la sortie d'erreur.";
  }
  // The synopsis lines are written as is, not wrapped, so each form stays on its own line.
  std::string text =
      "Usage : kolvane-convert [OPTION]... MONTANT DE [VERS]\n"
      "   ou : kolvane-convert - DE [VERS]\n"
      "   ou : kolvane-convert --column N DE [VERS] [FICHIER]\n"
      "   ou : kolvane-convert --column N --currency-column M [VERS] [FICHIER]\n"
      "   ou : kolvane-convert --year A [--to-year B] MONTANT [DE [VERS]]\n"
      "   ou : kolvane-convert --column N --year-column M [VERS] [FICHIER]\n"
      "   ou : kolvane-convert --list\n\n";
  text += Paragraph(
      "Convertit des montants entre l'euro (EUR) et les monnaies qu'il a remplacées à taux "
      "fixe, aux taux légaux. DE et VERS sont des codes comme FRF ou DEM, en majuscules ou en "
      "minuscules ; VERS vaut EUR quand DE est une monnaie nationale. Entre deux monnaies "
      "nationales, le montant passe par l'euro, comme le veut la loi. Les OPTIONs vont avant "
      "ou après les opérandes, dans chacune de ces formes.");
  text += Paragraph(
      "Avec « - » pour MONTANT, les montants sont lus un par ligne sur l'entrée standard et les "
      "résultats écrits un par ligne sur la sortie standard, dans le même ordre. Une ligne qui "
      "ne peut pas être convertie donne une ligne vide et un message sur la sortie d'erreur.");
  text += Paragraph(
      "Avec --column, l'entrée est un tableau CSV (ou TSV) : le champ N de chaque "
      "enregistrement est converti et tout le reste est recopié octet pour octet (guillemets, "
      "séparateurs, fins de ligne LF ou CRLF, marque d'ordre des octets UTF-8). Le tableau est "
      "lu dans FICHIER, ou sur l'entrée standard sans FICHIER ou avec « - ». VERS est reconnu "
      "à son code de monnaie ; un fichier dont le nom est un code s'écrit « ./FRF ». Un champ "
      "vide reste vide, une ligne vide aussi. Un enregistrement qui ne peut pas être converti "
      "(montant illisible, monnaie inconnue, champ manquant, guillemet jamais refermé) garde "
      "son champ tel quel et donne un message sur la sortie d'erreur qui cite son numéro ; "
      "chaque enregistrement lu donne un enregistrement écrit. Après 10 messages d'un même "
      "genre, les suivants sont comptés et résumés une fois, à la fin : leur nombre, le premier "
      "et le dernier enregistrement.");
  // The sentence about the number of series uses CountText, so it follows AllPriceSeries().size().
  text += Paragraph(
      "Avec --year A, le montant est une somme de l'année A et le résultat ce qu'elle vaut en "
      "monnaie de l'année B (--to-year, par défaut la dernière année de la série des prix), "
      "selon l'indice des prix du pays, qui tient compte de l'inflation : montant × indice(B) / "
      "indice(A). " +
      CountText(AllPriceSeries().size()) +
      " pays ont une série, chacun avec les monnaies de ses années (« jusqu'en » : depuis le "
      "début de la série) :");
  // One unwrapped line per series, from SeriesMoneysText, listing the moneys of its years.
  for (const PriceSeries& series : AllPriceSeries()) {
    text += SeriesMoneysText(series) + "\n";
  }
  // The money-naming rules are built from the tables and then wrapped as one paragraph.
  text += Paragraph(MoneyNamesText());
  text += Paragraph(
      "Sans DE, le montant est dans la monnaie de l'année A ; sans VERS, le résultat dans "
      "celle de l'année B. Une monnaie nationale désigne son pays ; pour un montant en euros, "
      "ou sans DE, --country le désigne (" +
      std::string(first.country_with_article) +
      " par défaut). Donné avec une monnaie nationale, --country doit être son pays. Avec "
      "--column, --year-column M lit l'année de chaque enregistrement dans son champ M : une "
      "année (1985) ou une date qui commence ou finit par elle (1985-03-12, 12/03/1985) ; avec "
      "--currency-column, chaque monnaie nationale désigne son pays. Les indices des premières "
      "années sont approximatifs (" +
      RoughYearsText() + ") : un avertissement le rappelle, une fois, sur la sortie d'erreur." +
      link + " Avec --append et --header, la colonne ajoutée s'intitule « " + added_header +
      " » : la monnaie et l'année du résultat.");
  text += Paragraph(
      "Les indices sont recopiés sans modification de leurs sources, qui se citent avec eux.");
  // SeriesSourcesText is added as it comes, without Paragraph's wrapping or blank line.
  text += SeriesSourcesText();
  text += Paragraph(
      "Les nombres sont lus et écrits dans le format de la langue de l'utilisateur (LC_ALL, "
      "LC_NUMERIC, LANG) : séparateur décimal, séparateur de milliers. Les résultats sont "
      "arrondis exactement, au plus proche, la moitié s'éloignant de zéro.");
  text += Paragraph(
      "Une option longue peut être abrégée tant qu'aucune autre ne commence de même : --prec "
      "vaut --precise. Sa valeur suit « = » ou vient en argument suivant : --via=3 ou --via 3. "
      "« -- » termine les options. Un argument fait d'un « - » suivi d'un chiffre, d'un point "
      "ou d'une virgule est un montant négatif (-12,5), jamais une option.");
  // From here on, each option gets one entry aligned by Option; added_header is repeated in the
  // --append entry so both texts cite the same column name.
  text += "Options :\n";
  text += Option("--precise", "arrondit à 4 décimales (2 par défaut)");
  text += Option("--legal",
                 "arrondit à la subdivision de la monnaie d'arrivée (aucune décimale pour BEF, "
                 "ESP, ITL et LUF, 2 pour les autres)");
  text += Option("--via N",
                 "entre deux monnaies nationales, arrondit le montant intermédiaire en euros à "
                 "N décimales (de 3 à 18) ; sans cette option il garde toute sa précision");
  text += Option("--plain",
                 "lit et écrit les nombres sous leur forme machine : point décimal, pas de "
                 "séparateur de milliers");
  text += Option("--column N",
                 "convertit le champ N de chaque enregistrement (à partir de 1), ou la colonne "
                 "dont l'en-tête est N avec --header");
  text += Option("--header", "garde le premier enregistrement tel quel, comme en-tête");
  text += Option("--append",
                 "ajoute le résultat en dernier champ au lieu de remplacer le montant ; avec "
                 "--header, l'en-tête reçoit le code de la monnaie d'arrivée, et l'année avec "
                 "--year ou --year-column (« " +
                     added_header + " »)");
  text += Option("--currency-column M",
                 "lit la monnaie de départ de chaque enregistrement dans son champ M (numéro ou "
                 "nom de colonne) ; VERS vaut alors EUR par défaut");
  text += Option("--delimiter C",
                 "sépare les champs par le caractère C (« , » par défaut ; « \\t » pour une "
                 "tabulation)");
  text += Option("--tsv", "sépare les champs par des tabulations");
  text += Option("--group",
                 "groupe les chiffres des résultats par milliers (sans cette option, les "
                 "résultats d'un tableau ne sont pas groupés)");
  text += Option("--year A", "le montant est une somme de l'année A, convertie selon les prix");
  text += Option("--to-year B",
                 "donne sa valeur en monnaie de l'année B (par défaut la dernière année de la "
                 "série)");
  text += Option("--year-column M",
                 "lit l'année de chaque enregistrement dans son champ M (numéro ou nom de "
                 "colonne), une année ou une date");
  // The --country entry lists every series' country via CountriesText, the first marked as the
  // default.
  text +=
      Option("--country P", "le pays des montants en euros ou sans monnaie : " + CountriesText() +
                                " ; avec une monnaie nationale, son pays");
  text += Option("--line-buffered",
                 "écrit chaque résultat dès que sa ligne ou son enregistrement est lu, pour un "
                 "programme qui attend chaque réponse avant d'envoyer le montant suivant (sans "
                 "cette option, seul un terminal reçoit ses résultats un par un)");
  text += Option("--list",
                 "affiche la table des monnaies (code, nom, taux pour 1 euro, année de passage à "
                 "l'euro, décimales de la subdivision), puis les séries des prix (pays, années, "
                 "base, monnaies et source)");
  text += Option("-h, --help", "affiche cette aide");
  text += Option("-V, --version", "affiche la version");
  text += "\nExemples :\n";
  // Fixed conversion examples are followed by the purchasing-power examples, whose answers
  // WorthExamplesText computes, then one last fixed table example.
  for (const std::string_view command :
       {"kolvane-convert 100 EUR FRF", "kolvane-convert --plain - dem frf --via 3 < montants.txt",
        "kolvane-convert --delimiter ';' --header --column Prix FRF prix.csv",
        "kolvane-convert --header --column 2 --currency-column 3 comptes.csv"}) {
    text += "  $ " + std::string(command) + "\n";
  }
  text += WorthExamplesText();
  text += "  $ kolvane-convert --header --column prix --year-column date --append prix.csv\n";
  text += "\nCode de retour :\n";
  // The exit-status paragraph is wrapped without the extra blank line that Paragraph adds, so the
  // help ends on it.
  text += Wrapped(
      "0 quand tout a été converti, 1 quand une ligne ou un enregistrement au moins ne l'a pas "
      "été, 2 pour une ligne de commande incorrecte (une année hors de la série des prix du "
      "pays, un nom qui n'est pas une monnaie du pays, une "
      "monnaie sans série ou d'un autre pays que --country), un fichier impossible à ouvrir ou "
      "une colonne absente de l'en-tête.",
      "", "");
  return text;
}

std::string VersionText() { return VersionLine(kCliProgram); }

std::string ErrorLineText(std::string_view message) {
  // French typography puts a space before the colon: "kolvane-convert : <message>" followed by a
  // newline.
  return std::string(kCliProgram) + " : " + std::string(message) + "\n";
}

std::string UsageErrorText(std::string_view reason) {
  std::string program(kCliProgram);
  // Two lines: the reason prefixed by the program name, then a pointer to --help.
  return program + " : " + std::string(reason) + "\nPour en savoir plus : " + program + " --help\n";
}

}  // namespace kolvane
