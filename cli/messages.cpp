#include "cli/messages.h"

#include "cli/power_messages.h"
#include "core/version.h"

namespace kolvane {

std::string HelpText() {
  return R"(Usage : kolvane-convert [OPTION]... MONTANT DE [VERS]
   ou : kolvane-convert [OPTION]... - DE [VERS]
   ou : kolvane-convert [OPTION]... --column N DE [VERS] [FICHIER]
   ou : kolvane-convert [OPTION]... --column N --currency-column M [VERS] [FICHIER]
   ou : kolvane-convert [OPTION]... --year A [--to-year B] [--country P] MONTANT [DE [VERS]]
   ou : kolvane-convert [OPTION]... --column N --year-column M [--to-year B] [VERS] [FICHIER]
   ou : kolvane-convert --list

Convertit des montants entre l'euro (EUR) et les monnaies qu'il a remplacées à taux fixe,
aux taux légaux. DE et VERS sont des codes comme FRF ou DEM, en majuscules ou en minuscules ;
VERS vaut EUR quand DE est une monnaie nationale. Entre deux monnaies nationales, le montant
passe par l'euro, comme le veut la loi.

Avec « - » pour MONTANT, les montants sont lus un par ligne sur l'entrée standard et les
résultats écrits un par ligne sur la sortie standard, dans le même ordre. Une ligne qui ne
peut pas être convertie donne une ligne vide et un message sur la sortie d'erreur.

Avec --column, l'entrée est un tableau CSV (ou TSV) : le champ N de chaque enregistrement
est converti et tout le reste est recopié octet pour octet (guillemets, séparateurs, fins de
ligne LF ou CRLF, marque d'ordre des octets UTF-8). Le tableau est lu dans FICHIER, ou sur
l'entrée standard sans FICHIER ou avec « - ». VERS est reconnu à son code de monnaie ; un
fichier dont le nom est un code s'écrit « ./FRF ». Un champ vide reste vide, une ligne vide
aussi. Un enregistrement qui ne peut pas être converti (montant illisible, monnaie inconnue,
champ manquant, guillemet jamais refermé) garde son champ tel quel et donne un message sur la
sortie d'erreur qui cite son numéro ; chaque enregistrement lu donne un enregistrement écrit.
Après 10 messages d'un même genre, les suivants sont comptés et résumés une fois, à la fin :
leur nombre, le premier et le dernier enregistrement.

Avec --year A, le montant est une somme de l'année A et le résultat ce qu'elle vaut en
monnaie de l'année B (--to-year, par défaut la dernière année de la série des prix), selon
l'indice des prix du pays, qui tient compte de l'inflation : montant × indice(B) /
indice(A). Trois pays ont une série, chacun avec les monnaies de ses années :
la France (FR) : l'ancien franc (FRF) jusqu'en 1959, le franc (FRF) de 1960 à 2001 (100
anciens francs = 1 franc), l'euro depuis 2002 (1 euro = 6,55957 francs) ; l'Autriche (AT) :
le schilling (ATS) de 1946 à 2001, l'euro depuis 2002 (1 euro = 13,7603 schillings) ; la
Finlande (FI) : l'ancien mark (FIM) jusqu'en 1962, le mark (FIM) de 1963 à 2001 (100 anciens
marks = 1 mark), l'euro depuis 2002 (1 euro = 5,94573 marks). Une monnaie nationale désigne
son pays ; pour un montant en euros, ou sans DE, --country le désigne (la France par
défaut). DE peut être omis ; donné, il doit être la monnaie de l'année A, et VERS celle de
l'année B. Avec --column, --year-column M lit l'année de chaque enregistrement dans son
champ M : une année (1985) ou une date qui commence ou finit par elle (1985-03-12,
12/03/1985) ; avec --currency-column, chaque monnaie nationale désigne son pays. Les
indices des premières années sont approximatifs (la France avant 1945, la Finlande avant
1914, l'Autriche en 1946) : un avertissement le rappelle, une fois, sur la sortie d'erreur.
Avec --append et --header, la colonne ajoutée s'intitule « EUR de 2025 » : la monnaie et
l'année du résultat.

Les indices sont recopiés sans modification de leurs sources, qui se citent avec eux.
)" + SeriesSourcesText() +
         R"(
Les nombres sont lus et écrits dans le format de la langue de l'utilisateur (LC_ALL,
LC_NUMERIC, LANG) : séparateur décimal, séparateur de milliers. Les résultats sont arrondis
exactement, au plus proche, la moitié s'éloignant de zéro.

Une option longue peut être abrégée tant qu'aucune autre ne commence de même : --prec
vaut --precise. Sa valeur suit « = » ou vient en argument suivant : --via=3 ou --via 3.
« -- » termine les options. Un argument fait d'un « - » suivi d'un chiffre, d'un point ou
d'une virgule est un montant négatif (-12,5), jamais une option.

Options :
  --precise            arrondit à 4 décimales (2 par défaut)
  --legal              arrondit à la subdivision de la monnaie d'arrivée (aucune décimale
                       pour BEF, ESP, ITL et LUF, 2 pour les autres)
  --via N              entre deux monnaies nationales, arrondit le montant intermédiaire en
                       euros à N décimales (de 3 à 18) ; sans cette option il garde toute
                       sa précision
  --plain              lit et écrit les nombres sous leur forme machine : point décimal, pas
                       de séparateur de milliers
  --column N           convertit le champ N de chaque enregistrement (à partir de 1), ou la
                       colonne dont l'en-tête est N avec --header
  --header             garde le premier enregistrement tel quel, comme en-tête
  --append             ajoute le résultat en dernier champ au lieu de remplacer le montant ;
                       avec --header, l'en-tête reçoit le code de la monnaie d'arrivée, et
                       l'année avec --year ou --year-column (« EUR de 2025 »)
  --currency-column M  lit la monnaie de départ de chaque enregistrement dans son champ M
                       (numéro ou nom de colonne) ; VERS vaut alors EUR par défaut
  --delimiter C        sépare les champs par le caractère C (« , » par défaut ; « \t » pour
                       une tabulation)
  --tsv                sépare les champs par des tabulations
  --group              groupe les chiffres des résultats par milliers (sans cette option, les
                       résultats d'un tableau ne sont pas groupés)
  --year A             le montant est une somme de l'année A, convertie selon les prix
  --to-year B          donne sa valeur en monnaie de l'année B (par défaut la dernière année
                       de la série)
  --year-column M      lit l'année de chaque enregistrement dans son champ M (numéro ou nom
                       de colonne), une année ou une date
  --country P          la série des prix des montants en euros ou sans monnaie : FR (France,
                       par défaut), AT (Autriche) ou FI (Finlande)
  --line-buffered      écrit chaque résultat dès que sa ligne ou son enregistrement est lu,
                       pour un programme qui attend chaque réponse avant d'envoyer le montant
                       suivant (sans cette option, seul un terminal reçoit ses résultats un
                       par un)
  --list               affiche la table des monnaies (code, nom, taux pour 1 euro, année de
                       passage à l'euro, décimales de la subdivision), puis les séries des
                       prix (pays, années, base, monnaies et source)
  -h, --help           affiche cette aide
  -V, --version        affiche la version

Exemples :
  kolvane-convert 100 EUR FRF

  kolvane-convert --plain - dem frf --via 3 < montants.txt

  kolvane-convert --delimiter ';' --header --column Prix --append FRF prix.csv

  kolvane-convert --header --column 2 --currency-column 3 grand-livre.csv

  kolvane-convert --year 2001 --to-year 2011 1000 FRF    (181,50 euros de 2011)

  kolvane-convert --year 1951 --to-year 2001 1000 FRF    (127,92 francs de 2001)

  kolvane-convert --year 1975 12500 FRF                  (10 350,97 euros de 2025)

  kolvane-convert --year 1970 1000 ATS                   (440,93 euros de 2025)

  kolvane-convert --year 1950 1000 FIM                   (48,21 euros de 2025)

  kolvane-convert --year 2010 --country FI 1000 EUR      (1 336,09 euros de 2025)

  kolvane-convert --header --column prix --year-column date --append anciens-prix.csv

Code de sortie : 0 quand tout a été converti, 1 quand une ligne ou un enregistrement au
moins ne l'a pas été, 2 pour une ligne de commande incorrecte (une année hors de la série
des prix, une monnaie sans série, d'un autre pays ou qui n'était pas celle de l'année), un
fichier impossible à ouvrir ou une colonne absente de l'en-tête.
)";
}

std::string VersionText() { return VersionLine(kCliProgram); }

std::string ErrorLineText(std::string_view message) {
  return std::string(kCliProgram) + " : " + std::string(message) + "\n";
}

std::string UsageErrorText(std::string_view reason) {
  std::string program(kCliProgram);
  return program + " : " + std::string(reason) + "\nPour en savoir plus : " + program + " --help\n";
}

}  // namespace kolvane
