// tirvo-icon: writes the game's icon into a folder as NAME.svg and as NAME-SIZE.png for each
// size given. Usage: tirvo-icon FOLDER NAME SIZE...
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>

#include "icon.h"
#include "png.h"

int main(int argc, char** argv) {
  if (argc < 3) {
    std::fprintf(stderr, "usage: tirvo-icon FOLDER NAME SIZE...\n");
    return 2;
  }
  const std::string base = std::string(argv[1]) + "/" + argv[2];
  std::ofstream svg(base + ".svg");
  svg << icon::svg();
  if (!svg.flush()) {
    std::fprintf(stderr, "tirvo-icon: cannot write %s.svg\n", base.c_str());
    return 1;
  }
  for (int i = 3; i < argc; ++i) {
    const int size = std::atoi(argv[i]);
    const std::string path = base + "-" + std::to_string(size) + ".png";
    if (size < 1 || size > 1024 || !icon::writePng(path, size, icon::pixels(size))) {
      std::fprintf(stderr, "tirvo-icon: cannot write %s\n", path.c_str());
      return 1;
    }
  }
  return 0;
}
