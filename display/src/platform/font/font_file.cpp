// Face names to font files through fontconfig, with a fallback to monospace for the
// monospaced faces of other systems that are seldom installed here.
#include "platform/font/font_file.h"

#include <fontconfig/fontconfig.h>
#include <strings.h>

#include <array>
#include <cstdlib>
#include <map>
#include <string_view>
#include <tuple>

namespace display::platform {
namespace {

// Monospaced faces that applications name; without them installed, a monospaced face serves.
constexpr std::array<std::string_view, 12> kMonospaced = {
    "Consolas", "Courier New", "Courier",     "Lucida Console", "Fixedsys",        "Terminal",
    "Menlo",    "Monaco",      "Andale Mono", "Inconsolata",    "Source Code Pro", "Cascadia Mono"};

bool sameName(std::string_view a, std::string_view b) {
  return a.size() == b.size() && strncasecmp(a.data(), b.data(), a.size()) == 0;
}

bool isMonospacedName(const std::string& face) {
  for (std::string_view m : kMonospaced) {
    if (sameName(face, m)) return true;
  }
  return false;
}

// One fontconfig match. `matched` tells whether the file's family is the name asked for.
FontFile match(const std::string& family, bool mono, bool bold, bool italic, bool& matched) {
  FontFile file;
  matched = false;
  FcPattern* pattern = FcPatternCreate();
  if (!family.empty()) {
    FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(family.c_str()));
  }
  if (mono) FcPatternAddInteger(pattern, FC_SPACING, FC_MONO);
  FcPatternAddInteger(pattern, FC_WEIGHT, bold ? FC_WEIGHT_BOLD : FC_WEIGHT_REGULAR);
  FcPatternAddInteger(pattern, FC_SLANT, italic ? FC_SLANT_ITALIC : FC_SLANT_ROMAN);
  FcPatternAddBool(pattern, FC_SCALABLE, FcTrue);
  FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
  FcDefaultSubstitute(pattern);
  FcResult result = FcResultNoMatch;
  FcPattern* found = FcFontMatch(nullptr, pattern, &result);
  if (found) {
    FcChar8* path = nullptr;
    if (FcPatternGetString(found, FC_FILE, 0, &path) == FcResultMatch) {
      file.path = reinterpret_cast<const char*>(path);
    }
    int index = 0;
    if (FcPatternGetInteger(found, FC_INDEX, 0, &index) == FcResultMatch) file.index = index;
    FcChar8* name = nullptr;
    for (int i = 0; FcPatternGetString(found, FC_FAMILY, i, &name) == FcResultMatch; ++i) {
      if (sameName(reinterpret_cast<const char*>(name), family)) matched = true;
    }
    FcPatternDestroy(found);
  }
  FcPatternDestroy(pattern);
  return file;
}

}  // namespace

FontFile findFontFile(const std::string& face, bool bold, bool italic) {
  static std::map<std::tuple<std::string, bool, bool>, FontFile> known;
  const auto key = std::make_tuple(face, bold, italic);
  if (auto it = known.find(key); it != known.end()) return it->second;
  // Fontconfig is given back at program end, so its configuration is not left behind.
  [[maybe_unused]] static const bool kReady = [] {
    FcInit();
    std::atexit([] { FcFini(); });
    return true;
  }();
  bool matched = false;
  FontFile file = match(face, false, bold, italic, matched);
  if (!face.empty() && !matched && isMonospacedName(face)) {
    file = match("monospace", true, bold, italic, matched);
  }
  known.emplace(key, file);
  return file;
}

}  // namespace display::platform
