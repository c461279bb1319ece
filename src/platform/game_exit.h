// The one way out of the game: a fatal error (status 255, with the message
// the player is shown) or a normal end (status 0). Thrown from anywhere in
// the game and caught in main(), which shuts the platform down.
#pragma once

#include <stdexcept>
#include <string>

namespace petrica {

class GameExit : public std::runtime_error {
 public:
  GameExit(int status, const std::string& message, bool shown = false)
      : std::runtime_error(message), status_(status), shown_(shown) {}
  int status() const { return status_; }
  bool has_message() const { return what()[0] != '\0'; }
  // The player has seen the message already (it was the question just
  // answered): it goes to stderr only.
  bool shown() const { return shown_; }

 private:
  int status_;
  bool shown_;
};

inline constexpr int kExitNormal = 0;
inline constexpr int kExitFatal = 255;  // the game's -1

[[noreturn]] inline void fatal_error(const std::string& message) { throw GameExit(kExitFatal, message); }
[[noreturn]] inline void quit_game() { throw GameExit(kExitNormal, ""); }

}  // namespace petrica
