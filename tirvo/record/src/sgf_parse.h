// The SGF tree reader: walks the first game tree of a collection and reports its main line.
#pragma once

#include <istream>
#include <string>

namespace tirvo::record {

// What the main line holds, in file order. Either returns false to stop the walk.
struct SgfLine {
  virtual ~SgfLine() = default;
  virtual bool node() = 0;  // a node of the main line begins
  // One value of property `id` in the current node: the id's upper-case letters (lower-case
  // ones, an old spelling, are dropped) and the value's text with escapes resolved and soft
  // line breaks removed. Both are cut to kSgfKept + 1 bytes: a longer one never equals one we read.
  virtual bool value(const std::string& id, const std::string& text) = 0;
};

inline constexpr size_t kSgfKept = 16;  // longer than any id or value we read

// Skips to the first '(' that a ';' follows (blanks between) and walks that game tree to its
// closing ')'; what follows is not read.
// False when the tree is not well formed (a tree without a node, a node after a variation, a
// property without a value, an unclosed value or tree, any other byte between the tokens) or
// when `line` stops it. Runs in constant stack depth, whatever the nesting.
bool parseSgf(std::istream& in, SgfLine& line);

}  // namespace tirvo::record
