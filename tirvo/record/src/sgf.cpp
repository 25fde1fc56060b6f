#include "tirvo/record/sgf.h"

#include <utility>

namespace tirvo::record {

using rules::Title;

Sgf::Sgf(std::string file) : FSGF(std::move(file)) {}

void Sgf::EXPORT(const rules::Game& game) const {
  const bool ok = writeBeside(FSGF, WRITESGF(game));
  game.out->fixedTitle(ok ? Title::SgfExport : Title::SgfExportFailed);
}

void Sgf::IMPORT(rules::Game& game) {
  loader_.LOADFILE(game, FSGF, READSGF, Title::SgfImport, Title::SgfImportFailed);
}

}  // namespace tirvo::record
