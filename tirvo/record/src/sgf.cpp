/*
 * Exports the game as SGF by writing its text beside FSGF and showing a title for the outcome;
 * importing loads through the loader and keeps the komi of a successful load.
 */
#include "tirvo/record/sgf.h"

#include <utility>

namespace tirvo::record {

using rules::Title;

Sgf::Sgf(std::string file) : FSGF(std::move(file)) {}

void Sgf::EXPORT(const rules::Game& game, const SgfRoot& root, const SgfExtra& extra) const {
  const bool ok = writeBeside(FSGF, WRITESGF(game, root, extra));
  game.out->fixedTitle(ok ? Title::SgfExport : Title::SgfExportFailed);
}

void Sgf::IMPORT(rules::Game& game) {
  const std::optional<Saved> saved =
      loader_.LOADFILE(game, FSGF, READSGF, Title::SgfImport, Title::SgfImportFailed);
  KOMI = saved ? saved->KOMI : std::nullopt;
}

}  // namespace tirvo::record
