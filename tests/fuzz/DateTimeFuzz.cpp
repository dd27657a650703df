// The date-time readers on any text, in every culture: a text either reads as a real date
// and time or as nothing, and what is read is written and read back to the same value.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string_view>

#include "engine/services/Culture.h"
#include "engine/services/DateTime.h"

using engine::DateTime;

namespace {

void ExpectReal(const DateTime& value) {
  if (!DateTime::IsValid(value.Year(), value.Month(), value.Day(), value.Hour(), value.Minute(),
                         value.Second(), value.Millisecond()))
    std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  // The first bytes double as an amount of time to move every value read by.
  double seconds = 0;
  if (size >= sizeof seconds) std::memcpy(&seconds, data, sizeof seconds);

  for (const engine::Culture& culture : engine::Culture::All()) {
    const auto read = engine::TryParse(text, culture);
    if (!read) continue;
    ExpectReal(*read);
    const auto again = engine::TryParse(engine::Format(*read, culture), culture);
    if (!again || *again != *read) std::abort();
    ExpectReal(read->AddSeconds(seconds));
  }
  if (const auto iso = DateTime::ParseIso(text)) {
    ExpectReal(*iso);
    if (iso->ToIso() != text) std::abort();
    ExpectReal(iso->AddSeconds(seconds));
    ExpectReal(iso->AddDays(static_cast<std::int64_t>(size) * 1000003 - 500000000));
  }
  return 0;
}
