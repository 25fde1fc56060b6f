#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <optional>
#include <string_view>

#include "tirvo/record/game_file.h"

namespace tirvo::record {

namespace {

// Writes all of `text`, going on after short writes and interrupted calls.
bool writeAll(int fd, std::string_view text) {
  while (!text.empty()) {
    const ssize_t n = ::write(fd, text.data(), text.size());
    if (n > 0)
      text.remove_prefix(static_cast<size_t>(n));
    else if (n == 0 || errno != EINTR)
      return false;
  }
  return true;
}

bool syncFd(int fd) {
  while (::fsync(fd) != 0)
    if (errno != EINTR) return false;
  return true;
}

int openFile(const std::string& name, int flags, mode_t mode = 0) {
  int fd;
  do fd = ::open(name.c_str(), flags | O_CLOEXEC, mode);
  while (fd < 0 && errno == EINTR);
  return fd;
}

// Makes the directory entries of `file`'s directory durable, such as a rename into it; a file
// system that cannot sync a directory (EINVAL) counts as done.
bool syncDirectoryOf(const std::string& file) {
  const std::filesystem::path folder = std::filesystem::path(file).parent_path();
  const int fd = openFile(folder.empty() ? "." : folder.string(), O_RDONLY | O_DIRECTORY);
  if (fd < 0) return false;
  const bool ok = syncFd(fd) || errno == EINVAL;
  ::close(fd);
  return ok;
}

// The file a write to `file` reaches: symbolic links followed to the last one's target, which
// need not exist yet. Nothing for a link that cannot be read or a loop of links.
std::optional<std::string> linkTarget(std::string file) {
  for (int hops = 0; hops < 40; ++hops) {
    struct stat st {};
    if (::lstat(file.c_str(), &st) != 0 || !S_ISLNK(st.st_mode)) return file;
    std::error_code error;
    std::filesystem::path next = std::filesystem::read_symlink(file, error);
    if (error) return std::nullopt;
    if (next.is_relative()) next = std::filesystem::path(file).parent_path() / next;
    file = next.string();
  }
  return std::nullopt;
}

// The new file takes the permission bits of the one it replaces, and its owner and group where
// the system lets this user give them (root saving another user's file).
bool keepAttributes(int fd, const struct stat& old) {
  if (old.st_uid != ::geteuid() || old.st_gid != ::getegid()) {
    const int given = ::fchown(fd, old.st_uid, old.st_gid);
    static_cast<void>(given);  // refused to all but root: then the new file is this user's
  }
  return ::fchmod(fd, old.st_mode & 0777) == 0;
}

}  // namespace

bool writeBeside(const std::string& file, const std::string& text) {
  const std::optional<std::string> target = linkTarget(file);
  if (!target) return false;
  // Replace only what a plain open for writing would write into: a regular file this user may
  // write, or nothing yet.
  struct stat old {};
  const bool exists = ::stat(target->c_str(), &old) == 0;
  if (!exists && errno != ENOENT) return false;
  if (exists && (!S_ISREG(old.st_mode) || ::access(target->c_str(), W_OK) != 0)) return false;

  // A failure half way must not cost the previous file: write the whole text beside it, make it
  // durable, and only then rename it into place.
  const std::string next = *target + ".new";
  if (::unlink(next.c_str()) != 0 && errno != ENOENT) return false;  // a stale one: not followed
  const int fd = openFile(next, O_WRONLY | O_CREAT | O_EXCL, 0666);
  if (fd < 0) return false;  // nothing was made
  bool ok = !exists || keepAttributes(fd, old);
  ok = ok && writeAll(fd, text) && syncFd(fd);
  ok = ::close(fd) == 0 && ok;
  ok = ok && std::rename(next.c_str(), target->c_str()) == 0;
  if (!ok) {
    ::unlink(next.c_str());  // only what this write created
    return false;
  }
  return syncDirectoryOf(*target);
}

}  // namespace tirvo::record
