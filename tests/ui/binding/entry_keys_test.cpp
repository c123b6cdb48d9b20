// A number edit's keys forwarded to its form's handlers: what a failing handler does to the
// keystroke.
#include <QTest>
#include <functional>
#include <stdexcept>

#include "tests/ui/ui_fixture.h"
#include "ui/binding/form_glue.h"
#include "ui/widgets/number_edit.h"

namespace kolvane::testing {
namespace {

// A form's two entry handlers, as each test sets them.
struct EntryForm {
  // press receives the typed character and returns the one to keep. down receives the key code by
  // reference. Each test stores its own lambdas in both.
  std::function<char32_t(char32_t)> press;
  std::function<void(int&)> down;
  char32_t Edit1KeyPress(char32_t key) { return press(key); }
  void Edit1KeyDown(int& key) { down(key); }
};

class NumberEditTest : public ::testing::Test {
 protected:
  // The form's handlers are replaced before ForwardEntryKeys binds form_ to edit_.
  void SetEntryHandlers(std::function<char32_t(char32_t)> press, std::function<void(int&)> down) {
    form_ = {std::move(press), std::move(down)};
    ForwardEntryKeys(edit_, form_);
  }

  // Text "12" with the cursor at 0: Delete removes the '1', and a typed character lands before
  // what remains.
  void SetUp() override {
    edit_.setText("12");
    edit_.setCursorPosition(0);
  }

  ErrorBoxRecorder errors_;
  NumberEdit edit_;
  EntryForm form_;
};

// A throwing KeyDown handler stops Delete from reaching the edit, so "12" stays. The failure is
// shown once, with a period added.
TEST_F(NumberEditTest, AFailingKeyDownHandlerKeepsTheKeyFromTheEdit) {
  SetEntryHandlers([](char32_t typed) { return typed; },
                   [](int&) { throw std::runtime_error("touche refusée"); });
  QTest::keyClick(&edit_, Qt::Key_Delete);
  EXPECT_EQ(edit_.text(), "12");
  EXPECT_EQ(ErrorBoxRecord::Texts(), std::vector<std::string>{"touche refusée."});
}

// A throwing KeyPress handler drops the '5', so "12" is unchanged.
TEST_F(NumberEditTest, AFailingKeyPressHandlerDropsTheCharacter) {
  SetEntryHandlers([](char32_t) -> char32_t { throw std::runtime_error("caractère refusé"); },
                   [](int&) {});
  QTest::keyClicks(&edit_, "5");
  EXPECT_EQ(edit_.text(), "12");
  EXPECT_EQ(ErrorBoxRecord::Texts(), std::vector<std::string>{"caractère refusé."});
}

// Delete at 0 turns "12" into "2", then '5' is typed at 0, giving "52".
TEST_F(NumberEditTest, AKeptKeyReachesTheEdit) {
  SetEntryHandlers([](char32_t typed) { return typed; }, [](int&) {});
  QTest::keyClick(&edit_, Qt::Key_Delete);
  QTest::keyClicks(&edit_, "5");
  EXPECT_EQ(edit_.text(), "52");
  EXPECT_TRUE(ErrorBoxRecord::Texts().empty());
}

}  // namespace
}  // namespace kolvane::testing
