// The number edit's entry hooks: what a failing handler does to the keystroke.
#include <QTest>
#include <stdexcept>

#include "tests/ui/ui_fixture.h"
#include "ui/widgets/number_edit.h"

namespace kolvane::testing {
namespace {

class NumberEditTest : public ::testing::Test {
 protected:
  // Cursor at the start, so a Delete that reaches the edit removes the 1, and a typed 5 goes
  // before what remains.
  void SetUp() override {
    edit_.setText("12");
    edit_.setCursorPosition(0);
  }

  ErrorBoxRecorder errors_;
  NumberEdit edit_;
};

TEST_F(NumberEditTest, AFailingKeyDownHandlerKeepsTheKeyFromTheEdit) {
  edit_.SetEntryHandlers([](char32_t typed) { return typed; },
                         [](int&) { throw std::runtime_error("touche refusée"); });
  // The throwing second handler stops the Delete; its message reaches the error box with a full
  // stop added.
  QTest::keyClick(&edit_, Qt::Key_Delete);
  EXPECT_EQ(edit_.text(), "12");
  EXPECT_EQ(ErrorBoxRecord::Texts(), std::vector<std::string>{"touche refusée."});
}

TEST_F(NumberEditTest, AFailingKeyPressHandlerDropsTheCharacter) {
  edit_.SetEntryHandlers([](char32_t) -> char32_t { throw std::runtime_error("caractère refusé"); },
                         [](int&) {});
  // The first handler receives each typed character; when it throws, the character is dropped and
  // the message reported.
  QTest::keyClicks(&edit_, "5");
  EXPECT_EQ(edit_.text(), "12");
  EXPECT_EQ(ErrorBoxRecord::Texts(), std::vector<std::string>{"caractère refusé."});
}

TEST_F(NumberEditTest, AKeptKeyReachesTheEdit) {
  edit_.SetEntryHandlers([](char32_t typed) { return typed; }, [](int&) {});
  QTest::keyClick(&edit_, Qt::Key_Delete);
  QTest::keyClicks(&edit_, "5");
  // Trace: Delete turns 12 into 2, then 5 is inserted at the start, giving 52.
  EXPECT_EQ(edit_.text(), "52");
  EXPECT_TRUE(ErrorBoxRecord::Texts().empty());
}

}  // namespace
}  // namespace kolvane::testing
