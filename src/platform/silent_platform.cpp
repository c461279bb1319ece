/*
 * Reads files through another platform when given one, else from the data folder.
 */
#include "platform/silent_platform.h"

#include "platform/small_files.h"

namespace petrica {

std::optional<std::vector<uint8_t>> SilentPlatform::read_file(std::string_view path, std::string* error) {
  // Not owned: `files_` must outlive this object.
  if (files_) return files_->read_file(path, error);
  return read_small_file((data_root_ / local_path(path)).string(), kMaxDataFileBytes, error);
}

}  // namespace petrica
