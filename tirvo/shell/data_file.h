// Where the program finds a data file (the move sound, the help files) that it names without a
// folder: in the working folder first, then in the installed data folder, so an installed game
// plays its sound from any folder.
#pragma once

#include <string>

namespace tirvo::shell {

// NAME itself when it names a folder or exists in the working folder; else its path in the
// installed data folder if it is there; else NAME unchanged (the caller fails as it would anyway).
std::string dataFile(const std::string& name);

// The same, with the installed data folders given: RELATIVE is taken from the folder of the
// running program (found through /proc/self/exe), ABSOLUTE as it is; either may be empty.
std::string dataFile(const std::string& name, const std::string& relative,
                     const std::string& absolute);

}  // namespace tirvo::shell
