#include "tirvo/shell/data_file.h"

#include <filesystem>
#include <system_error>

namespace tirvo::shell {

namespace fs = std::filesystem;

namespace {

bool isFile(const fs::path& path) {
  std::error_code ignored;
  return fs::is_regular_file(path, ignored);
}

}  // namespace

std::string dataFile(const std::string& name, const std::string& relative,
                     const std::string& absolute) {
  if (name.empty() || name.find('/') != std::string::npos || isFile(name)) return name;
  // The folder beside the program first: a game installed under any prefix, or moved after its
  // installation, still finds its own data.
  if (!relative.empty()) {
    std::error_code error;
    const fs::path program = fs::read_symlink("/proc/self/exe", error);
    if (!error) {
      const fs::path beside = program.parent_path() / relative / name;
      if (isFile(beside)) return beside.lexically_normal().string();
    }
  }
  if (!absolute.empty() && isFile(fs::path(absolute) / name)) {
    return (fs::path(absolute) / name).string();
  }
  return name;
}

std::string dataFile(const std::string& name) {
  return dataFile(name, TIRVO_DATA_FROM_PROGRAM, TIRVO_DATA_DIR);
}

}  // namespace tirvo::shell
