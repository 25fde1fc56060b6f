// The program started as a user starts it: what it says on standard error, and its exit status,
// when no window can be shown and when its label font or move sound is missing.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "tests/support/scratch.h"

namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

struct Outcome {
  bool running = false;  // still running after a second (then ended)
  int status = -1;       // exit status, or 128 + signal
  std::string out;
  std::string err;
};

// Starts the program in a fresh folder holding the given data files, with the environment
// changed as `env` says (an empty value unsets); ends it if it still runs after a second.
Outcome start(const std::vector<std::string>& files,
              const std::vector<std::pair<std::string, std::string>>& env) {
  const support::ScratchDir dir("startup");
  for (const std::string& name : files) {
    fs::copy_file(fs::path(TIRVO_DATA) / name, dir.file(name));
  }
  const pid_t child = fork();
  if (child == 0) {
    if (chdir(dir.str().c_str()) != 0) _exit(126);
    // In the sanitized build, LeakSanitizer's list of the third-party leaks it passed over is
    // its own report, not the program's output.
    if (const char* lsan = std::getenv("LSAN_OPTIONS")) {
      setenv("LSAN_OPTIONS", (std::string(lsan) + ":print_suppressions=0").c_str(), 1);
    }
    for (const auto& [name, value] : env) {
      if (value.empty()) {
        unsetenv(name.c_str());
      } else {
        setenv(name.c_str(), value.c_str(), 1);
      }
    }
    dup2(open("out.txt", O_WRONLY | O_CREAT | O_TRUNC, 0644), 1);
    dup2(open("err.txt", O_WRONLY | O_CREAT | O_TRUNC, 0644), 2);
    execl(TIRVO_BIN, TIRVO_BIN, static_cast<char*>(nullptr));
    _exit(127);
  }
  Outcome run;
  int status = 0;
  for (int i = 0; i < 50 && waitpid(child, &status, WNOHANG) == 0; ++i) {
    std::this_thread::sleep_for(20ms);
  }
  if (waitpid(child, &status, WNOHANG) == 0) {
    run.running = true;
    kill(child, SIGKILL);
    waitpid(child, &status, 0);
  }
  run.status = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
  run.out = support::readFile(dir.file("out.txt"));
  run.err = support::readFile(dir.file("err.txt"));
  return run;
}

const std::vector<std::string> kData = {"tirvo.wav", "tirvo_key.txt", "tirvo_rule.txt"};
// The offscreen window, asked for by name, and no sound device named: the machine's own.
const std::vector<std::pair<std::string, std::string>> kHeadless = {
    {"SDL_VIDEODRIVER", "offscreen"}, {"SDL_AUDIODRIVER", ""}};

TEST(Startup, WithoutAWindowSaysWhyInOneLineAndFails) {
  const std::vector<std::pair<std::string, std::string>> cases[] = {
      {{"DISPLAY", ""}, {"WAYLAND_DISPLAY", ""}, {"SDL_VIDEODRIVER", ""}},
      {{"DISPLAY", ":9876"}, {"WAYLAND_DISPLAY", ""}, {"SDL_VIDEODRIVER", ""}},
      {{"DISPLAY", ""}, {"SDL_VIDEODRIVER", "no-such-driver"}},
  };
  for (const auto& env : cases) {
    const Outcome run = start(kData, env);
    EXPECT_FALSE(run.running);
    EXPECT_EQ(run.status, 1) << run.err;
    EXPECT_EQ(run.err.rfind("tirvo: no window can be shown: ", 0), 0u) << run.err;
    EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 1) << run.err;
    EXPECT_EQ(run.out, "");
  }
}

TEST(Startup, ANormalRunPrintsNothing) {
  const Outcome run = start(kData, kHeadless);
  EXPECT_TRUE(run.running);
  EXPECT_EQ(run.err, "");
  EXPECT_EQ(run.out, "");
}

TEST(Startup, AMissingSoundOrLabelFontGivesOneWarningAndTheGameGoesOn) {
  Outcome run = start({"tirvo_key.txt", "tirvo_rule.txt"}, kHeadless);
  EXPECT_TRUE(run.running);
  EXPECT_EQ(run.err, "tirvo: warning: the move sound \"tirvo.wav\" cannot be opened\n");

  const support::ScratchDir empty("no-fonts");
  support::writeFile(empty.file("fonts.conf"),
                     "<?xml version=\"1.0\"?>\n<fontconfig></fontconfig>\n");
  auto env = kHeadless;
  env.emplace_back("FONTCONFIG_FILE", empty.file("fonts.conf"));
  run = start(kData, env);
  EXPECT_TRUE(run.running);
  EXPECT_EQ(run.err, "tirvo: warning: no font for the board labels (\"Consolas\" or a stand-in)\n");
}

}  // namespace
