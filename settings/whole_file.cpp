#include "settings/whole_file.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cctype>
#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <string_view>
#include <system_error>
#include <utility>

namespace kolvane {
namespace {

[[noreturn]] void RaiseErrno(const std::string& what) {
  throw std::system_error(errno, std::generic_category(), what);
}

// The process's file mode creation mask, read without changing it where the system shows it.
mode_t CurrentUmask() {
  if (std::FILE* status = std::fopen("/proc/self/status", "re")) {
    char line[256];
    unsigned mask = 0;
    bool found = false;
    while (!found && std::fgets(line, sizeof line, status)) {
      found = std::sscanf(line, "Umask: %o", &mask) == 1;
    }
    std::fclose(status);
    if (found) return static_cast<mode_t>(mask);
  }
  const mode_t mask = umask(022);
  umask(mask);
  return mask;
}

// The name a temporary file of `target` gets: "kolvane.ini.XXXXXX.tmp", the X's made unique by
// mkstemps. Leftovers of killed saves are recognised by this pattern.
constexpr std::string_view kTemporarySuffix = ".tmp";
constexpr std::size_t kUniqueLength = 6;

std::string BaseName(const std::string& path) {
  const std::size_t slash = path.rfind('/');
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

std::string Directory(const std::string& path) {
  const std::size_t slash = path.rfind('/');
  if (slash == std::string::npos) return ".";
  return slash == 0 ? "/" : path.substr(0, slash);
}

bool IsTemporaryName(std::string_view name, std::string_view target_name) {
  const std::size_t length = target_name.size() + 1 + kUniqueLength + kTemporarySuffix.size();
  if (name.size() != length || !name.starts_with(target_name) || name[target_name.size()] != '.' ||
      !name.ends_with(kTemporarySuffix)) {
    return false;
  }
  for (char c : name.substr(target_name.size() + 1, kUniqueLength)) {
    if (!std::isalnum(static_cast<unsigned char>(c))) return false;
  }
  return true;
}

bool SameFile(const struct stat& a, const struct stat& b) {
  return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

// The temporary file holds an exclusive lock from the moment it has its name until it is
// renamed or removed, so that a save can tell a file another process is writing from the
// leftover of a killed one. Closes the descriptor and removes the file unless the
// replacement went through.
class TemporaryFile {
 public:
  explicit TemporaryFile(const std::string& target) {
    for (;;) {
      std::string name =
          target + "." + std::string(kUniqueLength, 'X') + std::string(kTemporarySuffix);
      fd_ = mkostemps(name.data(), static_cast<int>(kTemporarySuffix.size()), O_CLOEXEC);
      if (fd_ < 0) RaiseErrno(target);
      path_ = std::move(name);
      while (flock(fd_, LOCK_EX) != 0) {
        if (errno != EINTR) RaiseErrno(path_);
      }
      // Between its creation and the lock, another save may have taken the file for a
      // leftover and removed it: then this one starts again under a new name.
      struct stat by_name, by_fd;
      if (fstat(fd_, &by_fd) != 0) RaiseErrno(path_);
      if (lstat(path_.c_str(), &by_name) == 0 && SameFile(by_name, by_fd)) break;
      close(fd_);
      fd_ = -1;
      path_.clear();
    }
  }
  ~TemporaryFile() {
    if (!path_.empty()) unlink(path_.c_str());
    if (fd_ >= 0) close(fd_);
  }
  TemporaryFile(const TemporaryFile&) = delete;
  TemporaryFile& operator=(const TemporaryFile&) = delete;

  int fd() const { return fd_; }
  const std::string& path() const { return path_; }

  // The file is in place under another name: nothing to remove any more.
  void Release() { path_.clear(); }

 private:
  std::string path_;
  int fd_ = -1;
};

// Removes the temporary files of `target` that killed saves left: those whose lock nobody
// holds. One that another process is writing holds its lock and stays. Best effort: a file
// that cannot be opened or removed stays too.
void RemoveLeftovers(const std::string& target) {
  const std::string folder = Directory(target);
  const std::string target_name = BaseName(target);
  DIR* dir = opendir(folder.c_str());
  if (dir == nullptr) return;
  const int dir_fd = dirfd(dir);
  while (const dirent* entry = readdir(dir)) {
    const std::string_view name = entry->d_name;
    if (!IsTemporaryName(name, target_name)) continue;
    const int fd =
        openat(dir_fd, entry->d_name, O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0) continue;
    struct stat by_fd, by_name;
    if (fstat(fd, &by_fd) == 0 && S_ISREG(by_fd.st_mode) && flock(fd, LOCK_EX | LOCK_NB) == 0 &&
        fstatat(dir_fd, entry->d_name, &by_name, AT_SYMLINK_NOFOLLOW) == 0 &&
        SameFile(by_fd, by_name)) {
      unlinkat(dir_fd, entry->d_name, 0);
    }
    close(fd);
  }
  closedir(dir);
}

ReplaceStepHook step_hook = nullptr;

void Step(ReplaceStep step) {
  if (step_hook) step_hook(step);
}

void WriteAll(int fd, const std::string& bytes, const std::string& path) {
  std::size_t done = 0;
  while (done < bytes.size()) {
    const ssize_t written = write(fd, bytes.data() + done, bytes.size() - done);
    if (written < 0) {
      if (errno == EINTR) continue;
      RaiseErrno(path);
    }
    done += static_cast<std::size_t>(written);
  }
}

// The file that a write to `path` means: the target of a symbolic link, else `path` itself.
std::string ResolvedTarget(const std::string& path) {
  struct stat link_status;
  if (lstat(path.c_str(), &link_status) != 0 || !S_ISLNK(link_status.st_mode)) return path;
  char resolved[PATH_MAX];
  return realpath(path.c_str(), resolved) != nullptr ? std::string(resolved) : path;
}

}  // namespace

std::optional<std::string> ReadWholeFile(const std::string& path) {
  const int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) {
    if (errno == ENOENT) return std::nullopt;
    RaiseErrno(path);
  }
  std::string bytes;
  char buffer[8192];
  for (;;) {
    const ssize_t got = read(fd, buffer, sizeof buffer);
    if (got < 0) {
      if (errno == EINTR) continue;
      const int error = errno;
      close(fd);
      throw std::system_error(error, std::generic_category(), path);
    }
    if (got == 0) break;
    bytes.append(buffer, static_cast<std::size_t>(got));
  }
  close(fd);
  return bytes;
}

void ReplaceWholeFile(const std::string& path, const std::string& bytes) {
  const std::string target = ResolvedTarget(path);
  TemporaryFile temporary(target);

  struct stat old_status;
  if (stat(target.c_str(), &old_status) == 0) {
    if (fchmod(temporary.fd(), old_status.st_mode & 07777) != 0) RaiseErrno(temporary.path());
    // Only a privileged writer can keep another user's ownership: failing to is no refusal.
    [[maybe_unused]] const int owner_kept =
        fchown(temporary.fd(), old_status.st_uid, old_status.st_gid);
  } else if (errno != ENOENT) {
    RaiseErrno(target);
  } else if (fchmod(temporary.fd(), 0666 & ~CurrentUmask()) != 0) {
    // mkstemps made it 0600; a file made anew gets the mode of the umask, as any new file.
    RaiseErrno(temporary.path());
  }

  Step(ReplaceStep::kCreated);
  WriteAll(temporary.fd(), bytes, temporary.path());
  Step(ReplaceStep::kWritten);
  if (fsync(temporary.fd()) != 0) RaiseErrno(temporary.path());
  Step(ReplaceStep::kSynced);
  // Renamed while still open, so that its lock keeps other saves off it until it is in place.
  if (rename(temporary.path().c_str(), target.c_str()) != 0) RaiseErrno(target);
  temporary.Release();
  Step(ReplaceStep::kRenamed);

  // The rename itself reaches the disk with the directory. The new file is in place by now,
  // so a failure here is not worth reporting as a refused write.
  const int dir = open(Directory(target).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (dir >= 0) {
    fsync(dir);
    close(dir);
  }
  RemoveLeftovers(target);
}

ReplaceStepHook SetReplaceStepHook(ReplaceStepHook hook) { return std::exchange(step_hook, hook); }

}  // namespace kolvane
