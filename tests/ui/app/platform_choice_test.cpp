// The platform chosen before the application object is made.
#include <gtest/gtest.h>

#include <map>

#include "ui/app/platform_choice.h"

namespace kolvane::testing {
namespace {

using Environment = std::map<std::string, std::string>;

// Turns the map into the lookup ChosenPlatform takes. A name missing from the map gives nullopt,
// unlike a name present with an empty value, which the DISPLAY "" and QT_QPA_PLATFORM "" cases
// rely on.
std::optional<std::string> Choose(const Environment& env, std::vector<std::string> args = {}) {
  auto lookup = [&env](const char* name) -> std::optional<std::string> {
    auto it = env.find(name);
    if (it == env.end()) return std::nullopt;
    return it->second;
  };
  return ChosenPlatform(lookup, args);
}

// "xcb;wayland" is chosen only when three things hold: XDG_SESSION_TYPE=wayland or WAYLAND_DISPLAY
// is present, DISPLAY is non-empty, and the user chose no platform. The user chooses through a
// non-empty QT_QPA_PLATFORM or a -platform/--platform argument. Every other case gives nullopt.
TEST(ChosenPlatformTest, XInWaylandSessionsThatOfferIt) {
  // x names X first and Wayland after it. qt_decides means no platform is added and Qt chooses
  // alone.
  const std::optional<std::string> x = "xcb;wayland", qt_decides = std::nullopt;
  struct Case {
    const char* rule;
    Environment env;
    std::vector<std::string> args;
    std::optional<std::string> expected;
  } cases[] = {
      {"Wayland session with XWayland",
       {{"XDG_SESSION_TYPE", "wayland"}, {"WAYLAND_DISPLAY", "wayland-0"}, {"DISPLAY", ":0"}},
       {},
       x},
      {"a compositor's socket alone makes a Wayland session",
       {{"WAYLAND_DISPLAY", "wayland-0"}, {"DISPLAY", ":1"}},
       {},
       x},
      {"the session type alone too", {{"XDG_SESSION_TYPE", "wayland"}, {"DISPLAY", ":1"}}, {}, x},
      {"no X display", {{"XDG_SESSION_TYPE", "wayland"}, {"WAYLAND_DISPLAY", "w"}}, {}, qt_decides},
      {"an empty X display is none",
       {{"XDG_SESSION_TYPE", "wayland"}, {"DISPLAY", ""}},
       {},
       qt_decides},
      {"an X11 session", {{"XDG_SESSION_TYPE", "x11"}, {"DISPLAY", ":0"}}, {}, qt_decides},
      {"the user's platform wins",
       {{"QT_QPA_PLATFORM", "wayland"}, {"WAYLAND_DISPLAY", "w"}, {"DISPLAY", ":0"}},
       {},
       qt_decides},
      {"an empty QT_QPA_PLATFORM chooses nothing",
       {{"QT_QPA_PLATFORM", ""}, {"WAYLAND_DISPLAY", "w"}, {"DISPLAY", ":0"}},
       {},
       x},
      {"so does -platform on the command line",
       {{"WAYLAND_DISPLAY", "w"}, {"DISPLAY", ":0"}},
       {"-platform", "wayland"},
       qt_decides},
      {"or --platform",
       {{"WAYLAND_DISPLAY", "w"}, {"DISPLAY", ":0"}},
       {"--platform", "wayland"},
       qt_decides},
      {"other arguments do not count",
       {{"WAYLAND_DISPLAY", "w"}, {"DISPLAY", ":0"}},
       {"-style", "fusion"},
       x},
  };
  // The rule text names the failing case.
  for (const Case& c : cases) EXPECT_EQ(Choose(c.env, c.args), c.expected) << c.rule;
}

// PlatformArguments reads the real environment, so SetUp clears these variables to keep the host's
// session out of the tests. It saves their values first so TearDown can put them back.
class PlatformArgumentsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    for (const char* name : {"QT_QPA_PLATFORM", "XDG_SESSION_TYPE", "WAYLAND_DISPLAY", "DISPLAY"}) {
      if (const char* value = std::getenv(name)) saved_[name] = value;
      unsetenv(name);
    }
  }
  void TearDown() override {
    // The variables the tests set are removed before the saved ones are restored, so a variable
    // absent before the test is absent after it.
    for (const char* name : {"XDG_SESSION_TYPE", "WAYLAND_DISPLAY", "DISPLAY"}) unsetenv(name);
    for (const auto& [name, value] : saved_) setenv(name.c_str(), value.c_str(), 1);
  }
  std::map<std::string, std::string> saved_;
};

// With a Wayland socket and an X display, "-platform" and "xcb;wayland" are appended after the
// given arguments. argc goes from 3 to 5, and argv[5] stays null like a C main's argv.
TEST_F(PlatformArgumentsTest, AddsThePlatformAfterTheProgramsOwnArguments) {
  setenv("WAYLAND_DISPLAY", "wayland-0", 1);
  setenv("DISPLAY", ":0", 1);
  char name[] = "kolvane", style[] = "-style", fusion[] = "fusion";
  char* argv[] = {name, style, fusion, nullptr};
  PlatformArguments args(3, argv);
  ASSERT_EQ(args.argc(), 5);
  // Each char* from argv is copied into a std::string for comparison.
  std::vector<std::string> seen(args.argv(), args.argv() + args.argc());
  EXPECT_EQ(seen,
            (std::vector<std::string>{"kolvane", "-style", "fusion", "-platform", "xcb;wayland"}));
  EXPECT_EQ(args.argv()[5], nullptr);
}

// With only DISPLAY set, nothing is added, and argv[0] is the caller's own pointer.
TEST_F(PlatformArgumentsTest, LeavesThemAsTheyAreOutsideWayland) {
  setenv("DISPLAY", ":0", 1);
  char name[] = "kolvane";
  char* argv[] = {name, nullptr};
  PlatformArguments args(1, argv);
  ASSERT_EQ(args.argc(), 1);
  EXPECT_EQ(args.argv()[0], argv[0]);
  EXPECT_EQ(args.argv()[1], nullptr);
}

}  // namespace
}  // namespace kolvane::testing
