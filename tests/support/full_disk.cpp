/*
 * Puts a file size limit of zero on a process other than the caller's: a forked copy of the test,
 * or a program started through bash. The caller's own limit stays as it was.
 */
#include "support/full_disk.h"

#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>

namespace petrica::test {

int on_a_full_disk(const std::function<bool()>& body) {
  // Output still buffered here would be copied by the fork and written twice.
  std::fflush(nullptr);
  const pid_t child = ::fork();
  if (child < 0) return -1;
  if (child == 0) {
    // Past the limit a write fails with EFBIG instead of killing the process.
    ::signal(SIGXFSZ, SIG_IGN);
    const rlimit none{0, 0};
    ::setrlimit(RLIMIT_FSIZE, &none);
    int status = 100;
    // A throw leaves status at 100, apart from the 0 and 1 of an answer.
    try {
      status = body() ? 0 : 1;
    } catch (...) {
    }
    std::fflush(nullptr);
    ::_exit(status);
  }
  int status = 0;
  if (::waitpid(child, &status, 0) != child || !WIFEXITED(status)) return -1;
  return WEXITSTATUS(status);
}

}  // namespace petrica::test

namespace petrica::test {

// bash takes the first argument after the script as $0, so that is the program. The limit holds in
// the parentheses and cat runs outside them; pipefail keeps cat's 0 from hiding a failure.
std::vector<std::string> full_disk_wrapper() {
  return {"/bin/bash", "-c",
          "set -o pipefail; ( trap '' XFSZ; ulimit -f 0; exec \"$0\" \"$@\" ) 2>&1 | cat >&2"};
}

}  // namespace petrica::test
