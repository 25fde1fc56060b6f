#include "sgf_parse.h"

#include <cstdint>
#include <streambuf>

namespace tirvo::record {

namespace {

bool upper(int c) { return c >= 'A' && c <= 'Z'; }
bool letter(int c) { return upper(c) || (c >= 'a' && c <= 'z'); }

// The bytes of the stream, -1 at its end.
class Scanner {
 public:
  explicit Scanner(std::istream& in) : buf_(in.rdbuf()) {}
  int peek() { return buf_ ? make(buf_->sgetc()) : -1; }
  int get() { return buf_ ? make(buf_->sbumpc()) : -1; }
  int skipBlanks() {  // every byte up to the blank is white space between tokens
    while (peek() >= 0 && peek() <= ' ') get();
    return peek();
  }

 private:
  static int make(std::streambuf::int_type c) {
    return c == std::streambuf::traits_type::eof() ? -1 : static_cast<unsigned char>(c);
  }
  std::streambuf* buf_;
};

void keep(std::string& text, int c) {
  if (text.size() <= kSgfKept) text += static_cast<char>(c);
}

// The rest of a value after its '[': false if it is not closed.
bool valueText(Scanner& s, std::string& text) {
  for (;;) {
    int c = s.get();
    if (c < 0) return false;
    if (c == ']') return true;
    if (c == '\\') {
      c = s.get();
      if (c < 0) return false;
      if (c == '\n' || c == '\r') {  // a soft line break goes, with the other half of CR LF
        if (s.peek() == (c == '\n' ? '\r' : '\n')) s.get();
        continue;
      }
    }
    keep(text, c);
  }
}

// The properties of one node, each an id and one or more values; told to `line` if given.
bool properties(Scanner& s, SgfLine* line) {
  while (letter(s.skipBlanks())) {
    std::string id;
    bool named = false;
    while (letter(s.peek())) {
      const int c = s.get();
      if (!upper(c)) continue;
      named = true;
      keep(id, c);
    }
    if (!named || s.skipBlanks() != '[') return false;
    while (s.skipBlanks() == '[') {
      s.get();
      std::string text;
      if (!valueText(s, text)) return false;
      if (line && !line->value(id, text)) return false;
    }
  }
  return true;
}

}  // namespace

bool parseSgf(std::istream& in, SgfLine& line) {
  Scanner s(in);
  // Text before the tree (a mail header, a note) is skipped up to the '(' that opens a node.
  for (;;) {
    const int c = s.get();
    if (c < 0) return false;
    if (c == '(' && s.skipBlanks() == ';') break;
  }
  // Only counters, no stack: the trees a variation opens are walked and forgotten.
  enum class At { TreeStart, Sequence, AfterTree };
  At at = At::TreeStart;
  uint64_t depth = 1;      // trees open
  uint64_t mainDepth = 1;  // the depth of the tree the main line goes on in
  bool onMain = true;      // the main line has not ended yet
  for (;;) {
    const int c = s.skipBlanks();
    s.get();
    if (c == ';') {
      if (at == At::AfterTree) return false;
      at = At::Sequence;
      const bool main = onMain && depth == mainDepth;
      if (main && !line.node()) return false;
      if (!properties(s, main ? &line : nullptr)) return false;
    } else if (c == '(') {
      if (at == At::TreeStart) return false;
      if (onMain && depth == mainDepth) ++mainDepth;  // the first variation carries it on
      ++depth;
      at = At::TreeStart;
    } else if (c == ')') {
      if (at == At::TreeStart) return false;
      if (onMain && depth == mainDepth) onMain = false;
      --depth;
      at = At::AfterTree;
      if (depth == 0) return true;
    } else {
      return false;  // the end of the file, or a byte that is no token
    }
  }
}

}  // namespace tirvo::record
