#include "settings/whole_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <random>
#include <system_error>

namespace kolvane {
namespace {

[[noreturn]] void RaiseErrno(const std::string& what) {
  throw std::system_error(errno, std::generic_category(), what);
}

// Closes the descriptor and removes the temporary file unless the replacement went through.
class TemporaryFile {
 public:
  explicit TemporaryFile(const std::string& target) {
    std::random_device random;
    for (int attempt = 0; attempt < 100; ++attempt) {
      path_ = target + "." + std::to_string(random() % 1000000) + ".tmp";
      // Mode 0666 lets the umask decide for a file made anew, as any new file.
      fd_ = open(path_.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
      if (fd_ >= 0 || errno != EEXIST) break;
    }
    if (fd_ < 0) RaiseErrno(path_);
  }
  ~TemporaryFile() {
    if (fd_ >= 0) close(fd_);
    if (!path_.empty()) unlink(path_.c_str());
  }
  TemporaryFile(const TemporaryFile&) = delete;
  TemporaryFile& operator=(const TemporaryFile&) = delete;

  int fd() const { return fd_; }
  const std::string& path() const { return path_; }

  void Close() {
    const int fd = fd_;
    fd_ = -1;
    if (close(fd) != 0) RaiseErrno(path_);
  }
  // The file is in place under another name: nothing to remove any more.
  void Release() { path_.clear(); }

 private:
  std::string path_;
  int fd_ = -1;
};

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

std::string Directory(const std::string& path) {
  const std::size_t slash = path.rfind('/');
  if (slash == std::string::npos) return ".";
  return slash == 0 ? "/" : path.substr(0, slash);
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
  }

  WriteAll(temporary.fd(), bytes, temporary.path());
  if (fsync(temporary.fd()) != 0) RaiseErrno(temporary.path());
  temporary.Close();
  if (rename(temporary.path().c_str(), target.c_str()) != 0) RaiseErrno(target);
  temporary.Release();

  // The rename itself reaches the disk with the directory. The new file is in place by now,
  // so a failure here is not worth reporting as a refused write.
  const int dir = open(Directory(target).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (dir >= 0) {
    fsync(dir);
    close(dir);
  }
}

}  // namespace kolvane
