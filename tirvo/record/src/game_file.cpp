/*
 * Pairs a file name with its format's read and write functions; the record file's writer drops the
 * root and node properties, and save writes either format's text through writeBeside.
 */
#include "tirvo/record/game_file.h"

#include <utility>

namespace tirvo::record {

GameFile recordFile(std::string name) {
  return {
      std::move(name), readRecord,
      [](const rules::Game& game, const SgfRoot&, const SgfExtra&) { return writeRecord(game); }};
}

GameFile sgfFile(std::string name) { return {std::move(name), readSgf, writeSgf}; }

bool save(const GameFile& file, const rules::Game& game, const SgfRoot& root,
          const SgfExtra& extra) {
  return writeBeside(file.name, file.write(game, root, extra));
}

}  // namespace tirvo::record
