/*
 * Turns the bytes of an FMF map into an FmfMap and back. Reading and validating share one size
 * check, while writing checks nothing and relies on the caller having validated the map. Both
 * directions handle integers byte by byte, so the host's own byte order does not matter.
 */
#include "stage/fmf_file.h"

#include <cstring>

namespace petrica {
namespace {

// The caller must already know that four bytes exist at offset. They are joined as unsigned, so a
// high top byte is not shifted into a sign bit. The bytes 2C 01 00 00 give 44 + 256 = 300.
std::int32_t read_int32_le(std::span<const std::uint8_t> bytes, std::size_t offset) {
  const std::uint32_t v = static_cast<std::uint32_t>(bytes[offset]) |
                          static_cast<std::uint32_t>(bytes[offset + 1]) << 8 |
                          static_cast<std::uint32_t>(bytes[offset + 2]) << 16 |
                          static_cast<std::uint32_t>(bytes[offset + 3]) << 24;
  return static_cast<std::int32_t>(v);
}

void write_int32_le(std::vector<std::uint8_t>& out, std::int32_t value) {
  const auto v = static_cast<std::uint32_t>(value);
  for (int shift = 0; shift < 32; shift += 8) out.push_back(static_cast<std::uint8_t>(v >> shift));
}

// The result is false in every case, so a check can report and leave in one statement. With a null
// error the message is dropped.
bool fail(std::string* error, std::string message) {
  if (error) *error = std::move(message);
  return false;
}

// The size checks shared by the reader and the writer.
bool check_sizes(std::int64_t width, std::int64_t height, std::int64_t data_size, std::string* error) {
  if (width < 1 || width > kFmfMaxSide)
    return fail(error, "map width " + std::to_string(width) + " is outside 1.." + std::to_string(kFmfMaxSide));
  if (height < 1 || height > kFmfMaxSide)
    return fail(error, "map height " + std::to_string(height) + " is outside 1.." + std::to_string(kFmfMaxSide));
  if (data_size < 0 || data_size > kFmfMaxDataSize)
    return fail(error, "layer data size " + std::to_string(data_size) + " is outside 0.." +
                           std::to_string(kFmfMaxDataSize));
  // Both sides are within 1..1024 by now, so the product cannot overflow. For wide maps the data
  // limit is the tighter one: 1024 x 85 needs 261120 bytes and fits, 1024 x 86 would need 264192
  // and does not.
  const std::int64_t expected = kFmfLayerCount * width * height;
  if (data_size != expected)
    return fail(error, "layer data size " + std::to_string(data_size) + " is not 3 x " + std::to_string(width) +
                           " x " + std::to_string(height) + " = " + std::to_string(expected));
  return true;
}

}  // namespace

FmfMap FmfMap::blank(std::int32_t width, std::int32_t height) {
  FmfMap map;
  map.width = width;
  map.height = height;
  map.cells.assign(static_cast<std::size_t>(kFmfLayerCount) * static_cast<std::size_t>(width) *
                       static_cast<std::size_t>(height),
                   0);
  return map;
}

std::optional<FmfMap> parse_fmf(std::span<const std::uint8_t> bytes, std::string* error) {
  // This has to come first, because the reads below index the header up to byte 19 without
  // checking again.
  if (bytes.size() < kFmfHeaderSize) {
    fail(error, "file is " + std::to_string(bytes.size()) + " bytes, shorter than the " +
                    std::to_string(kFmfHeaderSize) + "-byte header");
    return std::nullopt;
  }
  if (std::memcmp(bytes.data(), "FMF_", 4) != 0) {
    fail(error, "not an FMF map: the file does not start with \"FMF_\"");
    return std::nullopt;
  }
  const std::int32_t data_size = read_int32_le(bytes, 4);
  const std::int32_t width = read_int32_le(bytes, 8);
  const std::int32_t height = read_int32_le(bytes, 12);
  if (!check_sizes(width, height, data_size, error)) return std::nullopt;
  // The header test above keeps this subtraction from wrapping, and check_sizes has ruled out a
  // negative data_size before the cast.
  const std::size_t available = bytes.size() - kFmfHeaderSize;
  if (available < static_cast<std::size_t>(data_size)) {
    fail(error, "file ends after " + std::to_string(available) + " of " + std::to_string(data_size) +
                    " bytes of layer data");
    return std::nullopt;
  }

  FmfMap map;
  map.width = width;
  map.height = height;
  map.chip_width = bytes[16];
  map.chip_height = bytes[17];
  map.layer_count = bytes[18];
  map.bits_per_cell = bytes[19];
  const auto data = bytes.subspan(kFmfHeaderSize, static_cast<std::size_t>(data_size));
  map.cells.assign(data.begin(), data.end());
  return map;
}

bool validate_fmf(const FmfMap& map, std::string* error) {
  if (!check_sizes(map.width, map.height, kFmfLayerCount * std::int64_t{map.width} * map.height, error))
    return false;
  const std::int64_t expected = kFmfLayerCount * std::int64_t{map.width} * map.height;
  // The check above was given a size worked out from the sides, so the real length of the vector
  // still has to be compared.
  if (static_cast<std::int64_t>(map.cells.size()) != expected)
    return fail(error, "map holds " + std::to_string(map.cells.size()) + " cell bytes, expected " +
                           std::to_string(expected));
  return true;
}

std::vector<std::uint8_t> write_fmf(const FmfMap& map) {
  std::vector<std::uint8_t> out;
  out.reserve(kFmfHeaderSize + map.cells.size());
  out.insert(out.end(), {'F', 'M', 'F', '_'});
  // The size comes from the vector and not from the sides. If the two disagreed, parse_fmf would
  // refuse the file.
  write_int32_le(out, static_cast<std::int32_t>(map.cells.size()));
  write_int32_le(out, map.width);
  write_int32_le(out, map.height);
  out.insert(out.end(), {map.chip_width, map.chip_height, map.layer_count, map.bits_per_cell});
  out.insert(out.end(), map.cells.begin(), map.cells.end());
  return out;
}

}  // namespace petrica
