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

void Record::SAVE(const rules::Game& game) const {
  // A failure half way must not cost the previous record: write beside it, then replace it.
  const std::string next = FSAV + ".new";
  const std::string text = WRITEREC(game);
  std::ofstream out(next, std::ios::binary | std::ios::trunc);
  bool ok = out.is_open();
  if (ok) {
    out.write(text.data(), static_cast<std::streamsize>(text.size()));
    out.close();
    ok = !out.fail() && std::rename(next.c_str(), FSAV.c_str()) == 0;
    if (!ok) std::remove(next.c_str());  // only what this save created
  }
  game.out->fixedTitle(ok ? Title::Save : Title::SaveFailed);
}

}  // namespace tirvo::record
