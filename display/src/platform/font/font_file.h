// Face names to installed font files, through fontconfig.
#pragma once

#include <string>

namespace display::platform {

struct FontFile {
  std::string path;  // empty when no font is installed at all
  int index = 0;     // face index within the file
};

// The installed file that best serves the face name: the face itself when installed, a
// monospaced face for the well-known monospaced names, else the system's fallback for the name.
// An empty name gives the default face. Answers are remembered per request.
FontFile findFontFile(const std::string& face, bool bold, bool italic);

}  // namespace display::platform
