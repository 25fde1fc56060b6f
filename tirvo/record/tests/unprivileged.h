// Test support: work done as an ordinary user, for file permissions that root would pass over.
#pragma once

#include <grp.h>
#include <pwd.h>
#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <functional>
#include <system_error>

namespace tirvo::record {

// The user the work runs as: "nobody" when the tests run as root, else the tests' own user.
struct Unprivileged {
  uid_t uid = ::geteuid();
  gid_t gid = ::getegid();
  Unprivileged() {
    if (uid != 0) return;
    if (const passwd* pw = ::getpwnam("nobody")) uid = pw->pw_uid, gid = pw->pw_gid;
  }

  // Gives `path` to that user, so that it may write there.
  void own(const std::filesystem::path& path) const {
    if (::geteuid() == 0 && ::chown(path.c_str(), uid, gid) != 0)
      throw std::system_error(errno, std::system_category(), "chown " + path.string());
  }

  // Runs `work` in a child process as that user; its result (0 to 99), or 100 when the child
  // could not become the user, or 101 when it did not end normally.
  int run(const std::function<int()>& work) const {
    const pid_t pid = ::fork();
    if (pid == 0) {
      if (::geteuid() == 0 &&
          (uid == 0 || ::setgroups(0, nullptr) != 0 || ::setgid(gid) != 0 || ::setuid(uid) != 0))
        ::_exit(100);
      ::_exit(work());
    }
    int status = 0;
    if (pid < 0 || ::waitpid(pid, &status, 0) != pid || !WIFEXITED(status)) return 101;
    return WEXITSTATUS(status);
  }
};

}  // namespace tirvo::record
