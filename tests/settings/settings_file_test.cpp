#include "settings/settings_file.h"

#include <gtest/gtest.h>

#include "core/currency_table.h"
#include "tests/settings/test_folder.h"

namespace kolvane {
namespace {

using testing::FileBytes;
using testing::Fixture;
using testing::TestFolder;

const Separators kComma{U',', U'\u202f'};
const Separators kPoint{U'.', U','};

Extended LegalRate(std::string_view code) { return FindCurrency(code)->rate; }

void ExpectSame(const StoredSettings& actual, const StoredSettings& expected, const char* rule) {
  for (const SettingRow& row : kSettings)
    EXPECT_EQ(StoredValue(actual, row), StoredValue(expected, row)) << rule << ", " << row.key;
}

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
  EXPECT_EQ(ReadSettings(path, kComma).rate, 6.55957L);
  // The VAT default is formed with the separator in force.
  EXPECT_EQ(ReadSettings(path, Separators{U'~', U'?'}).tva, "19~6");
  EXPECT_TRUE(folder.Names().empty()) << "a read must not make the file";
}

TEST(ReadSettings, EmptyFileOrAFolderInItsPlaceGivesTheDefaults) {
  TestFolder folder;
  ExpectSame(ReadSettings(folder.Write("empty.ini", ""), kComma), Defaults(), "empty file");
  ExpectSame(ReadSettings(folder.path(), kComma), Defaults(), "a folder");
}

TEST(WriteSettings, DefaultsGiveTheKnownFile) {
  TestFolder folder;
  const std::string path = folder.Path("kolvane.ini");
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
  const BooleanCase cases[] = {
      {"Euro", "yes", true},       {"Euro", "2", true},         {"Euro", "0x0", false},
      {"Euro", "0", false},        {"Euro", "", true},          {"Euro", "-1", true},
      {"Euro", "0X0", false},      {"Euro", "$0", false},       {"Euro", " 0", false},
      {"Ouverture", "yes", false}, {"Ouverture", "0x10", true}, {"Point", "1", true},
      {"Fermeture", "7", true},    {"Fermeture", "1.5", false},
  };
  for (const auto& c : cases) {
    TestFolder folder;
    const std::string path = folder.Write(
        "kolvane.ini", std::string("[Param\xe8tres]\r\n") + c.key + "=" + c.text + "\r\n");
    const StoredSettings values = ReadSettings(path, kComma);
    const bool read = std::get<bool>(StoredValue(values, SettingOf(c.key)));
    EXPECT_EQ(read, c.expected) << c.key << "=" << c.text;
  }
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

TEST(ReadSettings, RateThatDoesNotParseGivesTheFrancWhileTheTextsAreRead) {
  TestFolder folder;
  const std::string path = folder.CopyFixture("foreign_rate.ini");
  const StoredSettings under_comma = ReadSettings(path, kComma);
  EXPECT_EQ(under_comma.rate, LegalRate("FRF"));
  EXPECT_EQ(under_comma.currency_name, "Escudo");
  EXPECT_EQ(under_comma.info_text, "1€=200.482 PTE");
  EXPECT_EQ(ReadSettings(path, kPoint).rate, LegalRate("PTE"));
}

TEST(ReadSettings, FileOfThe32BitVersionReads) {
  TestFolder folder;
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
  for (const Currency& currency : WindowCurrencies()) {
    const float old_rate = static_cast<float>(currency.rate);
    // The old version wrote the float widened to double, in 15 significant digits.
    const std::string old_text = NumberToText(static_cast<double>(old_rate), kComma);
    TestFolder folder;
    const std::string path = folder.Write("kolvane.ini", "[Parametres]\r\nTaux=" + old_text);
    EXPECT_EQ(ReadSettings(path, kComma).rate, currency.rate) << currency.code << " " << old_text;
  }
}

TEST(ReadSettings, OtherRatesAreTakenAsTheyAre) {
  struct RateCase {
    const char* text;
    Extended expected;
  };
  const RateCase cases[] = {
      {"2,5", 2.5L},
      {"6,5595", ParseNumber("6,5595", kComma)},
      {"6,55957000001", LegalRate("FRF")},  // narrows to the franc's float
      {"1E100", 1e100L},                    // beyond the float's range
      {"1E5000", LegalRate("FRF")},         // beyond the extended range: does not parse
      {"6,55957 FrF", LegalRate("FRF")},
  };
  for (const auto& c : cases) {
    TestFolder folder;
    const std::string path =
        folder.Write("kolvane.ini", std::string("[Parametres]\r\nTaux=") + c.text + "\r\n");
    EXPECT_EQ(ReadSettings(path, kComma).rate, c.expected) << c.text;
  }
}

TEST(WriteSettings, CommentsAndUnknownKeysSurvive) {
  TestFolder folder;
  const std::string path = folder.CopyFixture("hand_edited.ini");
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
  drachma.info_text = "1€=340.750 GRD";
  drachma.rounding = false;
  drachma.on_top = false;
  drachma.euro = false;
  drachma.ouverture = true;
  drachma.fermeture = true;
  drachma.point = true;
  drachma.tva = "5,5";
  StoredSettings odd = Defaults();
  odd.rate = 2.5L;
  odd.currency_name = "Écu — « ancien »";
  odd.info_text = std::string(2047, 'x');
  odd.tva = "";
  StoredSettings mixed = Defaults();
  mixed.rounding = false;  // saved apart from the on-top flag
  mixed.tva = "7";

  for (const auto& [rule, values] : std::initializer_list<std::pair<const char*, StoredSettings>>{
           {"defaults", Defaults()}, {"drachma", drachma}, {"odd", odd}, {"mixed", mixed}}) {
    TestFolder folder;
    const std::string path = folder.CopyFixture("windows_float_rate.ini");
    WriteSettings(path, values, kComma);
    ExpectSame(ReadSettings(path, kComma), values, rule);
    const std::string first = FileBytes(path);
    WriteSettings(path, values, kComma);
    EXPECT_EQ(FileBytes(path), first) << rule << ": a second write changes nothing";
  }
  for (const Currency& currency : WindowCurrencies()) {
    TestFolder folder;
    const std::string path = folder.Path("kolvane.ini");
    StoredSettings values = Defaults();
    values.rate = currency.rate;
    values.currency_name = std::string(currency.name);
    values.info_text = std::string(currency.info);
    WriteSettings(path, values, kComma);
    ExpectSame(ReadSettings(path, kComma), values, currency.code.data());
  }
}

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
