/*
 * Tests ReadSettings and WriteSettings against temporary folders and fixture files. A read starts
 * from the defaults, finds each key only in its own section, reads booleans as integers, and
 * settles the rate, currency name and reminder from one currency-table row. A write keeps the
 * file's other lines, and reading it back gives the same values. kSettings lists every stored
 * field, and ExpectSame and SettingOf reach values through it, so a new row is checked without
 * changing the tests.
 */
#include "settings/settings_file.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "core/currency_table.h"
#include "tests/settings/test_folder.h"

namespace kolvane {
namespace {

using testing::FileBytes;
using testing::Fixture;
using testing::TestFolder;

// French separators with a narrow no-break space for grouping, and English ones.
const Separators kComma{U',', U'\u202f'};
const Separators kPoint{U'.', U','};

// The rate held by a currency code's table row.
Extended LegalRate(std::string_view code) { return FindCurrency(code)->rate; }

// A linear search of kSettings by key. A key not in the table throws out_of_range, so a misspelt
// key fails the test.
const SettingRow& SettingOf(std::string_view key) {
  for (const SettingRow& row : kSettings) {
    if (row.key == key) return row;
  }
  throw std::out_of_range("no setting " + std::string(key));
}

// StoredValue gives each field as a variant, so every row compares the same way whatever its type.
void ExpectSame(const StoredSettings& actual, const StoredSettings& expected, const char* rule) {
  for (const SettingRow& row : kSettings)
    EXPECT_EQ(StoredValue(actual, row), StoredValue(expected, row)) << rule << ", " << row.key;
}

// These are the values expected under kComma; the VAT text "19,6" uses that comma.
StoredSettings Defaults() {
  StoredSettings values;
  values.rate = LegalRate("FRF");
  values.currency_name = "Franc";
  values.info_text = "1€=6.55957 FrF";
  values.rounding = true;
  values.on_top = true;
  values.euro = true;
  values.ouverture = false;
  values.fermeture = false;
  values.point = false;
  values.tva = "19,6";
  return values;
}

TEST(ReadSettings, FirstRunWithNoFileGivesTheDefaults) {
  TestFolder folder;
  const std::string path = folder.Path("kolvane.ini");
  ExpectSame(ReadSettings(path, kComma), Defaults(), "no file");
  // The default rate is exactly 6.55957 as a long double, not just close to it.
  EXPECT_EQ(ReadSettings(path, kComma).rate, 6.55957L);
  // The VAT default is formed with the separator in force.
  EXPECT_EQ(ReadSettings(path, Separators{U'~', U'?'}).tva, "19~6");
  EXPECT_TRUE(folder.Names().empty()) << "a read must not make the file";
}

TEST(ReadSettings, EmptyFileOrAFolderInItsPlaceGivesTheDefaults) {
  TestFolder folder;
  ExpectSame(ReadSettings(folder.Write("empty.ini", ""), kComma), Defaults(), "empty file");
  // A folder at the path reads like a missing file and raises no error.
  ExpectSame(ReadSettings(folder.path(), kComma), Defaults(), "a folder");
}

TEST(WriteSettings, DefaultsGiveTheKnownFile) {
  TestFolder folder;
  const std::string path = folder.Path("kolvane.ini");
  // Reading from a missing file then writing gives defaults.ini's bytes, and the save leaves no
  // temporary file behind.
  WriteSettings(path, ReadSettings(path, kComma), kComma);
  EXPECT_EQ(FileBytes(path), Fixture("defaults.ini"));
  EXPECT_EQ(folder.Names(), std::vector<std::string>{"kolvane.ini"});
}

TEST(ReadSettings, KeysAreFoundOnlyInTheirOwnSection) {
  TestFolder folder;
  const std::string path = folder.CopyFixture("swapped_sections.ini");
  ExpectSame(ReadSettings(path, kComma), Defaults(), "every key in the other section");
}

struct BooleanCase {
  const char* key;
  const char* text;
  bool expected;
};

TEST(ReadSettings, IntegersAndBooleansReadAsTheWrapperReadsThem) {
  // Invalid text gives the key's own default, and Euro's default is true while Ouverture's is
  // false. Any text that reads as nonzero is true, "0x0" and "$0" read as zero, a leading blank is
  // allowed, and "1.5" does not read, so it gives the default.
  const BooleanCase cases[] = {
      {"Euro", "yes", true},       {"Euro", "2", true},         {"Euro", "0x0", false},
      {"Euro", "0", false},        {"Euro", "", true},          {"Euro", "-1", true},
      {"Euro", "0X0", false},      {"Euro", "$0", false},       {"Euro", " 0", false},
      {"Ouverture", "yes", false}, {"Ouverture", "0x10", true}, {"Point", "1", true},
      {"Fermeture", "7", true},    {"Fermeture", "1.5", false},
  };
  for (const auto& c : cases) {
    TestFolder folder;
    // These flags live in the accented section, written here in Windows-1252, while the rate and
    // the next loop's keys are in [Parametres].
    const std::string path = folder.Write(
        "kolvane.ini", std::string("[Param\xe8tres]\r\n") + c.key + "=" + c.text + "\r\n");
    const StoredSettings values = ReadSettings(path, kComma);
    const bool read = std::get<bool>(StoredValue(values, SettingOf(c.key)));
    EXPECT_EQ(read, c.expected) << c.key << "=" << c.text;
  }
  // ValeurArrondie and PremierPlan both default to true, so "yes", which does not read, keeps them
  // true.
  for (const auto& [text, expected] : std::initializer_list<std::pair<const char*, bool>>{
           {"0", false}, {"yes", true}, {"0x0", false}, {"3", true}}) {
    TestFolder folder;
    const std::string path =
        folder.Write("kolvane.ini", std::string("[Parametres]\r\nValeurArrondie=") + text +
                                        "\r\nPremierPlan=" + text + "\r\n");
    const StoredSettings values = ReadSettings(path, kComma);
    EXPECT_EQ(values.rounding, expected) << text;
    EXPECT_EQ(values.on_top, expected) << text;
  }
}

TEST(ReadSettings, AFileWrittenUnderEitherDecimalPointKeepsItsCurrency) {
  TestFolder folder;
  const std::string path = folder.CopyFixture("foreign_rate.ini");  // "Taux=200.482"
  // The rate text reads the same under a decimal comma, a decimal point, and a decimal comma with
  // a point for grouping.
  for (const Separators& seps : {kComma, kPoint, Separators{U',', U'.'}}) {
    const StoredSettings values = ReadSettings(path, seps);
    EXPECT_EQ(values.rate, LegalRate("PTE"));
    EXPECT_EQ(values.currency_name, "Escudo");
    EXPECT_EQ(values.info_text, "1€=200.482 PTE");
  }
}

// The rate, the name and the reminder come from one row: the row "Monnaie" names, else the
// row whose rate "Taux" is, else the franc's.
TEST(ReadSettings, TheRateTheNameAndTheReminderComeFromOneRow) {
  struct RowCase {
    const char* rule;
    std::string file;
    const Separators& seps;
    const char* code;
  };
  const std::string section = "[Parametres]\r\n";
  // A name that matches a row wins over the rate. A rate matches whichever decimal mark it was
  // written with. A rate that does not read, fits no row or overflows gives the franc. A rate that
  // two rows share gives BEF, and the name then picks LUF. The reminder "Valeur" never chooses the
  // row.
  const RowCase cases[] = {
      {"an empty file", "", kComma, "FRF"},
      {"a section alone", section, kComma, "FRF"},
      {"a rate that does not read", section + "Taux=abc\r\n", kComma, "FRF"},
      {"a rate that does not read, a name", section + "Taux=abc\r\nMonnaie=Peseta\r\n", kComma,
       "ESP"},
      {"the mark's rate with the lira's name",
       section + "Taux=1,95583\r\nMonnaie=Lire Italienne\r\n", kComma, "ITL"},
      {"a name of no row with the lira's rate",
       section + "Taux=1936,27\r\nMonnaie=\xc9"
                 "cu\r\n",
       kComma, "ITL"},
      {"the lira's rate with a point, read under a comma", section + "Taux=1936.27\r\n", kComma,
       "ITL"},
      {"the lira's rate with a comma, read under a point", section + "Taux=1936,27\r\n", kPoint,
       "ITL"},
      {"a rate of no row", section + "Taux=2,5\r\n", kComma, "FRF"},
      {"a rate of no row, a name", section + "Taux=2,5\r\nMonnaie=Escudo\r\n", kComma, "PTE"},
      {"a rate beyond the float", section + "Taux=1E100\r\n", kComma, "FRF"},
      {"a rate beyond the extended type", section + "Taux=1E5000\r\n", kComma, "FRF"},
      {"a rate two rows share", section + "Taux=40,3399\r\n", kComma, "BEF"},
      {"a rate two rows share, and a name",
       section + "Taux=40,3399\r\nMonnaie=Franc Luxembourgeois\r\n", kComma, "LUF"},
      {"a reminder alone names nothing", section + "Valeur=1\x80=1936.27 ITL\r\n", kComma, "FRF"},
  };
  for (const RowCase& c : cases) {
    TestFolder folder;
    const StoredSettings values = ReadSettings(folder.Write("kolvane.ini", c.file), c.seps);
    const Currency& row = *FindCurrency(c.code);
    // The row is compared by address, so the read must point into the currency table itself.
    EXPECT_EQ(values.currency, &row) << c.rule;
    EXPECT_EQ(values.rate, row.rate) << c.rule;
    EXPECT_EQ(values.currency_name, row.name) << c.rule;
    EXPECT_EQ(values.info_text, InfoText(row)) << c.rule;
  }
}

TEST(ReadSettings, AVatWrittenWithTheOtherDecimalPointTakesTheCurrentOne) {
  struct VatCase {
    const char* text;
    const Separators& seps;
    const char* expected;
  };
  const Separators german{U',', U'.'};
  // Only a number written with the other decimal mark is rewritten. Under german, "19.6" still
  // becomes "19,6", so its point is read as a decimal point, not as grouping. Texts that are not
  // plain numbers, such as "7.5%" or "1.2.3", are kept as written.
  const VatCase cases[] = {
      {"19.6", kComma, "19,6"}, {"19,6", kPoint, "19.6"},   {"19.6", german, "19,6"},
      {"19,6", kComma, "19,6"}, {"19.6", kPoint, "19.6"},   {"20", kComma, "20"},
      {"abc", kComma, "abc"},   {"1.2.3", kComma, "1.2.3"}, {"", kComma, ""},
      {"7.5%", kComma, "7.5%"},
  };
  for (const VatCase& c : cases) {
    TestFolder folder;
    const std::string path =
        folder.Write("kolvane.ini", std::string("[Parametres]\r\nTVA=") + c.text + "\r\n");
    EXPECT_EQ(ReadSettings(path, c.seps).tva, c.expected) << c.text;
  }
}

TEST(ReadSettings, FileOfThe32BitVersionReads) {
  TestFolder folder;
  // In this fixture the rate is stored as a float, widened and printed.
  const std::string path = folder.CopyFixture("windows_float_rate.ini");
  StoredSettings expected;
  expected.rate = LegalRate("ATS");
  expected.currency_name = "Schilling";
  expected.info_text = "1€=13.7603 ATS";
  expected.rounding = false;
  expected.on_top = true;
  expected.euro = false;
  expected.ouverture = true;
  expected.fermeture = false;
  expected.point = true;
  expected.tva = "20";
  ExpectSame(ReadSettings(path, kComma), expected, "32-bit file");
}

TEST(ReadSettings, FloatRatesOfOldFilesGiveTheExactLegalRate) {
  // Each legal rate is rounded to float and printed in 15 digits with a comma, and it must read
  // back as the exact legal rate under either separator set.
  for (const Currency& currency : WindowCurrencies()) {
    const float old_rate = static_cast<float>(currency.rate);
    // The old version wrote the float widened to double, in 15 significant digits.
    const std::string old_text = NumberToText(static_cast<double>(old_rate), kComma);
    TestFolder folder;
    const std::string path = folder.Write("kolvane.ini", "[Parametres]\r\nTaux=" + old_text);
    EXPECT_EQ(ReadSettings(path, kComma).rate, currency.rate) << currency.code << " " << old_text;
    EXPECT_EQ(ReadSettings(path, kPoint).rate, currency.rate) << currency.code << " " << old_text;
  }
}

TEST(ReadSettings, RatesNearALegalRateButNotItGiveTheFranc) {
  // A truncated rate, one off by 1e-11, one with text after it, and the mark's 1.95583 cut to
  // 1,9558 all give the franc, so a near match is not enough.
  for (const char* text : {"6,5595", "6,55957000001", "6,55957 FrF", "1,9558"}) {
    TestFolder folder;
    const std::string path =
        folder.Write("kolvane.ini", std::string("[Parametres]\r\nTaux=") + text + "\r\n");
    EXPECT_EQ(ReadSettings(path, kComma).rate, LegalRate("FRF")) << text;
  }
}

TEST(WriteSettings, CommentsAndUnknownKeysSurvive) {
  TestFolder folder;
  const std::string path = folder.CopyFixture("hand_edited.ini");
  // The hand-edited fixture itself reads as Peseta with euro off; writing the defaults over it
  // must give hand_edited_written.ini.
  const StoredSettings read = ReadSettings(path, kComma);
  EXPECT_EQ(read.currency_name, "Peseta");
  EXPECT_FALSE(read.euro);
  WriteSettings(path, Defaults(), kComma);
  EXPECT_EQ(FileBytes(path), Fixture("hand_edited_written.ini"));
}

TEST(WriteSettings, RoundTripKeepsEveryValue) {
  StoredSettings drachma;
  drachma.rate = LegalRate("GRD");
  drachma.currency_name = "Drachme";
  drachma.info_text = "1€=340.75 GRD";
  drachma.rounding = false;
  drachma.on_top = false;
  drachma.euro = false;
  drachma.ouverture = true;
  drachma.fermeture = true;
  drachma.point = true;
  drachma.tva = "5,5";
  // odd carries an accented name and an empty VAT; long_vat is 2047 characters, the most a value
  // reads back.
  StoredSettings odd = Defaults();  // accents, and an empty VAT
  odd.rate = LegalRate("NLG");
  odd.currency_name = "Florin Néerlandais";
  odd.info_text = "1€=2.20371 NLG";
  odd.tva = "";
  StoredSettings long_vat = Defaults();  // as long as a value reads
  long_vat.tva = std::string(2047, 'x');
  StoredSettings mixed = Defaults();
  mixed.rounding = false;  // saved apart from the on-top flag
  mixed.tva = "7";

  // Each set is written over the 32-bit fixture, must read back equal, and a second write must
  // leave the bytes exactly as the first left them.
  for (const auto& [rule, values] :
       std::initializer_list<std::pair<const char*, StoredSettings>>{{"defaults", Defaults()},
                                                                     {"drachma", drachma},
                                                                     {"odd", odd},
                                                                     {"long VAT", long_vat},
                                                                     {"mixed", mixed}}) {
    TestFolder folder;
    const std::string path = folder.CopyFixture("windows_float_rate.ini");
    WriteSettings(path, values, kComma);
    ExpectSame(ReadSettings(path, kComma), values, rule);
    const std::string first = FileBytes(path);
    WriteSettings(path, values, kComma);
    EXPECT_EQ(FileBytes(path), first) << rule << ": a second write changes nothing";
  }
  // Every window currency, written into a new file, must read back with its own rate, name and
  // reminder.
  for (const Currency& currency : WindowCurrencies()) {
    TestFolder folder;
    const std::string path = folder.Path("kolvane.ini");
    StoredSettings values = Defaults();
    values.rate = currency.rate;
    values.currency_name = std::string(currency.name);
    values.info_text = InfoText(currency);
    WriteSettings(path, values, kComma);
    ExpectSame(ReadSettings(path, kComma), values, currency.code.data());
  }
}

// With rounding off and on top left on, the two flags must land in separate keys with their own
// values.
TEST(WriteSettings, RoundingAndOnTopAreSavedApart) {
  TestFolder folder;
  const std::string path = folder.Path("kolvane.ini");
  StoredSettings values = Defaults();
  values.rounding = false;
  WriteSettings(path, values, kComma);
  const std::string bytes = FileBytes(path);
  EXPECT_NE(bytes.find("ValeurArrondie=0\r\n"), std::string::npos);
  EXPECT_NE(bytes.find("PremierPlan=1\r\n"), std::string::npos);
}

}  // namespace
}  // namespace kolvane
