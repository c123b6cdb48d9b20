#include "cli/messages.h"

namespace kolvane {

std::string HelpText() {
  return R"(Usage : kolvane-convert [OPTION]... MONTANT DE [VERS]
        kolvane-convert [OPTION]... - DE [VERS]
        kolvane-convert --list

Convertit des montants entre l'euro (EUR) et les monnaies qu'il a remplacées à taux fixe,
aux taux légaux. DE et VERS sont des codes comme FRF ou DEM, en majuscules ou en minuscules ;
VERS vaut EUR quand DE est une monnaie nationale. Entre deux monnaies nationales, le montant
passe par l'euro, comme le veut la loi.

Avec « - » pour MONTANT, les montants sont lus un par ligne sur l'entrée standard et les
résultats écrits un par ligne sur la sortie standard, dans le même ordre. Une ligne qui ne
peut pas être convertie donne une ligne vide et un message sur la sortie d'erreur.

Les nombres sont lus et écrits dans le format de la langue de l'utilisateur (LC_ALL,
LC_NUMERIC, LANG) : séparateur décimal, séparateur de milliers. Les résultats sont arrondis
exactement, au plus proche, la moitié s'éloignant de zéro.

Options :
  --precise     arrondit à 4 décimales (2 par défaut)
  --legal       arrondit à la subdivision de la monnaie d'arrivée (aucune décimale pour
                BEF, ESP, ITL et LUF, 2 pour les autres)
  --via N       entre deux monnaies nationales, arrondit le montant intermédiaire en euros
                à N décimales (de 3 à 18) ; sans cette option il garde toute sa précision
  --plain       lit et écrit les nombres sous leur forme machine : point décimal, pas de
                séparateur de milliers
  --list        affiche la table des monnaies : code, nom, taux pour 1 euro, année de
                passage à l'euro, décimales de la subdivision
  -h, --help    affiche cette aide
  -V, --version affiche la version

Exemples :
  kolvane-convert 100 EUR FRF
  kolvane-convert --plain - dem frf --via 3 < montants.txt

Code de sortie : 0 quand tout a été converti, 1 quand une ligne au moins ne l'a pas été,
2 pour une ligne de commande incorrecte.
)";
}

std::string VersionText() { return std::string(kCliProgram) + " (Kolvane) " KOLVANE_VERSION "\n"; }

std::string UsageErrorText(std::string_view reason) {
  std::string program(kCliProgram);
  return program + " : " + std::string(reason) + "\nPour en savoir plus : " + program + " --help\n";
}

}  // namespace kolvane
