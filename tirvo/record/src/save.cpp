#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <string_view>

#include "display/conversions.h"
#include "tirvo/record/record.h"

namespace tirvo::record {

using display::I2S;
using rules::Title;

std::string WRITEREC(const rules::Game& game) {
  std::string text = I2S(game.BDSZ) + "\r\n";
  text += I2S(game.STEPEND) + " " + I2S(game.STEP) + "\r\n";
  for (int32_t K = 1; K <= game.STEPEND; ++K)
    text += I2S(game.STEPX[K]) + " " + I2S(game.STEPY[K]) + "\r\n";
  return text;
}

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

}  // namespace

bool writeBeside(const std::string& file, const std::string& text) {
  // A failure half way must not cost the previous file: write the whole text beside it, make it
  // durable, and only then rename it into place.
  const std::string next = file + ".new";
  const int fd = openFile(next, O_WRONLY | O_CREAT | O_TRUNC, 0666);
  if (fd < 0) return false;  // nothing was made
  bool ok = writeAll(fd, text) && syncFd(fd);
  ok = ::close(fd) == 0 && ok;
  ok = ok && std::rename(next.c_str(), file.c_str()) == 0;
  if (!ok) {
    ::unlink(next.c_str());  // only what this write created
    return false;
  }
  return syncDirectoryOf(file);
}

void Record::SAVE(const rules::Game& game) const {
  const bool ok = writeBeside(FSAV, WRITEREC(game));
  game.out->fixedTitle(ok ? Title::Save : Title::SaveFailed);
}

}  // namespace tirvo::record
