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
// and nothing is left behind. Once the file is in place, the temporary files of earlier saves
// of it that were killed before their end are removed (not one another process is writing).
void ReplaceWholeFile(const std::string& path, const std::string& bytes);

// The steps of ReplaceWholeFile, for tests that stop or kill a save between two of them.
enum class ReplaceStep { kCreated, kWritten, kSynced, kRenamed };
using ReplaceStepHook = void (*)(ReplaceStep);
// Calls `hook` after each step (nullptr, the default, calls nothing); returns the previous one.
ReplaceStepHook SetReplaceStepHook(ReplaceStepHook hook);

}  // namespace kolvane
