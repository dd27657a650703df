#include "app/render/png/RowDeflate.h"

#include <algorithm>
#include <array>
#include <cstring>

namespace app::render::png {
namespace {

// A deflate code: its bits in the order they go out (first bit lowest) and how many.
struct Code {
  std::uint32_t bits = 0;
  int length = 0;
};

constexpr std::size_t kMinMatch = 4;  // shorter matches cost more than their literals
constexpr std::size_t kMaxMatch = 258;
constexpr std::size_t kWindow = 32768;
constexpr std::size_t kStoredBlock = 65535;
constexpr int kEndOfBlock = 256;

constexpr std::uint32_t Reversed(std::uint32_t code, int length) {
  std::uint32_t reversed = 0;
  for (int bit = 0; bit < length; ++bit) reversed |= ((code >> bit) & 1u) << (length - 1 - bit);
  return reversed;
}

// The fixed literal/length code of `symbol` 0..287 (Huffman codes go out highest bit first).
constexpr Code FixedCode(int symbol) {
  const auto s = static_cast<std::uint32_t>(symbol);
  if (symbol < 144) return {Reversed(0x30 + s, 8), 8};
  if (symbol < 256) return {Reversed(0x190 + s - 144, 9), 9};
  if (symbol < 280) return {Reversed(s - 256, 7), 7};
  return {Reversed(0xC0 + s - 280, 8), 8};
}

constexpr std::array<int, 29> kLengthBase = {3,  4,  5,  6,   7,   8,   9,   10,  11, 13,
                                             15, 17, 19, 23,  27,  31,  35,  43,  51, 59,
                                             67, 83, 99, 115, 131, 163, 195, 227, 258};
constexpr std::array<int, 29> kLengthExtra = {0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 2, 2, 2,
                                              2, 3, 3, 3, 3, 4, 4, 4, 4, 5, 5, 5, 5, 0};
constexpr std::array<int, 30> kDistanceBase = {
    1,   2,   3,   4,   5,   7,    9,    13,   17,   25,   33,   49,   65,    97,    129,
    193, 257, 385, 513, 769, 1025, 1537, 2049, 3073, 4097, 6145, 8193, 12289, 16385, 24577};
constexpr std::array<int, 30> kDistanceExtra = {0, 0, 0,  0,  1,  1,  2,  2,  3,  3,
                                                4, 4, 5,  5,  6,  6,  7,  7,  8,  8,
                                                9, 9, 10, 10, 11, 11, 12, 12, 13, 13};

// A length's symbol with its extra bits after it, as one code.
constexpr std::array<Code, kMaxMatch + 1> MakeLengthCodes() {
  std::array<Code, kMaxMatch + 1> codes{};
  for (int length = 3; length <= static_cast<int>(kMaxMatch); ++length) {
    int index = static_cast<int>(kLengthBase.size()) - 1;
    while (kLengthBase[index] > length) --index;
    const Code symbol = FixedCode(257 + index);
    codes[length] = {symbol.bits | static_cast<std::uint32_t>(length - kLengthBase[index])
                                       << symbol.length,
                     symbol.length + kLengthExtra[index]};
  }
  return codes;
}

constexpr std::array<Code, 256> MakeLiteralCodes() {
  std::array<Code, 256> codes{};
  for (int byte = 0; byte < 256; ++byte) codes[byte] = FixedCode(byte);
  return codes;
}

constexpr auto kLengthCodes = MakeLengthCodes();
constexpr auto kLiteralCodes = MakeLiteralCodes();

// The fixed code of `distance` (five bits) with its extra bits.
Code DistanceCode(std::size_t distance) {
  int index = static_cast<int>(kDistanceBase.size()) - 1;
  while (static_cast<std::size_t>(kDistanceBase[index]) > distance) --index;
  return {Reversed(static_cast<std::uint32_t>(index), 5) |
              static_cast<std::uint32_t>(distance - kDistanceBase[index]) << 5,
          5 + kDistanceExtra[index]};
}

// Bits first-lowest into bytes, 32 at a time.
class BitWriter {
 public:
  explicit BitWriter(std::uint8_t* out) : out_(out) {}
  void Put(Code code) {
    pending_ |= static_cast<std::uint64_t>(code.bits) << count_;
    count_ += code.length;
    if (count_ >= 32) {
      const auto word = static_cast<std::uint32_t>(pending_);
      std::memcpy(out_, &word, 4);  // little-endian: the first bits in the first byte
      out_ += 4;
      pending_ >>= 32;
      count_ -= 32;
    }
  }
  // Pads to a byte boundary with zero bits; returns the end of what was written.
  std::uint8_t* Finish() {
    for (; count_ > 0; count_ -= 8, pending_ >>= 8) *out_++ = static_cast<std::uint8_t>(pending_);
    count_ = 0;
    return out_;
  }

 private:
  std::uint8_t* out_;
  std::uint64_t pending_ = 0;
  int count_ = 0;
};

std::uint32_t Load32(const std::uint8_t* at) {
  std::uint32_t value;
  std::memcpy(&value, at, 4);
  return value;
}
std::uint64_t Load64(const std::uint8_t* at) {
  std::uint64_t value;
  std::memcpy(&value, at, 8);
  return value;
}

// How many of the `longest` bytes from `at` repeat those `distance` bytes before them.
std::size_t MatchLength(const std::uint8_t* at, std::size_t distance, std::size_t longest) {
  std::size_t length = 0;
  for (; length + 8 <= longest; length += 8) {
    const std::uint64_t differ = Load64(at + length) ^ Load64(at + length - distance);
    if (differ) return length + static_cast<std::size_t>(__builtin_ctzll(differ) >> 3);
  }
  while (length < longest && at[length] == at[length - distance]) ++length;
  return length;
}

// One block with the fixed codes; an empty stored block after it unless `last`.
std::size_t WriteFixed(std::span<const std::uint8_t> rows, std::size_t rowBytes, bool last,
                       std::uint8_t* out) {
  const std::uint8_t* data = rows.data();
  const std::size_t size = rows.size();
  // A row back is out of reach for rows wider than deflate's window.
  const std::size_t rowDistance = rowBytes <= kWindow ? rowBytes : 0;
  const Code left = DistanceCode(4);
  const Code above = rowDistance ? DistanceCode(rowDistance) : Code{};
  BitWriter bits(out);
  bits.Put({last ? 0b011u : 0b010u, 3});  // final flag, then type 1 (fixed codes)
  std::size_t at = 0;
  while (at < size) {
    const std::size_t longest = std::min(kMaxMatch, size - at);
    if (longest >= kMinMatch) {
      const std::uint32_t next = Load32(data + at);
      std::size_t distance = 0;
      if (at >= 4 && next == Load32(data + at - 4))
        distance = 4;
      else if (rowDistance && at >= rowDistance && next == Load32(data + at - rowDistance))
        distance = rowDistance;
      if (distance) {
        const std::size_t length = MatchLength(data + at, distance, longest);
        bits.Put(kLengthCodes[length]);
        bits.Put(distance == 4 ? left : above);
        at += length;
        continue;
      }
    }
    bits.Put(kLiteralCodes[data[at]]);
    ++at;
  }
  bits.Put(FixedCode(kEndOfBlock));
  if (!last) bits.Put({0b000u, 3});  // a stored block, not final, then its empty length
  std::uint8_t* end = bits.Finish();
  if (!last) {
    const std::uint8_t emptyLength[] = {0x00, 0x00, 0xFF, 0xFF};
    std::memcpy(end, emptyLength, sizeof emptyLength);
    end += sizeof emptyLength;
  }
  return static_cast<std::size_t>(end - out);
}

std::size_t StoredSize(std::size_t size) {
  const std::size_t blocks = std::max<std::size_t>(1, (size + kStoredBlock - 1) / kStoredBlock);
  return size + 5 * blocks;
}

// The bytes as they are, in stored blocks of at most 65535 bytes.
std::size_t WriteStored(std::span<const std::uint8_t> rows, bool last, std::uint8_t* out) {
  std::uint8_t* end = out;
  std::size_t at = 0;
  do {
    const std::size_t length = std::min(kStoredBlock, rows.size() - at);
    const bool final = last && at + length == rows.size();
    const auto low = static_cast<std::uint8_t>(length),
               high = static_cast<std::uint8_t>(length >> 8);
    const std::uint8_t header[] = {static_cast<std::uint8_t>(final ? 1 : 0), low, high,
                                   static_cast<std::uint8_t>(~low),
                                   static_cast<std::uint8_t>(~high)};
    std::memcpy(end, header, sizeof header);
    std::memcpy(end + sizeof header, rows.data() + at, length);
    end += sizeof header + length;
    at += length;
  } while (at < rows.size());
  return static_cast<std::size_t>(end - out);
}

}  // namespace

std::size_t DeflateRowsBound(std::size_t size) {
  // A literal takes at most 9 bits; the block's header, end and the empty stored block 8 bytes.
  return std::max(size + size / 8 + 16, StoredSize(size));
}

std::size_t DeflateRows(std::span<const std::uint8_t> rows, std::size_t rowBytes, bool last,
                        std::span<std::uint8_t> out) {
  const std::size_t written = WriteFixed(rows, rowBytes, last, out.data());
  if (written <= StoredSize(rows.size())) return written;
  return WriteStored(rows, last, out.data());
}

}  // namespace app::render::png
