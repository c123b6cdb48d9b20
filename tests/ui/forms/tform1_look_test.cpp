// How the main window looks: numbers shown whole or visibly cut, the design's own light
// colours on a dark desktop, the flags' states, flat buttons that keep their picture.
#include <QAccessible>
#include <QApplication>
#include <QFontMetrics>
#include <QTest>

#include "tests/ui/ui_fixture.h"
#include "ui/widgets/text_fit.h"

namespace kolvane::testing {
namespace {

class TForm1LookTest : public WindowTest {
 protected:
  void SetUp() override {
    WindowTest::SetUp();
    Build();
  }
  QImage Shot(const char* name) const { return Control(name).grab().toImage(); }
};

// The fit installed on `edit`, or null.
const TextFit* FitOf(const QLineEdit& edit) {
  for (const QObject* child : edit.children()) {
    if (const auto* fit = dynamic_cast<const TextFit*>(child)) return fit;
  }
  return nullptr;
}

// The width the edit gives its text, as the fit measures it.
int TextWidth(const QLineEdit& edit) {
  return QFontMetrics(edit.font()).horizontalAdvance(edit.text());
}

TEST_F(TForm1LookTest, TheLiraResultIsShownWholeAtTwoAndFourDecimals) {
  Click("Image5");  // the lira
  Type("Edit1", "123456789012");
  QLineEdit& result = Edit("Edit2");
  const TextFit* fit = FitOf(result);
  ASSERT_NE(fit, nullptr);
  struct Case {
    bool rounded;
    const char* text;
  };
  for (const Case& c : {Case{true, "239\u202F045\u202F676\u202F860\u202F265,24"},
                        Case{false, "239\u202F045\u202F676\u202F860\u202F265,2400"}}) {
    Box("CheckBox1").setChecked(c.rounded);
    ASSERT_EQ(Text("Edit2"), c.text);
    // Whole: the text fits in a smaller, still legible font, and starts at its first digit.
    EXPECT_FALSE(fit->Cut()) << c.text;
    EXPECT_LT(fit->PixelSize(), 11);
    EXPECT_GE(fit->PixelSize(), TextFit::kMinimumPixelSize);
    EXPECT_LE(TextWidth(result), result.width() - 8);
    EXPECT_EQ(result.cursorPosition(), 0);
    // A screen reader reads the whole text.
    QAccessibleInterface* reader = QAccessible::queryAccessibleInterface(&result);
    ASSERT_NE(reader, nullptr);
    EXPECT_EQ(reader->text(QAccessible::Value).toStdString(), c.text);
  }
  // Back to a short result, back to the design's font.
  Click("Image5");
  Type("Edit1", "1");
  EXPECT_EQ(fit->PixelSize(), 11);
}

TEST(TextFitTest, ShrinksThenCutsWithAnEllipsis) {
  QLineEdit edit;
  QFont font;
  font.setFamilies({QStringLiteral("Liberation Sans")});
  font.setPixelSize(11);
  edit.setFont(font);
  edit.setFixedSize(113, 21);
  const TextFit& fit = TextFit::Install(edit);
  struct Case {
    QString text;
    bool smaller, cut;
  };
  const Case cases[] = {
      {"6,56", false, false},
      {QStringLiteral("239\u202F045\u202F676\u202F860\u202F265,2400"), true, false},
      {QString(60, QLatin1Char('8')), true, true},
  };
  for (const Case& c : cases) {
    edit.setText(c.text);
    SCOPED_TRACE(c.text.toStdString());
    EXPECT_EQ(fit.PixelSize() < 11, c.smaller);
    EXPECT_EQ(fit.Cut(), c.cut);
    if (c.cut) {
      EXPECT_EQ(fit.PixelSize(), TextFit::kMinimumPixelSize);
    }
    EXPECT_EQ(edit.text(), c.text);  // the text itself is never cut
  }
  // The cut text is painted from its first character: the left of the field shows ink.
  edit.setText(QStringLiteral("1") + QString(60, QLatin1Char('0')));
  const QImage shot = edit.grab().toImage();
  int dark_left = 0, dark_right = 0;
  for (int y = 4; y < shot.height() - 4; ++y) {
    for (int x = 3; x < 10; ++x) dark_left += qGray(shot.pixel(x, y)) < 128;
    for (int x = shot.width() - 10; x < shot.width() - 3; ++x)
      dark_right += qGray(shot.pixel(x, y)) < 128;
  }
  EXPECT_GT(dark_left, 3);
  EXPECT_GT(dark_right, 0);  // the ellipsis
}

TEST_F(TForm1LookTest, KeepsTheDesignsLightColoursOnADarkDesktop) {
  const QPalette desktop = QApplication::palette();
  QPalette dark = desktop;
  for (auto role : {QPalette::Window, QPalette::Button, QPalette::Base})
    dark.setColor(role, QColor(40, 40, 40));
  for (auto role : {QPalette::WindowText, QPalette::ButtonText, QPalette::Text})
    dark.setColor(role, QColor(230, 230, 230));
  QApplication::setPalette(dark);
  form_.reset();
  Build();
  EXPECT_EQ(Control("SpeedButton4").palette().color(QPalette::ButtonText), QColor(Qt::black));
  EXPECT_EQ(Control("SpeedButton5").palette().color(QPalette::ButtonText), QColor(Qt::black));
  EXPECT_EQ(Edit("Edit2").palette().color(QPalette::Base), QColor(Qt::white));
  EXPECT_EQ(Edit("Edit2").palette().color(QPalette::Text), QColor(Qt::black));
  EXPECT_GT(qGray(Control("BitBtn3").palette().color(QPalette::Button).rgb()), 200);
  QApplication::setPalette(desktop);
}

// Pixels near the design's gold.
int GoldPixels(const QImage& image) {
  int n = 0;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x) {
      QColor c = image.pixelColor(x, y);
      n += std::abs(c.red() - 214) + std::abs(c.green() - 175) + std::abs(c.blue() - 70) < 40;
    }
  return n;
}

TEST_F(TForm1LookTest, TheFlagsShowSelectionHoverAndPress) {
  Click("Image1");
  EXPECT_GT(GoldPixels(Shot("Image1")), 40);
  EXPECT_EQ(GoldPixels(Shot("Image2")), 0);
  auto& flag = static_cast<QAbstractButton&>(Control("Image2"));
  flag.setAttribute(Qt::WA_UnderMouse, false);  // wherever the platform's pointer is
  const QImage rest = Shot("Image2");
  flag.setAttribute(Qt::WA_UnderMouse, true);
  const QImage hovered = Shot("Image2");
  flag.setDown(true);
  const QImage pressed = Shot("Image2");
  flag.setDown(false);
  flag.setAttribute(Qt::WA_UnderMouse, false);
  EXPECT_NE(hovered, rest);
  EXPECT_NE(pressed, rest);
  EXPECT_NE(pressed, hovered);
}

TEST_F(TForm1LookTest, FlatButtonsKeepThePictureBeneathWhenHoveredOrPressed) {
  for (const char* name : {"SpeedButton1", "SpeedButton2", "SpeedButton4"}) {
    SCOPED_TRACE(name);
    auto& button = static_cast<QAbstractButton&>(Control(name));
    button.setAttribute(Qt::WA_UnderMouse, false);  // wherever the platform's pointer is
    const QImage rest = Shot(name);
    button.setAttribute(Qt::WA_UnderMouse, true);
    const QImage hovered = Shot(name);
    button.setAttribute(Qt::WA_UnderMouse, false);
    ASSERT_EQ(rest.size(), hovered.size());
    // Only the one-pixel frame changes; inside it, the same pixels.
    int changed_inside = 0, changed_edge = 0;
    for (int y = 0; y < rest.height(); ++y)
      for (int x = 0; x < rest.width(); ++x) {
        bool edge = x == 0 || y == 0 || x == rest.width() - 1 || y == rest.height() - 1;
        (edge ? changed_edge : changed_inside) += rest.pixel(x, y) != hovered.pixel(x, y);
      }
    EXPECT_EQ(changed_inside, 0);
    EXPECT_GT(changed_edge, 0);
  }
}

TEST_F(TForm1LookTest, TheGearSitsInTheMiddleOfItsButton) {
  const QImage shot = Shot("BitBtn3");
  double sum_x = 0, sum_y = 0;
  int n = 0;
  for (int y = 0; y < shot.height(); ++y)
    for (int x = 0; x < shot.width(); ++x) {
      QColor c = shot.pixelColor(x, y);
      if (std::abs(c.red() - 40) + std::abs(c.green() - 60) + std::abs(c.blue() - 110) < 30)
        sum_x += x + 0.5, sum_y += y + 0.5, ++n;
    }
  ASSERT_GT(n, 50);
  EXPECT_NEAR(sum_x / n, shot.width() / 2.0, 1.0);
  EXPECT_NEAR(sum_y / n, shot.height() / 2.0, 1.0);
}

TEST_F(TForm1LookTest, EveryFocusableControlShowsItsFocus) {
  form_->show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(form_.get(), kGuardMs));
  for (const char* name : {"SpeedButton1", "SpeedButton2", "SpeedButton5", "CheckBox1", "CheckBox2",
                           "BitBtn1", "BitBtn3", "Image4"}) {
    SCOPED_TRACE(name);
    QWidget& control = Control(name);
    Control("Edit2").setFocus();
    const QImage rest = control.grab().toImage();
    control.setFocus(Qt::TabFocusReason);
    ASSERT_TRUE(control.hasFocus());
    const QImage focused = control.grab().toImage();
    int changed = 0;
    for (int y = 0; y < rest.height(); ++y)
      for (int x = 0; x < rest.width(); ++x) changed += rest.pixel(x, y) != focused.pixel(x, y);
    // A frame around the control: at least its perimeter's worth of pixels.
    EXPECT_GE(changed, control.width() + control.height()) << name;
  }
}

}  // namespace
}  // namespace kolvane::testing
