// The window system under the display library: window classes, windows, titles, message
// boxes, geometry and the pointer, over SDL2. Windows are named by SDL's window id (never 0).
// A window procedure receives the events that the window system delivers straight to it
// (creation, destruction, moves, sizes, pointer shape, close requests) while these calls run.
#pragma once

#include <cstdint>
#include <string>

namespace display::platform {

using WindowProc = int32_t (*)(uint32_t window, uint32_t message, int32_t wparam, int32_t lparam);

// Registers class `name` with its procedure and background colour; 0 when that name is taken.
uint16_t register_class(const char* name, WindowProc proc, uint32_t background);
// A resizable, visible window with a title bar and close button, client size width x height at
// (x, y). Its procedure gets the creation event and the first size event before this returns.
// 0 when the class is unknown or the window system refuses.
uint32_t create_window(const char* class_name, int32_t x, int32_t y, int32_t width, int32_t height);
// Why no window could be made: the window system's own text where it gave one.
std::string window_error();
void destroy_window(uint32_t window);  // the destruction event reaches the procedure first
bool window_exists(uint32_t window);   // false for 0 and for a window that is gone
void set_title(uint32_t window, const char* title);
int32_t send_message(uint32_t window, uint32_t message, int32_t wparam, int32_t lparam);
int32_t default_window_proc(uint32_t window, uint32_t message, int32_t wparam, int32_t lparam);
void accept_files(uint32_t window);  // dropped files become events (with no meaning)

// Modal box with `flags` of the message-box numbering (buttons in the low 4 bits, icon in the
// next 4); returns the button's number (1 OK, 2 Cancel, 3 Abort, 4 Retry, 5 Ignore, 6 Yes,
// 7 No), or 0 when no box could be shown.
uint32_t message_box(uint32_t owner, const char* text, const char* caption, uint32_t flags);

int32_t screen_width();  // the primary screen; 0 when unknown
int32_t screen_height();
// The window's frame: left edge, top edge including the title bar, bottom edge; all 0 when
// the window system cannot say or the window is gone.
void frame_size(uint32_t window, int32_t& left, int32_t& top, int32_t& bottom);
// Outer top-left corner on the screen; false (and 0, 0) when the window is gone.
bool window_origin(uint32_t window, int32_t& x, int32_t& y);
void pointer_position(int32_t& x, int32_t& y);  // on the screen; 0, 0 when unknown
void set_arrow_pointer();

}  // namespace display::platform
