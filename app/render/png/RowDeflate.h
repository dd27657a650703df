#pragma once
// Deflate made for the game's pictures after the PNG row filter: flat colour leaves long
// runs that repeat the pixel to the left (4 bytes back) or the row above (one filtered row
// back). Only those two distances are tried, with deflate's fixed codes, so there are no
// hash tables and no code tables to build: several times quicker than zlib's fastest level
// for files about half as large again.
#include <cstddef>
#include <cstdint>
#include <span>

namespace app::render::png {

// The most bytes DeflateRows writes for `size` bytes of input.
std::size_t DeflateRowsBound(std::size_t size);

// Writes `rows` (filtered rows of `rowBytes` bytes each, the filter byte included) into
// `out`, which holds at least DeflateRowsBound(rows.size()) bytes, and returns how many
// bytes it wrote. The blocks start on a byte and refer to nothing before `rows`, so the
// output of consecutive calls, laid end to end, is one deflate stream: every call but the
// `last` ends with an empty stored block, which brings the stream back to a byte boundary.
// Where the codes would be larger than the bytes themselves (noise), the bytes are stored.
std::size_t DeflateRows(std::span<const std::uint8_t> rows, std::size_t rowBytes, bool last,
                        std::span<std::uint8_t> out);

}  // namespace app::render::png
