// The number reader of the record file.
#pragma once

#include <cstdint>
#include <istream>

namespace tirvo::record {

class Reader {
 public:
  explicit Reader(std::istream& in) : in_(in) {}
  bool number(int32_t& value);  // the next number, 0 at the end; false if it is not an integer
  void endLine();               // skips the rest of the line and its line end
  bool failed() const { return in_.bad(); }

 private:
  int peek();  // the next byte, or -1 at the end of the file (or at a byte 26)
  void next() { in_.get(); }
  std::istream& in_;
  bool end_ = false;
};

}  // namespace tirvo::record
