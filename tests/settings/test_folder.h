// A temporary folder per test, so that no test touches a real settings file.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace kolvane::testing {

class TestFolder {
 public:
  TestFolder();
  ~TestFolder();
  TestFolder(const TestFolder&) = delete;
  TestFolder& operator=(const TestFolder&) = delete;

  const std::string& path() const { return path_; }
  // `name` inside the folder.
  std::string Path(std::string_view name) const;
  // Copies fixtures/<fixture> into the folder as `name`; returns its path.
  std::string CopyFixture(std::string_view fixture, std::string_view name = "kolvane.ini") const;
  // Writes `bytes` into the folder as `name`; returns its path.
  std::string Write(std::string_view name, std::string_view bytes) const;
  // The names in the folder, sorted.
  std::vector<std::string> Names() const;

 private:
  std::string path_;
};

// The bytes of fixtures/<name>.
std::string Fixture(std::string_view name);
// The bytes of the file at `path`; fails the test when it cannot be read.
std::string FileBytes(const std::string& path);

}  // namespace kolvane::testing
