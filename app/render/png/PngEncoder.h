#pragma once
// Surfaces as the bytes of a PNG file, quickly enough for screenshots taken while a
// scenario runs. The rows are cut into horizontal stripes, each filtered and compressed on
// its own, at once on a few threads, into an IDAT chunk of its own; the chunks together
// hold one zlib stream, as a decoder expects.
#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "app/render/Surface.h"
#include "app/render/png/StripePool.h"

namespace app::render::png {

// Rows per stripe: a stripe and its filtered copy stay in a core's cache, and each stripe
// start, where the row above is out of reach, costs little.
constexpr int kStripeRows = 48;

class PngEncoder {
 public:
  // `helpers` threads besides the caller's.
  explicit PngEncoder(int helpers);

  // The file's bytes, in order, of a surface of at least one pixel. They stay valid until
  // the next call, which reuses the buffers.
  std::vector<std::span<const std::uint8_t>> Encode(const Surface& surface);

 private:
  struct Stripe {
    std::vector<std::uint8_t> filtered;  // its rows, each after its filter byte
    std::size_t filteredSize = 0;        // of them in use
    std::vector<std::uint8_t> chunk;     // the IDAT chunk, `chunkSize` bytes used
    std::size_t chunkSize = 0;
    std::uint32_t adler = 1;  // Adler-32 of `filtered`
  };
  void EncodeStripe(const Surface& surface, std::size_t index);
  // The zlib stream's check value after the last stripe, and that chunk's own CRC.
  void FinishLastChunk();

  StripePool pool_;
  std::vector<std::uint8_t> head_;  // the signature and the header chunk
  std::vector<Stripe> stripes_;     // kept between pictures: they are megabytes
  std::size_t stripeCount_ = 0;
};

}  // namespace app::render::png
