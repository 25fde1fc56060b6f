// A virtual X server with the real program in it, driven by xdotool and read by ImageMagick.
#pragma once

#include <sys/types.h>

#include <cstdint>
#include <string>
#include <vector>

#include "tests/support/pixels.h"
#include "tests/support/scratch.h"

namespace e2e {

// A screenshot: pixels as 0xRRGGBB.
using Shot = support::Picture;
using support::readFile;

// The colours of the game's pictures, as a screenshot holds them.
inline constexpr uint32_t kBlack = 0x000000;
inline constexpr uint32_t kRed = 0xFF0000;
inline constexpr uint32_t kWhite = 0xFFFFFF;
inline constexpr uint32_t kBoard = 0xEFCF6F;  // the board colour

class XSession {
 public:
  XSession();   // starts Xvfb on a free display and makes a fresh working directory
  ~XSession();  // ends the program and the server, removes the directory

  std::string dir() const { return dir_.str(); }
  // Starts a window manager (a program on the PATH) before the program, for behaviour that
  // needs one: a new window, such as a message box, gets the keyboard focus.
  void startWindowManager(const std::string& name);
  // Starts the program in dir(), with the data files of the folder `data` copied there unless
  // it is empty, and with `env` (NAME=value each) added to its environment; false if no window
  // came.
  bool start(const std::string& program, const std::string& data,
             const std::vector<std::string>& env = {});
  // Waits until a top-level window named `name` is there (or, with `shown` false, gone);
  // false if that did not happen within a few seconds.
  bool waitWindow(const std::string& name, bool shown = true) const;
  void resize(int width, int height) const;  // the program's window, as its frame would
  // Runs a shell command with DISPLAY set; returns its standard output.
  std::string run(const std::string& command) const;
  std::string title() const;
  // Waits until the title equals `want` (up to a few seconds); returns the last title seen.
  std::string waitTitle(const std::string& want) const;
  void click(int x, int y, int button = 1) const;
  // Moves the real pointer to (x, y) of the window's client area, without a click.
  void movePointer(int x, int y) const;
  void key(const std::string& name) const;
  Shot shot() const;
  // Sends the window manager's close request, as a window's close button does.
  void closeButton() const;
  // Waits for the program to end; its exit status, or -1 if it did not end in time.
  int waitExit(int seconds);
  std::string audioFile() const { return dir_.file("audio.raw"); }

 private:
  pid_t server_ = -1;
  pid_t program_ = -1;
  pid_t windowManager_ = -1;
  std::string display_;
  support::ScratchDir dir_{"e2e"};
  std::string window_;
};

// Whether the disk audio device has written anything but silence into the file PATH.
bool heardSound(const std::string& path);
// The sounds in that file (16-bit stereo at 44100 Hz): runs of sound with at least `gapMs` of
// silence between two of them.
int soundCount(const std::string& path, int gapMs);

}  // namespace e2e
