/*
 * Runs a private Xvfb server for each session, starts the game in it with SDL's disk audio writing
 * to a file, and drives and reads it through xdotool, xwininfo and ImageMagick's import. The
 * constructor starts the server and learns its display number. start() copies the data files,
 * forks the program and waits for its first window; the input, title and capture calls then
 * address that window by the id start() saved. The destructor ends the clients before the server,
 * and the audio helpers read the raw file back.
 */
#include "x_session.h"

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <fcntl.h>
#include <signal.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <sstream>
#include <stdexcept>
#include <thread>

namespace e2e {
namespace fs = std::filesystem;
using namespace std::chrono_literals;

// An empty file has no bytes, so it counts as silence.
bool heardSound(const std::string& path) {
  std::string samples = readFile(path);
  return std::any_of(samples.begin(), samples.end(), [](char c) { return c != 0; });
}

// With gapMs 300 the gap is 300 * 44100 / 1000 = 13230 frames. Any trailing bytes short of a full
// frame are ignored.
int soundCount(const std::string& path, int gapMs) {
  const std::string bytes = readFile(path);
  const size_t frames = bytes.size() / 4;  // two 16-bit samples a frame
  const size_t gap = static_cast<size_t>(gapMs) * 44100 / 1000;
  int count = 0;
  // Starting at the gap lets a sound in the very first frame count.
  size_t quiet = gap;  // the file begins as after a gap
  for (size_t f = 0; f < frames; ++f) {
    int16_t s[2];
    std::memcpy(s, bytes.data() + f * 4, sizeof s);
    if (s[0] == 0 && s[1] == 0) {
      ++quiet;
      continue;
    }
    // A sound counts only after a full gap of silent frames: two ticks 200 ms apart with gapMs 300
    // count as one.
    if (quiet >= gap) ++count;
    quiet = 0;
  }
  return count;
}

// Xvfb writes its display number into the pipe's write end, mapped to fd 3 in the child for
// -displayfd.
XSession::XSession() {
  int fds[2];
  if (pipe(fds) != 0) throw std::runtime_error("pipe");
  server_ = fork();
  if (server_ == 0) {
    dup2(fds[1], 3);
    int null = open("/dev/null", O_WRONLY);
    dup2(null, 1);
    dup2(null, 2);
    execlp("Xvfb", "Xvfb", "-displayfd", "3", "-screen", "0", "1280x1024x24", "-nolisten", "tcp",
           static_cast<char*>(nullptr));
    _exit(127);
  }
  // Closing the parent's copy lets the read below end at end-of-file if Xvfb exits without
  // writing, instead of blocking.
  close(fds[1]);
  // Xvfb writes the display number once it is ready for clients.
  std::string number;
  char c;
  while (read(fds[0], &c, 1) == 1 && c != '\n') number += c;
  close(fds[0]);
  // Nothing read means Xvfb ended before printing a line, as it does when the exec fails with 127.
  if (number.empty()) throw std::runtime_error("Xvfb did not start");
  display_ = ":" + number;
}

XSession::~XSession() {
  // Clients are killed and reaped before the server stops; -1 marks one never started or already
  // reaped by waitExit.
  for (pid_t client : {program_, windowManager_}) {
    if (client > 0) {
      kill(client, SIGKILL);
      waitpid(client, nullptr, 0);
    }
  }
  if (server_ > 0) {
    kill(server_, SIGTERM);
    waitpid(server_, nullptr, 0);
  }
}

void XSession::startWindowManager(const std::string& name) {
  windowManager_ = fork();
  if (windowManager_ == 0) {
    setenv("DISPLAY", display_.c_str(), 1);
    int null = open("/dev/null", O_WRONLY);
    dup2(null, 1);
    dup2(null, 2);
    execlp(name.c_str(), name.c_str(), static_cast<char*>(nullptr));
    _exit(127);
  }
  // It takes over the screen before the program's window appears.
  std::this_thread::sleep_for(500ms);
}

bool XSession::start(const std::string& program, const std::string& data,
                     const std::vector<std::string>& env) {
  // An empty data folder copies nothing, for an installed program that finds its own data.
  for (const char* name : {"tirvo.wav", "tirvo_tick.wav", "tirvo_key.txt", "tirvo_rule.txt"}) {
    if (data.empty()) break;
    fs::copy_file(data + "/" + name, dir_.file(name), fs::copy_options::overwrite_existing);
  }
  program_ = fork();
  if (program_ == 0) {
    // Exit code 126 tells a failed chdir apart from a failed exec (127).
    if (chdir(dir_.path().c_str()) != 0) _exit(126);
    setenv("DISPLAY", display_.c_str(), 1);
    setenv("SDL_AUDIODRIVER", "disk", 1);
    setenv("SDL_DISKAUDIOFILE", audioFile().c_str(), 1);
    unsetenv("SDL_VIDEODRIVER");
    // putenv keeps the string's pointer; the child execs right after, so the strings outlive their
    // use.
    for (const std::string& setting : env) putenv(const_cast<char*>(setting.c_str()));
    execl(program.c_str(), program.c_str(), static_cast<char*>(nullptr));
    _exit(127);
  }
  // Waits up to 10 s for a window titled exactly "GO - New"; the first id printed becomes window_,
  // and none leaves it empty.
  std::string found = run("timeout 10 xdotool search --sync --name '^GO - New$' 2>/dev/null");
  std::istringstream lines(found);
  std::getline(lines, window_);
  return !window_.empty();
}

std::string XSession::run(const std::string& command) const {
  std::string full = "DISPLAY=" + display_ + " " + command;
  std::string out;
  FILE* pipe = popen(full.c_str(), "r");
  // A failed popen gives empty output, which the callers see as no title or no window.
  if (!pipe) return out;
  char buffer[4096];
  size_t n;
  while ((n = fread(buffer, 1, sizeof buffer, pipe)) > 0) out.append(buffer, n);
  pclose(pipe);
  return out;
}

std::string XSession::title() const {
  // xdotool ends the name with a line break, trimmed so it compares equal to a plain title.
  std::string t = run("xdotool getwindowname " + window_ + " 2>/dev/null");
  while (!t.empty() && (t.back() == '\n' || t.back() == '\r')) t.pop_back();
  return t;
}

std::string XSession::waitTitle(const std::string& want) const {
  std::string t;
  // Polls every 20 ms for up to 5 s.
  for (auto end = std::chrono::steady_clock::now() + 5s; std::chrono::steady_clock::now() < end;) {
    t = title();
    if (t == want) break;
    std::this_thread::sleep_for(20ms);
  }
  return t;
}

void XSession::click(int x, int y, int button) const {
  run("xdotool mousemove --window " + window_ + " " + std::to_string(x) + " " + std::to_string(y) +
      " click " + std::to_string(button));
}

void XSession::movePointer(int x, int y) const {
  run("xdotool mousemove --window " + window_ + " " + std::to_string(x) + " " + std::to_string(y));
}

void XSession::key(const std::string& name) const {
  run("xdotool key --window " + window_ + " " + name);
}

// xdotool's search does not see every window (SDL's message box names itself only in the old
// name property); the server's own tree lists them all.
bool XSession::waitWindow(const std::string& name, bool shown) const {
  for (auto end = std::chrono::steady_clock::now() + 5s; std::chrono::steady_clock::now() < end;) {
    // The quotes make xwininfo's quoted window name match only in full.
    const bool there = run("xwininfo -root -tree").find("\"" + name + "\"") != std::string::npos;
    if (there == shown) return true;
    std::this_thread::sleep_for(20ms);
  }
  return false;
}

void XSession::resize(int width, int height) const {
  run("xdotool windowsize " + window_ + " " + std::to_string(width) + " " + std::to_string(height));
}

Shot XSession::shot() const {
  // The program draws a frame every 30 ms; give it two before looking.
  std::this_thread::sleep_for(100ms);
  const std::string path = dir_.file("shot.ppm");
  // If the capture fails, fromPpm returns an empty picture whose at() reads kOutside everywhere.
  run("/usr/bin/import -window " + window_ + " -depth 8 " + path);
  return support::fromPpm(readFile(path));
}

void XSession::closeButton() const {
  Display* x = XOpenDisplay(display_.c_str());
  if (!x) return;
  // window_ holds xdotool's decimal id; std::stoul throws if start() found none.
  Window w = static_cast<Window>(std::stoul(window_));
  XEvent e{};
  e.xclient.type = ClientMessage;
  e.xclient.window = w;
  e.xclient.message_type = XInternAtom(x, "WM_PROTOCOLS", False);
  e.xclient.format = 32;
  e.xclient.data.l[0] = static_cast<long>(XInternAtom(x, "WM_DELETE_WINDOW", False));
  e.xclient.data.l[1] = CurrentTime;
  // Sent straight to the window, so it works with or without a window manager.
  XSendEvent(x, w, False, NoEventMask, &e);
  XFlush(x);
  XCloseDisplay(x);
}

int XSession::waitExit(int seconds) {
  // seconds * 50 polls of 20 ms; a killed program reports 128 plus its signal, as a shell does.
  for (int i = 0; i < seconds * 50; ++i) {
    int status = 0;
    if (waitpid(program_, &status, WNOHANG) == program_) {
      // Marks the program reaped so the destructor does not kill or wait for it again.
      program_ = -1;
      return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    }
    std::this_thread::sleep_for(20ms);
  }
  return -1;
}

}  // namespace e2e
