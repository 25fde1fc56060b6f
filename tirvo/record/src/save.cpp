#include <cstdio>
#include <fstream>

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

bool writeBeside(const std::string& file, const std::string& text) {
  // A failure half way must not cost the previous file: write beside it, then replace it.
  const std::string next = file + ".new";
  std::ofstream out(next, std::ios::binary | std::ios::trunc);
  bool ok = out.is_open();
  if (ok) {
    out.write(text.data(), static_cast<std::streamsize>(text.size()));
    out.close();
    ok = !out.fail() && std::rename(next.c_str(), file.c_str()) == 0;
    if (!ok) std::remove(next.c_str());  // only what this write created
  }
  return ok;
}

void Record::SAVE(const rules::Game& game) const {
  const bool ok = writeBeside(FSAV, WRITEREC(game));
  game.out->fixedTitle(ok ? Title::Save : Title::SaveFailed);
}

}  // namespace tirvo::record
