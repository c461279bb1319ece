// Runs a piece of the game as if the disk were full: in a child process
// whose files may not grow at all (a size limit of 0), so every write of a
// new byte fails the way a full disk fails. What the piece left on the disk
// is then looked at by the caller.
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace petrica::test {

// The child's exit status: `body`'s answer (0 when it returns true), 100
// when it threw, or -1 when the child could not be made or was killed.
int on_a_full_disk(const std::function<bool()>& body);

}  // namespace petrica::test

namespace petrica::test {

// A wrapper for run_program (after any other wrapper, such as xvfb-run):
// the program runs with a file size limit of 0, so every file it writes
// fails as on a full disk, while its stderr still reaches the test through
// a pipe. Its exit status is the program's.
std::vector<std::string> full_disk_wrapper();

}  // namespace petrica::test
