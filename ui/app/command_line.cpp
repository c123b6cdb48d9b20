/*
 * Builds the answers the window's command line can get without the window starting: the help text,
 * the version line, or a French refusal with exit code 2. AnswerInformationOptions and
 * CheckArguments both parse with the same two-option parser. The first runs on arguments still
 * holding the toolkit's options and ignores anything unknown. The second runs once the toolkit has
 * taken its own, and refuses the first unknown option or positional argument. Deliver writes an
 * answer's two texts and hands back its exit code for main to return.
 */
#include "ui/app/command_line.h"

#include <QCommandLineParser>
#include <cstdio>

#include "core/terminal_quote.h"
#include "core/version.h"

namespace kolvane {
namespace {

constexpr char kHelp[] = R"(Usage : kolvane [OPTION]...

Ouvre Kolvane, le convertisseur entre l'euro et les douze monnaies nationales de la
première zone euro (FRF, ESP, BEF, FIM, ITL, DEM, NLG, GRD, IEP, ATS, LUF, PTE), à leurs
taux légaux fixes : une fenêtre elliptique sans bordure qui ajoute ou retire la TVA,
arrondit à 2 ou 4 décimales et offre une calculatrice, une horloge et une icône dans la
zone de notification. Les nombres suivent le format de la langue de l'utilisateur.

Les réglages sont gardés dans kolvane.ini, écrit à la fermeture de la fenêtre : à côté du
programme quand ses images y sont (version portable), sinon dans
$XDG_CONFIG_HOME/kolvane/kolvane.ini (par défaut ~/.config/kolvane/kolvane.ini).

Options :
  -h, --help     affiche cette aide
  -V, --version  affiche la version

Les options de Qt sont acceptées (-platform, -display, -style...).

Code de sortie : 0 quand la fenêtre a été fermée normalement, 1 quand le démarrage a
échoué (une image manquante, par exemple), 2 pour une ligne de commande incorrecte.
)";

struct Parsed {
  bool help = false, version = false;
  QStringList unknown, positional;
};

Parsed Parse(const QStringList& arguments) {
  QCommandLineParser parser;
  const QCommandLineOption help(QStringList{"h", "help"});
  const QCommandLineOption version(QStringList{"V", "version"});
  parser.addOption(help);
  parser.addOption(version);
  // parse() rather than process(): unknown options are collected instead of being reported and
  // ending the program.
  parser.parse(arguments);
  return {parser.isSet(help), parser.isSet(version), parser.unknownOptionNames(),
          parser.positionalArguments()};
}

// What the user typed, quoted as kolvane-convert quotes it: short, and escaped.
QString Quoted(const QString& text) {
  return QString::fromStdString(QuotedForTerminal(text.toStdString()));
}

std::string Refusal(const QString& reason) {
  return "kolvane : " + reason.toStdString() + "\nPour en savoir plus : kolvane --help\n";
}

}  // namespace

std::optional<CommandLineAnswer> AnswerInformationOptions(const QStringList& arguments) {
  // The toolkit's options are still there, and unknown to the parser: only what it
  // recognises counts here.
  const Parsed parsed = Parse(arguments);
  // Help wins over version when both are given.
  if (parsed.help) return CommandLineAnswer{0, kHelp, ""};
  if (parsed.version) return CommandLineAnswer{0, VersionLine("kolvane"), ""};
  return std::nullopt;
}

std::optional<CommandLineAnswer> CheckArguments(const QStringList& arguments) {
  const Parsed parsed = Parse(arguments);
  if (!parsed.unknown.isEmpty()) {
    const QString name = parsed.unknown.first();
    return CommandLineAnswer{
        2, "", Refusal("option inconnue : " + Quoted((name.size() == 1 ? "-" : "--") + name))};
  }
  if (!parsed.positional.isEmpty())
    return CommandLineAnswer{2, "",
                             Refusal("argument inattendu : " + Quoted(parsed.positional.first()))};
  return std::nullopt;
}

QStringList RawArguments(int argc, char** argv) {
  QStringList arguments;
  // The first entry is the program's name, which the parser skips, so it never counts as a
  // positional argument.
  for (int i = 0; i < argc; ++i) arguments << QString::fromLocal8Bit(argv[i]);
  return arguments;
}

int Deliver(const CommandLineAnswer& answer) {
  std::fputs(answer.out.c_str(), stdout);
  std::fputs(answer.err.c_str(), stderr);
  std::fflush(stdout);
  return answer.exit_code;
}

}  // namespace kolvane
