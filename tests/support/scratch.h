// Test support: a scratch folder for a test's files, and whole files read and written at once.
#pragma once

#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string>
#include <system_error>

namespace support {

// A fresh folder of its own under the system's temporary one ("tirvo-<what>-XXXXXX"), removed
// with everything in it when the object ends. Throws std::runtime_error when none can be made.
class ScratchDir {
 public:
  explicit ScratchDir(const std::string& what = "test") {
    std::string pattern = (std::filesystem::temp_directory_path() / ("tirvo-" + what + "-XXXXXX"));
    if (!mkdtemp(pattern.data())) throw std::runtime_error("no scratch folder: " + pattern);
    path_ = pattern;
  }
  ~ScratchDir() {
    std::error_code ignored;
    if (!back_.empty()) std::filesystem::current_path(back_, ignored);
    std::filesystem::remove_all(path_, ignored);
  }
  ScratchDir(const ScratchDir&) = delete;
  ScratchDir& operator=(const ScratchDir&) = delete;

  const std::filesystem::path& path() const { return path_; }
  std::string str() const { return path_.string(); }
  std::string file(const std::string& name) const { return (path_ / name).string(); }  // inside

  // Makes this the working folder; the one before comes back when the object ends.
  void enter() {
    if (back_.empty()) back_ = std::filesystem::current_path();
    std::filesystem::current_path(path_);
  }

 private:
  std::filesystem::path path_;
  std::filesystem::path back_;  // empty until enter()
};

// The bytes of a file; "" when it cannot be read.
inline std::string readFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

// Writes `bytes` as the whole file, replacing what was there.
inline void writeFile(const std::string& path, const std::string& bytes) {
  std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

}  // namespace support
