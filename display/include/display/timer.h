// The clock since the window's creation, a sleep, and the ring of shown frames.
#pragma once

#include <array>
#include <cstdint>

namespace display {

inline constexpr uint32_t _MSCNTMAX = 65536;
inline constexpr uint32_t DELAYTIMEKEY = 20;
inline constexpr uint32_t DELAYTIMEDEFAULT = 1;
inline constexpr uint32_t DELAYTIMEMIN = 1;

inline double _TBEGIN = 0;                      // time origin, set at the window's creation
inline std::array<double, _MSCNTMAX> _MSCNT{};  // GETTIMER stamps of shown frames
inline uint32_t _MSCNTI = 0;                    // slot of the newest stamp
inline uint32_t _MSCNTJ = 0;                    // slot of the oldest stamp within one second

double GETTIMER();       // seconds since the time origin
uint32_t GETTIME();      // whole milliseconds since the time origin
void DELAY(uint32_t T);  // sleeps T milliseconds
// Sleeps until a message is waiting for ISNEXTMSG or T milliseconds have passed, whichever
// comes first; returns at once when one is already waiting. kWaitForever waits for a message
// alone. Takes no message. While the wait lasts the process takes no time: an audio device
// that has played nothing for a while is closed first (the next sound opens it again).
void waitForMessage(uint32_t T);
inline constexpr uint32_t kWaitForever = UINT32_MAX;
void ADDFPS();  // records one shown frame

}  // namespace display
