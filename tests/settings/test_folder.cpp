/*
 * Gives each test a private temporary folder under the system temp directory, made by mkdtemp and
 * removed with all it holds when the TestFolder is destroyed. Path joins a name onto the folder,
 * and Write and CopyFixture build on it to put bytes there. Names lists what a test left behind.
 * Fixture and FileBytes read whole files as raw bytes, fixtures from the directory
 * KOLVANE_SETTINGS_FIXTURES names.
 */
#include "tests/settings/test_folder.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace kolvane::testing {
namespace fs = std::filesystem;

TestFolder::TestFolder() {
  std::string pattern = (fs::temp_directory_path() / "kolvane-settings-XXXXXX").string();
  // mkdtemp replaces the six X's in place, which is why the pattern is a mutable string; on
  // failure it returns null and the constructor throws, so no TestFolder exists without its
  // folder.
  if (mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("mkdtemp failed");
  path_ = pattern;
}

TestFolder::~TestFolder() {
  std::error_code ignored;
  // A test may have left a folder read-only.
  for (const auto& entry : fs::recursive_directory_iterator(path_, ignored)) {
    if (entry.is_directory(ignored)) {
      fs::permissions(entry.path(), fs::perms::owner_all, fs::perm_options::add, ignored);
    }
  }
  // The top folder is handled apart, since the iterator yields only what lies inside it.
  fs::permissions(path_, fs::perms::owner_all, fs::perm_options::add, ignored);
  fs::remove_all(path_, ignored);
}

std::string TestFolder::Path(std::string_view name) const {
  return (fs::path(path_) / name).string();
}

std::string TestFolder::CopyFixture(std::string_view fixture, std::string_view name) const {
  return Write(name, Fixture(fixture));
}

std::string TestFolder::Write(std::string_view name, std::string_view bytes) const {
  const std::string path = Path(name);
  // Binary mode with the default truncation, so the file holds exactly `bytes`, with no newline
  // translation.
  std::ofstream out(path, std::ios::binary);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  // One check after the write catches both a failed open and a failed write.
  if (!out) throw std::runtime_error("cannot write " + path);
  return path;
}

std::vector<std::string> TestFolder::Names() const {
  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator(path_)) {
    names.push_back(entry.path().filename().string());
  }
  // Directory order is unspecified, so sorting makes the list comparable to a fixed vector.
  std::sort(names.begin(), names.end());
  return names;
}

std::string Fixture(std::string_view name) {
  return FileBytes((fs::path(KOLVANE_SETTINGS_FIXTURES) / name).string());
}

std::string FileBytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  // EXPECT rather than ASSERT lets the function still return a value; when the file cannot be
  // opened that value is empty.
  EXPECT_TRUE(in) << "cannot read " << path;
  std::ostringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}

}  // namespace kolvane::testing
