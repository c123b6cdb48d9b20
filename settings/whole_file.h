// Reading a file whole, and replacing it whole or not at all.
#pragma once

#include <optional>
#include <string>

namespace kolvane {

// The file's bytes; nullopt when it does not exist. Raises std::system_error when it exists
// but cannot be read (a directory, no right to read it, an I/O error).
std::optional<std::string> ReadWholeFile(const std::string& path);

// Puts `bytes` in place of the file at `path` so that, whatever happens, the file is either
// the old one or the new one, whole: the bytes go to a new file beside it, synced to disk,
// which is then renamed over it. The new file keeps the old one's permissions (a file made
// anew gets those of the umask); where `path` is a symbolic link, its target is replaced.
// Raises std::system_error when the system refuses any step; the old file is then untouched
// and nothing is left behind.
void ReplaceWholeFile(const std::string& path, const std::string& bytes);

}  // namespace kolvane
