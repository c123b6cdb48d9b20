// LoadSettings applies a settings file to the window; SaveSettings writes what it shows.
#include <QFile>
#include <QLocale>
#include <QTest>

#include "core/currency_table.h"
#include "locale/system_separators.h"
#include "settings/settings_file.h"
#include "tests/ui/ui_fixture.h"
#include "ui/accessibility/spoken_text.h"

namespace kolvane::testing {
namespace {

// Adds nothing to WindowTest; each test below writes or leaves out the settings file before it
// builds the window.
class TForm1SettingsTest : public WindowTest {};

// Every field here differs from the no-file defaults checked below (rounding, on_top and euro off,
// the three dialog flags on, TVA 5,5), so the window can only match it by reading each field.
StoredSettings Peseta() {
  StoredSettings s;
  s.rate = 166.386L;
  s.currency_name = "Peseta";
  s.info_text = "1€=166.386 ESP";
  s.rounding = false;
  s.on_top = false;
  s.euro = false;
  s.ouverture = true;
  s.fermeture = true;
  s.point = true;
  // The VAT is kept as text with a comma, the form in which the dialog stores it.
  s.tva = "5,5";
  return s;
}

TEST_F(TForm1SettingsTest, LoadSettingsSetsTheCaptionsBoxesAndLabels) {
  // Written before Build, so the window reads it while it is being built.
  WriteSettings(SettingsFile(), Peseta(), kSeps);
  Build();
  EXPECT_EQ(Text("GroupBox2"), "Peseta");
  EXPECT_EQ(Text("Panel1"), "1€=166.386 ESP");
  EXPECT_FALSE(Box("CheckBox1").isChecked());
  EXPECT_FALSE(Box("CheckBox2").isChecked());
  // With euro off the two captions swap places: Label1 moves to 180 and GroupBox2 to 125, the
  // reverse of the default layout.
  EXPECT_EQ(Control("Label1").y(), 180);
  EXPECT_EQ(Control("GroupBox2").y(), 125);
  EXPECT_FALSE(state_.Euro);
  EXPECT_TRUE(state_.Ouverture && state_.Fermeture && state_.Point);
  EXPECT_EQ(state_.TVA, "5,5");
  // Nothing is converted at start: both fields keep the design's "0".
  EXPECT_EQ(Text("Edit1"), "0");
  EXPECT_EQ(Text("Edit2"), "0");
  // The backspace first removes the design's "0". With euro off the amount typed is in pesetas, so
  // 166,386 / 166.386 = 1, and with rounding off it shows four decimals: "1,0000".
  Type("Edit1", "\b166,386");
  EXPECT_EQ(Text("Edit2"), "1,0000");
}

TEST_F(TForm1SettingsTest, MarkupInTheFileNeverReachesTheLabels) {
  // Starts from the peseta record and keeps its rate 166.386; only the two texts become markup.
  StoredSettings marked = Peseta();
  marked.currency_name = "<b>x</b>";
  marked.info_text = "<i>1€</i>";
  WriteSettings(SettingsFile(), marked, kSeps);
  Build();
  // Both labels render as plain text, so a tag in the file can never turn into formatting.
  for (const char* name : {"GroupBox2", "Panel1"}) {
    EXPECT_EQ(Label(name).textFormat(), Qt::PlainText) << name;
  }
  // The name is of no row: the rate's row gives both texts.
  EXPECT_EQ(Text("GroupBox2"), "Peseta");
  EXPECT_EQ(Text("Panel1"), "1€=166.386 ESP");
}

TEST_F(TForm1SettingsTest, WithNoFileTheDefaultsApply) {
  Build();
  EXPECT_EQ(Text("GroupBox2"), "Franc");
  EXPECT_EQ(Text("Panel1"), "1€=6.55957 FrF");
  EXPECT_TRUE(Box("CheckBox1").isChecked());
  EXPECT_TRUE(Box("CheckBox2").isChecked());
  EXPECT_EQ(Control("Label1").y(), 125);
  EXPECT_EQ(Control("GroupBox2").y(), 180);
  EXPECT_TRUE(state_.Euro);
  EXPECT_EQ(state_.TVA, "19,6");
}

TEST_F(TForm1SettingsTest, SaveSettingsWritesWhatTheWindowShows) {
  Build();
  // Image5 picks the lira, the click on CheckBox1 turns rounding off, and SpeedButton1 switches to
  // amounts typed in the currency.
  Click("Image5");
  Box("CheckBox1").click();
  Click("SpeedButton1");
  // TVA and Point are set on the shared state directly, so the save must write the state and not
  // only what the controls show.
  state_.TVA = "7";
  state_.Point = true;
  form_->SaveSettings();
  StoredSettings saved = ReadSettings(SettingsFile(), kSeps);
  EXPECT_EQ(saved.currency_name, "Lire Italienne");
  EXPECT_EQ(saved.info_text, "1€=1936.27 ITL");
  // The saved rate is a long double, so it is compared as a double within 1e-3.
  EXPECT_NEAR(static_cast<double>(saved.rate), 1936.27, 1e-3);
  EXPECT_FALSE(saved.rounding);
  EXPECT_TRUE(saved.on_top);
  EXPECT_FALSE(saved.euro);
  EXPECT_TRUE(saved.point);
  EXPECT_FALSE(saved.ouverture);
  EXPECT_EQ(saved.tva, "7");

  // And the next start shows it again.
  SettingsState next;
  // A second window on a fresh SettingsState and the same file: whatever it shows can only have
  // come from what was saved.
  TForm1 again(next, kSeps, TForm1Files{SettingsFile(), {QString(KOLVANE_ASSETS_DIR)}});
  EXPECT_EQ(again.design().GroupBox2->text(), "Lire Italienne");
  EXPECT_FALSE(again.design().CheckBox1->isChecked());
  // Euro off was saved, so the swapped layout comes back with Label1 at 180.
  EXPECT_EQ(again.design().Label1->y(), 180);
}

// A file saved under one language and read under another: the window shows one row, and
// converts at its legal rate.
class TForm1ForeignSettingsTest : public WindowTest {
 protected:
  // One locale to save or read under: its name for the failure message, and the separators the
  // window is given.
  struct Language {
    const char* name;
    Separators seps;
  };

  // Three named locales plus the C locale; with four of each, every row below runs sixteen saver
  // and reader pairs.
  static std::vector<Language> Languages() {
    std::vector<Language> languages;
    for (const char* name : {"fr_FR", "de_DE", "en_US"})
      languages.push_back({name, SeparatorsOf(QLocale(QString::fromLatin1(name)))});
    languages.push_back({"C", SeparatorsOf(QLocale::c())});
    return languages;
  }

  // The result field's text in the machine form: no groups, "." as point.
  std::string Plain(const std::string& shown) const {
    QString text = QString::fromStdString(shown);
    // A zero thousands value means no grouping and skips the removal. Groups go before the decimal
    // becomes ".", because with a "." group and a "," decimal, "193.627,00" would otherwise lose
    // its point; done in this order it becomes "193627.00".
    if (seps_.thousands != U'\0') text.remove(QChar(static_cast<char16_t>(seps_.thousands)));
    text.replace(QChar(static_cast<char16_t>(seps_.decimal)), QLatin1Char('.'));
    return text.toStdString();
  }

  std::string Converted(const QString& amount) {
    // The amount is set in one step instead of typed key by key, and the result is read back in
    // machine form.
    Edit("Edit1").setText(amount);
    return Plain(Text("Edit2"));
  }

  std::vector<std::string> CheckedFlags() const {
    std::vector<std::string> checked;
    // Collects every checked flag, so the test can require exactly one: the row that was loaded.
    for (FlagButton* flag : form_->design().Flags)
      if (flag->isChecked()) checked.push_back(flag->objectName().toStdString());
    return checked;
  }
};

TEST_F(TForm1ForeignSettingsTest, AFileFromAnotherLanguageShowsOneRowAndItsLegalRate) {
  struct Row {
    const char* code;
    const char* from_100_euros;  // exact, rounded to 2 decimals
    const char* to_euros_of_100;
  };
  // The lira's figures follow from its rate 1936.27: 100 euros give 193627.00, and 100 lire give
  // 100 / 1936.27 = 0.0516, shown as 0.05.
  const Row rows[] = {
      {"ITL", "193627.00", "0.05"},
      {"DEM", "195.58", "51.13"},
      {"IEP", "78.76", "126.97"},
      {"LUF", "4033.99", "2.48"},  // the rate of the Belgian franc too
  };
  for (const Row& row : rows) {
    const Currency& currency = *FindCurrency(row.code);
    for (const Language& saver : Languages()) {
      for (const Language& reader : Languages()) {
        const std::string rule =
            std::string(row.code) + " saved under " + saver.name + ", read under " + reader.name;
        // Saved by the window itself.
        std::filesystem::remove(SettingsFile());
        // The file was just removed, so the window built under the saver's separators writes the
        // whole file itself.
        seps_ = saver.seps;
        Build();
        form_->ImageClick(currency.flag);
        form_->SaveSettings();

        seps_ = reader.seps;
        // A fresh state keeps the saver's values in memory from reaching the reader; only the file
        // carries them.
        state_ = SettingsState();
        Build();
        EXPECT_EQ(Text("GroupBox2"), currency.name) << rule;
        EXPECT_EQ(Text("Panel1"), InfoText(currency)) << rule;
        EXPECT_EQ(CheckedFlags(), std::vector<std::string>{"Image" + std::to_string(currency.flag)})
            << rule;
        EXPECT_EQ(Edit("Edit2").accessibleDescription().toStdString(),
                  "en " + std::string(currency.name))
            << rule;
        // Euros are typed by default, so 100 converts at the loaded row's rate.
        EXPECT_EQ(Converted(QStringLiteral("100")), row.from_100_euros) << rule;
        // What the reader says of the result names the currency shown.
        form_->show();
        // With the window shown, the announcer queues speech, and the pending text must end with
        // this currency's spoken name.
        Edit("Edit1").setText(QStringLiteral("200"));
        EXPECT_TRUE(form_->announcer().Pending().endsWith(SpokenCurrencyName(&currency, true)))
            << rule << ": " << form_->announcer().Pending().toStdString();
        // The VAT reads under the reader's separator.
        Click("SpeedButton5");
        Click("SpeedButton4");
        // Adding and then removing the VAT parses the stored TVA under the reader's separators; a
        // failure would leave an error box text here.
        EXPECT_EQ(ErrorBoxRecord::Texts(), std::vector<std::string>{}) << rule;
        // Cleared so that a failure in one pair is not reported again by every pair after it.
        ErrorBoxRecord::Texts().clear();
        form_->hide();
        // SpeedButton1 switches to amounts in the currency, so 100 now converts back to euros.
        Click("SpeedButton1");
        EXPECT_EQ(Converted(QStringLiteral("100")), row.to_euros_of_100) << rule;
      }
    }
  }
}

TEST_F(TForm1ForeignSettingsTest, AHandEditedFileShowsOneRow) {
  struct HandEdited {
    const char* rule;
    const char* file;
    const char* code;
    const char* from_100_euros;
  };
  // These cases show the precedence: a name that matches a row wins over the rate, the rate picks
  // the row when the name matches none, and the franc remains when neither reads. For the franc,
  // 100 euros give 655.957, shown as 655.96.
  const HandEdited cases[] = {
      {"a rate that does not read", "[Parametres]\r\nTaux=abc\r\n", "FRF", "655.96"},
      {"the mark's rate, the lira's name",
       "[Parametres]\r\nTaux=1,95583\r\nMonnaie=Lire Italienne\r\n", "ITL", "193627.00"},
      {"a name of no row, the lira's rate",
       "[Parametres]\r\nTaux=1936,27\r\nMonnaie=\xc9"
       "cu\r\n",
       "ITL", "193627.00"},
      {"an empty file", "", "FRF", "655.96"},
      {"a section alone", "[Parametres]\r\n", "FRF", "655.96"},
  };
  for (const HandEdited& c : cases) {
    const Currency& currency = *FindCurrency(c.code);
    // Written as raw bytes, not through WriteSettings, so the CRLF lines and bad values reach the
    // reader exactly as given.
    QFile file(QString::fromStdString(SettingsFile()));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(c.file);
    file.close();
    // A fresh state each time, so only the file decides what Build shows.
    state_ = SettingsState();
    Build();
    EXPECT_EQ(Text("GroupBox2"), currency.name) << c.rule;
    EXPECT_EQ(Text("Panel1"), InfoText(currency)) << c.rule;
    EXPECT_EQ(CheckedFlags(), std::vector<std::string>{"Image" + std::to_string(currency.flag)})
        << c.rule;
    EXPECT_EQ(Converted(QStringLiteral("100")), c.from_100_euros) << c.rule;
  }
}

}  // namespace
}  // namespace kolvane::testing
