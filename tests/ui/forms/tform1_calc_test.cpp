// The main window's calculator edit and clock, and the two buttons that copy to and from
// the calculator edit.
#include <QPushButton>
#include <QTest>

#include "tests/ui/ui_fixture.h"

namespace kolvane::testing {
namespace {

// Each test starts from a built window with Image1 clicked, so every amount converts at the franc
// rate with rounding on. For example, 12 × 6.55957 = 78.71484, shown as 78,71.
class TForm1CalcTest : public WindowTest {
 protected:
  void SetUp() override {
    WindowTest::SetUp();
    Build();
    Click("Image1");  // the franc, euros typed, rounding on
  }

  // Looks the control up by name and casts the reference, so a control that is not a CalcEdit
  // throws std::bad_cast instead of giving null.
  CalcEdit& Calc() const { return dynamic_cast<CalcEdit&>(Control("RxCalcEdit")); }

  // Types `keys` into the pop-up calculator and accepts.
  void Calculate(const char* keys) const {
    // Opens the pop-up through its button. A failed ASSERT_TRUE returns only from this helper, so
    // the calling test goes on to its own checks.
    QTest::mouseClick(&Calc().Button(), Qt::LeftButton);
    ASSERT_TRUE(Calc().Popup().isVisible());
    QTest::keyClicks(&Calc().Popup(), keys);
    QTest::keyClick(&Calc().Popup(), Qt::Key_Return);
  }
};

TEST_F(TForm1CalcTest, TheControlsAreInTheirPlaces) {
  EXPECT_EQ(Calc().geometry(), QRect(112, 24, 121, 21));
  EXPECT_EQ(Calc().minimumHeight(), 21);
  EXPECT_EQ(Calc().maximumHeight(), 21);
  EXPECT_EQ(Control("Edit2").nextInFocusChain(), &Calc());
  auto& clock = dynamic_cast<ClockDisplay&>(Control("RxClock1"));
  EXPECT_EQ(clock.geometry(), QRect(39, 208, 57, 17));
  EXPECT_EQ(clock.frameShape(), QFrame::Box);
  EXPECT_EQ(clock.frameShadow(), QFrame::Plain);
  EXPECT_EQ(clock.lineWidth(), 1);
  EXPECT_EQ(clock.palette().color(QPalette::Window), QColor(0, 255, 0));
  EXPECT_EQ(clock.text().size(), 8);
}

// 5-5 gives zero, which the calculator edit shows as empty text. SpeedButton2 then copies that
// empty text into the amount, and the result reads 0.
TEST_F(TForm1CalcTest, AZeroFromTheCalculatorEmptiesTheAmount) {
  Type("Edit1", "12");
  ASSERT_EQ(Text("Edit2"), "78,71");
  Calculate("5-5");
  EXPECT_EQ(Text("RxCalcEdit"), "");
  Click("SpeedButton2");
  EXPECT_EQ(Text("Edit1"), "");
  EXPECT_EQ(Text("Edit2"), "0");
}

// 40+60 gives 100, and 100 × 6.55957 = 655.957, rounded to two decimals as 655,96.
TEST_F(TForm1CalcTest, AValueFromTheCalculatorIsConverted) {
  Calculate("40+60");
  EXPECT_EQ(Text("RxCalcEdit"), "100");
  Click("SpeedButton2");
  EXPECT_EQ(Text("Edit1"), "100");
  EXPECT_EQ(Text("Edit2"), "655,96");
}

// Edit2 groups thousands with a narrow no-break space (U+202F). SpeedButton3 stores the value
// without it, yet the calculator edit paints it grouped. Going back, 6559.57 × 6.55957 ≈ 43
// 027,96.
TEST_F(TForm1CalcTest, AGroupedResultCopiesIntoTheCalculatorEdit) {
  Type("Edit1", "1000");
  ASSERT_EQ(Text("Edit2"), "6\u202F559,57");
  Click("SpeedButton3");
  EXPECT_EQ(Text("RxCalcEdit"), "6559,57");
  EXPECT_EQ(Calc().Value(), 6559.57L);
  EXPECT_EQ(Calc().PaintedText().toStdString(), "6\u202F559,57");
  // And back: the amount takes the calculator edit's ungrouped text.
  Click("SpeedButton2");
  EXPECT_EQ(Text("Edit1"), "6559,57");
  EXPECT_EQ(Text("Edit2"), "43\u202F027,96");
  EXPECT_TRUE(ErrorBoxRecord::Texts().empty());
}

// Edit2 is given text that does not parse. SpeedButton3 reports it through the error box and
// leaves the calculator edit at its earlier 8.
TEST_F(TForm1CalcTest, AResultThatIsNoNumberReachesTheErrorBox) {
  Calculate("8");
  Edit("Edit2").setText("abc");
  Click("SpeedButton3");
  EXPECT_EQ(ErrorBoxRecord::Texts(),
            std::vector<std::string>{"'abc' n'est pas une valeur en virgule flottante correcte."});
  EXPECT_EQ(Text("RxCalcEdit"), "8");
}

}  // namespace
}  // namespace kolvane::testing
