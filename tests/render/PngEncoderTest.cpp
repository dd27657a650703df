#include <gtest/gtest.h>
#include <zlib.h>

#include <cstring>
#include <fstream>
#include <iterator>
#include <random>
#include <string>
#include <variant>
#include <vector>

#include "app/TempFolder.h"
#include "app/render/PngFile.h"
#include "app/render/png/PngEncoder.h"

namespace test {
namespace {

using app::render::Surface;
using app::render::png::kStripeRows;
using Bytes = std::vector<std::uint8_t>;

// Rectangles of flat colour, a horizontal gradient and rows that repeat the one above:
// the runs the writer's matches are for.
Surface FlatPicture(int width, int height) {
  Bytes rgba(static_cast<std::size_t>(width) * height * 4);
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) {
      std::uint8_t* pixel = &rgba[(static_cast<std::size_t>(y) * width + x) * 4];
      const bool panel = (x / 7 + y / 5) % 3 == 0;
      pixel[0] = panel ? 200 : static_cast<std::uint8_t>(x);
      pixel[1] = panel ? 40 : static_cast<std::uint8_t>(y / 3);
      pixel[2] = static_cast<std::uint8_t>(x % 11 == 0 ? 255 : 17);
      pixel[3] = static_cast<std::uint8_t>(y % 9 == 0 ? 128 : 255);
    }
  return Surface(width, height, rgba.data());
}

// Every channel random, alpha too: nothing for a match to find.
Surface NoisePicture(int width, int height, unsigned seed = 7) {
  std::mt19937 random(seed);
  Bytes rgba(static_cast<std::size_t>(width) * height * 4);
  for (std::uint8_t& byte : rgba) byte = static_cast<std::uint8_t>(random());
  return Surface(width, height, rgba.data());
}

// Stripes of noise between stripes of flat colour, so stored and coded stripes meet.
Surface MixedPicture(int width, int height) {
  const Surface flat = FlatPicture(width, height), noise = NoisePicture(width, height);
  Bytes rgba = flat.Bytes();
  const std::size_t rowBytes = static_cast<std::size_t>(width) * 4;
  for (int y = 0; y < height; ++y)
    if (y / kStripeRows % 2 == 1)
      std::memcpy(&rgba[y * rowBytes], &noise.Bytes()[y * rowBytes], rowBytes);
  return Surface(width, height, rgba.data());
}

Bytes FileBytes(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  return Bytes(std::istreambuf_iterator<char>(in), {});
}

std::uint32_t BigEndian(const std::uint8_t* at) {
  return std::uint32_t{at[0]} << 24 | std::uint32_t{at[1]} << 16 | std::uint32_t{at[2]} << 8 |
         at[3];
}

// What zlib makes of the file: every chunk's CRC checked, the IDAT chunks' data inflated
// as one stream (zlib checks its Adler-32). Empty, with a failure, if anything is wrong.
Bytes InflatedRows(const Bytes& png) {
  const std::uint8_t signature[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
  if (png.size() < 8 || std::memcmp(png.data(), signature, 8) != 0) {
    ADD_FAILURE() << "no PNG signature";
    return {};
  }
  Bytes stream;
  std::string last;
  for (std::size_t at = 8; at + 12 <= png.size();) {
    const std::uint32_t length = BigEndian(&png[at]);
    const std::string type(reinterpret_cast<const char*>(&png[at + 4]), 4);
    if (at + 12 + length > png.size()) {
      ADD_FAILURE() << type << " runs past the file's end";
      return {};
    }
    const auto crc = static_cast<std::uint32_t>(crc32(0, &png[at + 4], 4 + length));
    EXPECT_EQ(crc, BigEndian(&png[at + 8 + length])) << "CRC of " << type;
    if (type == "IDAT") stream.insert(stream.end(), &png[at + 8], &png[at + 8 + length]);
    last = type;
    at += 12 + length;
  }
  EXPECT_EQ(last, "IEND");
  Bytes rows(BigEndian(&png[16]) * 4 * BigEndian(&png[20]) + BigEndian(&png[20]) + 1);
  uLongf size = rows.size();
  const int result = uncompress(rows.data(), &size, stream.data(), stream.size());
  EXPECT_EQ(result, Z_OK) << "zlib could not inflate the IDAT stream";
  if (result != Z_OK) return {};
  rows.resize(size);
  return rows;
}

// Writes the picture, then reads the file back both ways: zlib for the stream, the PNG
// reader for the pixels, which must be the same to the byte.
void ExpectRoundTrip(const Surface& picture, std::size_t* fileSize = nullptr) {
  const app::TempFolder folder("render-png-encoder-");
  const auto file = folder.Path() / "picture.png";
  ASSERT_EQ(app::render::WritePng(picture, file), std::nullopt);
  const Bytes png = FileBytes(file);
  if (fileSize) *fileSize = png.size();
  const Bytes rows = InflatedRows(png);
  const std::size_t rowBytes = static_cast<std::size_t>(picture.Width()) * 4 + 1;
  EXPECT_EQ(rows.size(), rowBytes * picture.Height());

  const auto read = app::render::ReadPng(file);
  ASSERT_TRUE(std::holds_alternative<Surface>(read)) << std::get<std::string>(read);
  const Surface& back = std::get<Surface>(read);
  ASSERT_EQ(back.Width(), picture.Width());
  ASSERT_EQ(back.Height(), picture.Height());
  const Bytes& expected = picture.Bytes();
  const Bytes& actual = back.Bytes();
  for (std::size_t at = 0; at < expected.size(); ++at)
    if (actual[at] != expected[at]) {
      const std::size_t pixel = at / 4;
      FAIL() << "pixel " << pixel % picture.Width() << "," << pixel / picture.Width() << " channel "
             << at % 4 << ": " << int{actual[at]} << " instead of " << int{expected[at]};
    }
}

TEST(PngEncoderTest, PicturesOfEveryShapeDecodeToTheirExactPixels) {
  struct Size {
    int width, height;
  };
  // Around the stripes' edges, odd widths, the game's own size and rows as wide as
  // deflate's window reaches back (8191 pixels) and one pixel wider.
  const Size sizes[] = {{1, 1},
                        {3, 2},
                        {7, kStripeRows - 1},
                        {5, kStripeRows},
                        {33, kStripeRows + 1},
                        {101, 2 * kStripeRows + 5},
                        {1280, 720},
                        {8191, 3},
                        {8192, 3}};
  for (const Size size : sizes) {
    SCOPED_TRACE(std::to_string(size.width) + "x" + std::to_string(size.height));
    {
      SCOPED_TRACE("flat");
      ExpectRoundTrip(FlatPicture(size.width, size.height));
    }
    {
      SCOPED_TRACE("noise");
      ExpectRoundTrip(NoisePicture(size.width, size.height));
    }
    {
      SCOPED_TRACE("noise and flat stripes");
      ExpectRoundTrip(MixedPicture(size.width, size.height));
    }
  }
}

TEST(PngEncoderTest, FlatColourShrinksAndNoiseGrowsByNoMoreThanItsFraming) {
  const int width = 640, height = 3 * kStripeRows;
  const std::size_t raw = static_cast<std::size_t>(width * 4 + 1) * height;
  std::size_t flat = 0, noise = 0;
  ExpectRoundTrip(FlatPicture(width, height), &flat);
  ExpectRoundTrip(NoisePicture(width, height), &noise);
  EXPECT_LT(flat, raw / 8);
  // Stored blocks: 5 bytes each 64 KiB, a chunk's framing for each stripe.
  EXPECT_LE(noise, raw + raw / 1000 + 200);
}

TEST(PngEncoderTest, HelpersChangeNoByteOfTheFile) {
  app::render::png::PngEncoder alone(0), shared(3);
  const Surface pictures[] = {MixedPicture(320, 7 * kStripeRows + 3), FlatPicture(1280, 720)};
  for (const Surface& picture : pictures) {
    // Twice each: the second run reuses buffers the first one filled.
    for (int round = 0; round < 2; ++round) {
      Bytes fromOne, fromMany;
      for (const auto piece : alone.Encode(picture))
        fromOne.insert(fromOne.end(), piece.begin(), piece.end());
      for (const auto piece : shared.Encode(picture))
        fromMany.insert(fromMany.end(), piece.begin(), piece.end());
      EXPECT_EQ(fromOne, fromMany);
    }
  }
}

}  // namespace
}  // namespace test
