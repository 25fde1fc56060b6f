// The clock in SGF property values, written and read back. Pure text; where they stand in a
// game tree is the SGF reader's and writer's business.
//
//   root:       TM[600]  OT[5x30 byo-yomi]  or  OT[25/300 Canadian]   (absolute: no OT)
//   move nodes: BL/WL[25.3]  the mover's time left after the move, in seconds, one decimal;
//               OB/OW[3]     periods left (byo-yomi) or stones owed (Canadian), in overtime only
//   result:     RE[B+T] when white lost on time, RE[W+T] when black did
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "tirvo/clock/clock.h"
#include "tirvo/clock/control.h"

namespace tirvo::clock {

std::string sgfMainTime(const Control& control);  // TM: main seconds ("600", "90.5"); "" if off
std::string sgfOvertime(const Control& control);  // OT; "" for absolute or off
std::string sgfTimeLeft(const Side& side);        // BL/WL: rounded up to the tenth ("25.3")
// OB/OW: periods left or stones owed while in overtime; "" in main time, absolute or off.
std::string sgfOvertimeLeft(const Control& control, const Side& side);
std::string sgfResult(Player loser);  // RE: "B+T", "W+T"; "" for none

// The control of TM and OT (either "" when absent): absolute from TM alone, byo-yomi or
// Canadian from OT in the forms above (any counts and times in range, so custom clocks too).
// Off for no TM, a value that is not a plain non-negative number, an OT of another form, or a
// control that cannot run (see valid).
Control parseControl(std::string_view TM, std::string_view OT);

// A mover's clock from BL/WL and OB/OW ("" when absent) under the control: in overtime when OB
// is given (or the control has no main time). The time is kept within 1 ms and its stretch's
// full time and the count within 1 and the control's, so whatever a file says runs soundly.
// Nothing for no or an unreadable time, or the clock off.
std::optional<Side> parseTimeLeft(const Control& control, std::string_view BL, std::string_view OB);

Player parseResult(std::string_view RE);  // the side that lost on time: "B+T"/"B+Time" white

}  // namespace tirvo::clock
