#include "display/events.h"

#include "display/state.h"
#include "display/window.h"
#include "display_internal.h"
#include "platform/platform.h"

namespace display {
namespace {

// The ring's indices are public; one set from outside to a slot that does not exist starts
// again at slot 1 instead of reaching beyond the ring.
uint32_t& inRing(uint32_t& index) {
  if (index < 1 || index > _MSUSRMAX) index = 1;
  return index;
}

uint32_t nextSlot(uint32_t index) { return index + 1 > _MSUSRMAX ? 1 : index + 1; }

}  // namespace

void addUserMessage(int32_t WP, int32_t LP) {
  MSG& slot = _MSUSR[inRing(_MSUSRI)];
  slot.MESSAGE = WM_USER;
  slot.WPARAM = WP;
  slot.LPARAM = LP;
  _MSUSRI = nextSlot(_MSUSRI);
}

bool CUSTOMMSG() {
  MSG& slot = _MSUSR[inRing(_MSI)];
  if (slot.MESSAGE == 0) return false;
  _MS = slot;
  slot.MESSAGE = 0;
  _MSI = nextSlot(_MSI);
  return true;
}

bool ISNEXTMSG() {
  if (CUSTOMMSG()) return true;
  MSG taken;
  if (!platform::peekMessage(_HW, taken)) return false;
  _MS = taken;
  SENDMSG();
  return true;
}

void SENDMSG() {
  platform::translateMessage(_MS);
  platform::dispatchMessage(_MS);
}

bool ISMSG(std::initializer_list<uint32_t> UM) {
  bool found = false;
  for (uint32_t m : UM) found = found || m == _MS.MESSAGE;
  return found;
}

bool ISMSG(uint32_t UM) { return ISMSG({UM}); }

int64_t GETMSG(std::initializer_list<uint32_t> UM) {
  if (!ISMSG(UM)) return 0;
  // WPARAM * 2^32 + LPARAM; in unsigned arithmetic, so that the one sum beyond the signed
  // range (WPARAM -2^31 with a negative LPARAM) wraps instead of overflowing.
  const uint64_t high = static_cast<uint64_t>(static_cast<int64_t>(_MS.WPARAM)) << 32;
  return static_cast<int64_t>(high + static_cast<uint64_t>(static_cast<int64_t>(_MS.LPARAM)));
}

int64_t GETMSG(uint32_t UM) { return GETMSG({UM}); }

bool ISKEY() { return ISMSG(WM_KEYDOWN); }

uint32_t GETKEY() { return static_cast<uint32_t>(GETMSG(WM_KEYDOWN) >> 32); }

bool ISKEY(uint32_t K) { return ISKEY() && GETKEY() == K; }

bool ISMOUSELEFT() { return ISMSG(WM_LBUTTONDOWN); }

bool ISMOUSERIGHT() { return ISMSG(WM_RBUTTONDOWN); }

bool ISMOUSEWHEEL() { return ISMSG(WM_MOUSEWHEEL); }

int32_t GETMOUSEABSX() {
  int32_t x = 0;
  int32_t y = 0;
  platform::pointerPosition(x, y);
  return x;
}

int32_t GETMOUSEABSY() {
  int32_t x = 0;
  int32_t y = 0;
  platform::pointerPosition(x, y);
  return y;
}

int32_t GETMOUSEWINX() { return GETMOUSEABSX() - GETPOSX(); }

int32_t GETMOUSEWINY() { return GETMOUSEABSY() - GETPOSY(); }

int32_t GETMOUSEPOSX() { return GETMOUSEWINX() - GETBORDERWIDTH(); }

int32_t GETMOUSEPOSY() { return GETMOUSEWINY() - GETBORDERHEIGHT() - GETBORDERTITLE(); }

}  // namespace display
