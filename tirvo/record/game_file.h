// A game file: a name and the format it is read and written in. The record file ("tirvo.sav")
// and the SGF file ("tirvo.sgf") are two of them. Saving and loading report their outcome; what
// the user is told of it is the caller's to say.
#pragma once

#include <istream>
#include <memory>
#include <optional>
#include <string>

#include "tirvo/record/record.h"
#include "tirvo/record/sgf.h"
#include "tirvo/rules/game.h"

namespace tirvo::record {

struct GameFile {
  std::string name;  // no directory: the current one
  // The record a text holds; nothing when the format refuses it.
  std::optional<Saved> (*read)(std::istream& in);
  // The text of the game. The record file has no place for the root or the node properties.
  std::string (*write)(const rules::Game& game, const SgfRoot& root, const SgfExtra& extra);
};

GameFile recordFile(std::string name = kRecordName);  // readRecord, writeRecord
GameFile sgfFile(std::string name = kSgfName);        // readSgf, writeSgf

// Writes text to a new file beside `file`, syncs it to disk, renames it into place and syncs the
// directory. A symbolic link stays: the file it leads to is replaced. An existing file keeps its
// permission bits, and is replaced only if it is a regular file this user may write.
// False on any failure: then `file` stays as it was and nothing is left beside it, except when
// only the directory's sync fails, after the new file is already in place.
bool writeBeside(const std::string& file, const std::string& text);

// The game written to `file` through writeBeside; false on any failure, the previous file then
// as it was. Raises no signal.
bool save(const GameFile& file, const rules::Game& game, const SgfRoot& root = {},
          const SgfExtra& extra = {});

// Loads game files only when they replay: each one on a scratch game first (made once).
class Loader {
 public:
  Loader();
  Loader(const Loader&) = delete;  // the scratch game signals into this very loader
  Loader& operator=(const Loader&) = delete;

  // Reads `file` and replays it (replay): the replay's signals (sound, "GO - New", the redo and
  // undo titles). Returns the record replayed. A missing or unreadable file, a record the format
  // refuses, or one whose replay fails returns nothing and leaves the game untouched, unsignalled.
  std::optional<Saved> load(rules::Game& game, const GameFile& file);

 private:
  rules::NoSignals quiet_;
  std::unique_ptr<rules::Game> trial_;  // where a record is replayed first
};

}  // namespace tirvo::record
