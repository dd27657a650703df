#include "app/render/png/PngEncoder.h"

#include <libdeflate.h>
#include <zlib.h>

#include <algorithm>
#include <cstring>

#include "app/render/png/RowDeflate.h"

namespace app::render::png {
namespace {

constexpr std::uint8_t kSignature[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
constexpr std::uint8_t kEnd[] = {0, 0, 0, 0, 'I', 'E', 'N', 'D', 0xAE, 0x42, 0x60, 0x82};
// Deflate with a 32 KiB window, no dictionary, "fastest" level: the header's check bits
// make it a multiple of 31.
constexpr std::uint8_t kZlibHeader[] = {0x78, 0x01};
constexpr std::size_t kChunkFrame = 12;  // length, type and CRC around a chunk's data
constexpr std::uint8_t kSubFilter = 1;   // each byte less the one a pixel to its left
constexpr std::size_t kPixelBytes = 4;

void PutBigEndian(std::uint8_t* at, std::uint32_t value) {
  at[0] = static_cast<std::uint8_t>(value >> 24);
  at[1] = static_cast<std::uint8_t>(value >> 16);
  at[2] = static_cast<std::uint8_t>(value >> 8);
  at[3] = static_cast<std::uint8_t>(value);
}

// Fills in the length before a chunk's type and the CRC after its data, `size` bytes of
// which are already after the type at `chunk` + 8.
std::size_t CloseChunk(std::uint8_t* chunk, std::size_t size) {
  PutBigEndian(chunk, static_cast<std::uint32_t>(size));
  PutBigEndian(chunk + 8 + size, libdeflate_crc32(0, chunk + 4, 4 + size));
  return kChunkFrame + size;
}

std::vector<std::uint8_t> Head(int width, int height) {
  std::vector<std::uint8_t> head(sizeof kSignature + kChunkFrame + 13);
  std::memcpy(head.data(), kSignature, sizeof kSignature);
  std::uint8_t* chunk = head.data() + sizeof kSignature;
  std::memcpy(chunk + 4, "IHDR", 4);
  PutBigEndian(chunk + 8, static_cast<std::uint32_t>(width));
  PutBigEndian(chunk + 12, static_cast<std::uint32_t>(height));
  // 8 bits a channel, RGBA, deflate, adaptive filters, not interlaced.
  const std::uint8_t format[] = {8, 6, 0, 0, 0};
  std::memcpy(chunk + 16, format, sizeof format);
  CloseChunk(chunk, 13);
  return head;
}

// The Sub filter: flat colour becomes runs of zeros, and a gradient runs of one step.
void FilterRow(const std::uint8_t* __restrict pixels, std::size_t rowBytes,
               std::uint8_t* __restrict out) {
  out[0] = kSubFilter;
  std::memcpy(out + 1, pixels, std::min(kPixelBytes, rowBytes));
  for (std::size_t at = kPixelBytes; at < rowBytes; ++at)
    out[1 + at] = static_cast<std::uint8_t>(pixels[at] - pixels[at - kPixelBytes]);
}

}  // namespace

PngEncoder::PngEncoder(int helpers) : pool_(helpers) {}

std::vector<std::span<const std::uint8_t>> PngEncoder::Encode(const Surface& surface) {
  head_ = Head(surface.Width(), surface.Height());
  const auto height = static_cast<std::size_t>(surface.Height());
  const std::size_t rowBytes = static_cast<std::size_t>(surface.Width()) * kPixelBytes;
  stripeCount_ = (height + kStripeRows - 1) / kStripeRows;
  if (stripes_.size() < stripeCount_) stripes_.resize(stripeCount_);
  // Grown here, so a failed allocation reaches the caller rather than ending a helper;
  // never shrunk nor cleared, as every byte used is written first.
  for (std::size_t index = 0; index < stripeCount_; ++index) {
    Stripe& stripe = stripes_[index];
    const std::size_t rows = std::min<std::size_t>(kStripeRows, height - index * kStripeRows);
    stripe.filteredSize = rows * (rowBytes + 1);
    const std::size_t chunkSize =
        kChunkFrame + sizeof kZlibHeader + DeflateRowsBound(stripe.filteredSize) + 4;
    if (stripe.filtered.size() < stripe.filteredSize) stripe.filtered.resize(stripe.filteredSize);
    if (stripe.chunk.size() < chunkSize) stripe.chunk.resize(chunkSize);
  }
  pool_.Run(stripeCount_, [&](std::size_t index) { EncodeStripe(surface, index); });
  FinishLastChunk();

  std::vector<std::span<const std::uint8_t>> file{head_};
  for (std::size_t index = 0; index < stripeCount_; ++index)
    file.emplace_back(stripes_[index].chunk.data(), stripes_[index].chunkSize);
  file.emplace_back(kEnd);
  return file;
}

void PngEncoder::EncodeStripe(const Surface& surface, std::size_t index) {
  const std::size_t rowBytes = static_cast<std::size_t>(surface.Width()) * kPixelBytes;
  Stripe& stripe = stripes_[index];
  const std::size_t rows = stripe.filteredSize / (rowBytes + 1);
  const std::uint8_t* pixels = surface.Bytes().data() + index * kStripeRows * rowBytes;
  for (std::size_t row = 0; row < rows; ++row)
    FilterRow(pixels + row * rowBytes, rowBytes, stripe.filtered.data() + row * (rowBytes + 1));
  const std::span<const std::uint8_t> filtered(stripe.filtered.data(), stripe.filteredSize);
  stripe.adler = libdeflate_adler32(1, filtered.data(), filtered.size());

  const bool first = index == 0, last = index + 1 == stripeCount_;
  std::uint8_t* data = stripe.chunk.data() + 8;
  std::memcpy(stripe.chunk.data() + 4, "IDAT", 4);
  std::size_t size = 0;
  if (first) {
    std::memcpy(data, kZlibHeader, sizeof kZlibHeader);
    size = sizeof kZlibHeader;
  }
  size += DeflateRows(filtered, rowBytes + 1, last,
                      std::span(data + size, stripe.chunk.size() - 8 - size));
  // The last chunk is closed once every stripe's check value is known.
  stripe.chunkSize = last ? size : CloseChunk(stripe.chunk.data(), size);
}

void PngEncoder::FinishLastChunk() {
  std::uint32_t adler = stripes_[0].adler;
  for (std::size_t index = 1; index < stripeCount_; ++index)
    adler = adler32_combine(adler, stripes_[index].adler,
                            static_cast<z_off_t>(stripes_[index].filteredSize));
  Stripe& last = stripes_[stripeCount_ - 1];
  PutBigEndian(last.chunk.data() + 8 + last.chunkSize, adler);
  last.chunkSize = CloseChunk(last.chunk.data(), last.chunkSize + 4);
}

}  // namespace app::render::png
