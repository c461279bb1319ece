// Any bytes as save.dat: reading either ends the game with the save message,
// leaving the file alone, or gives progress the game's tables can hold.
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <vector>

#include "app/app_records.h"
#include "game/game.h"
#include "platform/game_exit.h"
#include "game/save_game.h"
#include "save/save_file.h"
#include "support/fake_platform.h"

using namespace petrica;

namespace {

std::vector<uint8_t> file_bytes() {
  std::ifstream in(kSaveFileName, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  char dir[] = "/tmp/petrica-fuzz-save-XXXXXX";
  if (!mkdtemp(dir) || chdir(dir) != 0) std::abort();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static test::FakePlatform platform;
  static auto game = std::make_unique<Game>(platform, CommandLine{});
  const std::vector<uint8_t> bytes(data, data + size);
  {
    std::ofstream out(kSaveFileName, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
  }
  game->progress = Progress{};
  try {
    read_save(*game);
  } catch (const GameExit& e) {
    if (e.status() != kExitFatal || file_bytes() != bytes) std::abort();
    return 0;
  }
  for (int reached : game->progress.reached_stage) {
    if (reached < 1 || reached > 21) std::abort();
  }
  // What was read writes back as a whole save that reads the same.
  const Progress read = game->progress;
  write_save(*game);
  if (file_bytes() != save_bytes(*game)) std::abort();
  read_save(*game);
  if (game->progress.reached_stage != read.reached_stage || game->progress.hp != read.hp) std::abort();
  return 0;
}
