// Test support: one SGF file's bytes imported into a game in the middle of play, through the
// real path (Sgf::IMPORT of a file on disk). Either the game becomes what READSGF reads from the
// bytes, replayed, and exports as that record again, or the import is refused with
// "GO - Import SGF failed" and the game untouched. Shared by fuzz/sgf_fuzz.cpp and the corpus
// replay in tirvo/record/tests/corpus_test.cpp.
#pragma once

#include <filesystem>
#include <fstream>
#include <memory>
#include <random>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "fuzz/invariants.h"
#include "fuzz/record_check.h"
#include "tirvo/record/sgf.h"

namespace tirvo::check {

class SgfCheck {
 public:
  SgfCheck() {
    sgf_ = std::make_unique<record::Sgf>(dir_.file("tirvo.sgf"));
    inPlay(*start_);
  }
  SgfCheck(const SgfCheck&) = delete;
  SgfCheck& operator=(const SgfCheck&) = delete;

  // "" when the bytes import as READSGF reads them or are refused cleanly; else what went wrong.
  std::string operator()(std::string_view bytes) {
    std::ofstream(sgf_->FSGF, std::ios::binary | std::ios::trunc)
        .write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    *game_ = *start_;
    log_.titles.clear();
    sgf_->IMPORT(*game_);

    std::istringstream in{std::string(bytes)};
    const std::optional<record::Saved> saved = record::READSGF(in);
    bool replays = false;
    if (saved) {
      *expect_ = *start_;
      expect_->out = &quiet_;
      replays = record::REPLAY(*expect_, *saved);
    }
    using rules::Title;
    if (!replays) {
      if (log_.titles != std::vector<Title>{Title::SgfImportFailed}) return "refused wrongly";
      if (!sameGame(*game_, *start_)) return "a refused file changed the game";
      return "";
    }
    if (log_.titles.empty() || log_.titles.back() != Title::SgfImport) return "no import title";
    if (!sameGame(*game_, *expect_)) return "the import differs from a replay";
    if (std::string fault = gameFault(*game_); !fault.empty()) return fault;
    std::istringstream again(record::WRITESGF(*game_));
    const std::optional<record::Saved> back = record::READSGF(again);
    if (!back || !sameRecord(*back, *saved)) return "the imported game does not export as read";
    return "";
  }

 private:
  struct Log : rules::Signals {
    std::vector<rules::Title> titles;
    void PLAYWAV() override {}
    void statusTitle(rules::Middle, int32_t) override {}
    void fixedTitle(rules::Title t) override { titles.push_back(t); }
    void refit() override {}
  };

  ScratchDir dir_;
  std::unique_ptr<record::Sgf> sgf_;
  Log log_, quiet_;
  std::unique_ptr<rules::Game> start_ = std::make_unique<rules::Game>(log_);
  std::unique_ptr<rules::Game> game_ = std::make_unique<rules::Game>(log_);
  std::unique_ptr<rules::Game> expect_ = std::make_unique<rules::Game>(quiet_);
};

}  // namespace tirvo::check
