/*
 * Tests ProfileFile, which holds INI bytes in Windows-1252 and looks up and writes values given as
 * UTF-8 text. Lookups ignore case, including accented letters, trim blanks, strip matching quotes,
 * take the first duplicate and cut values at 2047 characters. Writes change only the target key's
 * line or append a key or section, keep the file's layout and line-break style, and a file nothing
 * was written to gives its bytes back unchanged.
 */
#include "settings/profile_file.h"

#include <gtest/gtest.h>

namespace kolvane {
namespace {

struct LookupCase {
  const char* rule;
  std::string file;  // Windows-1252 bytes
  const char* section;
  const char* key;
  // Passing "<default>" as the default tells a miss apart from an empty value.
  const char* expected;  // "<default>" when the default is expected
};

TEST(ProfileFile, ReadsTheWayThePrivateProfileFunctionsDo) {
  // In Windows-1252, \xd7 and \xf7 are × and ÷, which have no case, and \x8a \x8c \x8e \x9f are Š
  // Œ Ž Ÿ, which must still match šœžÿ. In a second section with the same name, even a key the
  // first section lacks is not found.
  const LookupCase cases[] = {
      {"plain", "[Parametres]\r\nTaux=5\r\n", "Parametres", "Taux", "5"},
      {"LF line breaks", "[Parametres]\nTaux=5\n", "Parametres", "Taux", "5"},
      {"no line break at the end", "[Parametres]\r\nTaux=5", "Parametres", "Taux", "5"},
      {"ASCII case ignored", "[PARAMETRES]\r\ntaux=5\r\n", "Parametres", "TAUX", "5"},
      {"accented capital matches", "[PARAM\xc8TRES]\r\nEuro=0\r\n", "Paramètres", "Euro", "0"},
      {"accented small matches", "[Param\xe8tres]\r\nEuro=0\r\n", "PARAMÈTRES", "euro", "0"},
      {"accent is not case", "[Param\xe8tres]\r\nEuro=0\r\n", "Parametres", "Euro", "<default>"},
      {"plain is not accented", "[Parametres]\r\nEuro=0\r\n", "Paramètres", "Euro", "<default>"},
      {"\u00D7 is no capital of \u00F7", "[P]\r\nA\xd7=1\r\n", "P", "A\u00F7", "<default>"},
      {"\u00F7 is no small of \u00D7", "[P]\r\nA\xf7=1\r\n", "P", "A\u00D7", "<default>"},
      {"\u00D7 matches itself", "[P]\r\na\xd7=1\r\n", "P", "A\u00D7", "1"},
      {"capitals apart from the block match", "[\x8a\x8c\x8e\x9f]\r\nA=1\r\n", "šœžÿ", "A", "1"},
      {"blanks around names and value", "  [ Parametres ]  \r\n\t Taux \t= 5 \r\n", "Parametres",
       "Taux", "5"},
      {"text after the bracket ignored", "[Parametres] ; x\r\nTaux=5\r\n", "Parametres", "Taux",
       "5"},
      {"value keeps its inner '='", "[P]\r\nValeur=1\x80=6.55957 FrF\r\n", "P", "Valeur",
       "1€=6.55957 FrF"},
      {"empty value is a value", "[P]\r\nTVA=\r\n", "P", "TVA", ""},
      {"double quotes taken off", "[P]\r\nA=\" x \"\r\n", "P", "A", " x "},
      {"single quotes taken off", "[P]\r\nA='x'\r\n", "P", "A", "x"},
      {"unmatched quotes kept", "[P]\r\nA=\"x'\r\n", "P", "A", "\"x'"},
      {"a lone quote kept", "[P]\r\nA=\"\r\n", "P", "A", "\""},
      {"first duplicate key wins", "[P]\r\nA=1\r\na=2\r\n", "P", "A", "1"},
      {"first duplicate section wins", "[P]\r\nA=1\r\n[Q]\r\n[p]\r\nA=2\r\nB=3\r\n", "P", "B",
       "<default>"},
      {"key of the next section unseen", "[P]\r\n[Q]\r\nA=1\r\n", "P", "A", "<default>"},
      {"key before any section unseen", "A=1\r\n[P]\r\n", "P", "A", "<default>"},
      {"line without '=' is no key", "[P]\r\nA\r\nA=2\r\n", "P", "A", "2"},
      {"comment is no key", "[P]\r\n;A=1\r\n", "P", "A", "<default>"},
      {"bracket without end is no section", "[P\r\nA=1\r\n", "P", "A", "<default>"},
      {"missing section", "[Q]\r\nA=1\r\n", "P", "A", "<default>"},
      {"empty file", "", "P", "A", "<default>"},
  };
  for (const auto& c : cases) {
    const ProfileFile file(c.file);
    EXPECT_EQ(file.ReadString(c.section, c.key, "<default>"), c.expected) << c.rule;
  }
}

TEST(ProfileFile, LongValuesAreCutToTheBuffer) {
  const std::string value(3000, 'x');
  const ProfileFile file("[P]\r\nA=" + value + "\r\n");
  // Of 3000 characters, only the first 2047 are kept.
  EXPECT_EQ(file.ReadString("P", "A", ""), value.substr(0, 2047));
  // The cut counts characters of the file, not bytes of UTF-8.
  const ProfileFile accented("[P]\r\nA=" + std::string(3000, '\xe8') + "\r\n");
  std::string expected;
  for (int i = 0; i < 2047; ++i) expected += "è";
  EXPECT_EQ(accented.ReadString("P", "A", ""), expected);
}

struct WriteCase {
  const char* rule;
  std::string before;
  const char* section;
  const char* key;
  const char* value;
  std::string after;
};

TEST(ProfileFile, WritesChangeOnlyTheirKey) {
  // In place, the leading blanks and " = " stay while the value's trailing blank goes. A new key
  // goes after the section's last non-blank line, comments included. A missing final line break is
  // added before appending, and CR and LF in a value are each written as '?'.
  const WriteCase cases[] = {
      {"new file", "", "P", "A", "1", "[P]\r\nA=1\r\n"},
      {"in place, layout kept", ";c\r\n[p]\r\n  a = 1 \r\nB=2\r\n", "P", "A", "3",
       ";c\r\n[p]\r\n  a = 3\r\nB=2\r\n"},
      {"first duplicate changed", "[P]\r\nA=1\r\nA=2\r\n", "P", "A", "3", "[P]\r\nA=3\r\nA=2\r\n"},
      {"empty value filled", "[P]\r\nA=\r\n", "P", "A", "3", "[P]\r\nA=3\r\n"},
      {"appended after the section's last line", "[P]\r\nA=1\r\n;c\r\n\r\n[Q]\r\n", "P", "B", "2",
       "[P]\r\nA=1\r\n;c\r\nB=2\r\n\r\n[Q]\r\n"},
      {"appended to an empty section", "[P]\r\n[Q]\r\n", "P", "B", "2", "[P]\r\nB=2\r\n[Q]\r\n"},
      {"new section at the end", "[Q]\r\nA=1\r\n", "P", "A", "1", "[Q]\r\nA=1\r\n[P]\r\nA=1\r\n"},
      {"last line gets its line break", "[Q]\r\nA=1", "P", "A", "1",
       "[Q]\r\nA=1\r\n[P]\r\nA=1\r\n"},
      {"LF file stays LF", "[Q]\nA=1\n", "Q", "B", "2", "[Q]\nA=1\nB=2\n"},
      {"accented section made in Windows-1252", "", "Paramètres", "Euro", "1",
       "[Param\xe8tres]\r\nEuro=1\r\n"},
      {"accented section found in any case", "[PARAM\xc8TRES]\r\n", "paramètres", "Euro", "1",
       "[PARAM\xc8TRES]\r\nEuro=1\r\n"},
      {"value in Windows-1252", "", "P", "V", "1€", "[P]\r\nV=1\x80\r\n"},
      {"line breaks in a value cannot split the line", "", "P", "V", "a\r\n[Q]",
       "[P]\r\nV=a??[Q]\r\n"},
  };
  for (const auto& c : cases) {
    ProfileFile file(c.before);
    file.WriteString(c.section, c.key, c.value);
    EXPECT_EQ(file.Bytes(), c.after) << c.rule;
  }
}

TEST(ProfileFile, UnchangedFileGivesItsBytesBack) {
  const std::string bytes = "\xef\xbb\xbf; x\r\n\r\n[P]\nA = 1\r\n  \r\nweird line\r\r\n[Q";
  // A BOM, a lone CR, a line that is neither key nor section and an unclosed bracket all come back
  // byte for byte when nothing was written.
  EXPECT_EQ(ProfileFile(bytes).Bytes(), bytes);
}

}  // namespace
}  // namespace kolvane
