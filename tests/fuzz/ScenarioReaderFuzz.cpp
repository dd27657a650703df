// The scenario reader on any text: it splits scripts into words or reports a script error,
// never anything else, and every word it reads comes back whole when quoted the way the
// runner's messages quote it.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "app/scenario/Arguments.h"
#include "app/scenario/ScriptError.h"
#include "app/scenario/ScriptText.h"
#include "app/scenario/Tokenizer.h"

using namespace app::scenario;

namespace {

// Every reader of an argument either gives a value or throws a ScriptError.
void ReadEveryWay(const ScriptLine& line) {
  const Arguments args(line.words, 1, "fuzz");
  for (std::size_t i = 0; i <= args.Size(); ++i) {
    try {
      args.Number(i);
    } catch (const ScriptError&) {
    }
    try {
      args.Float(i);
    } catch (const ScriptError&) {
    }
    try {
      args.Int(i);
    } catch (const ScriptError&) {
    }
    try {
      args.Count(i);
    } catch (const ScriptError&) {
    }
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  try {
    for (const ScriptLine& line : ReadScript(text)) {
      if (line.words.empty() || line.number < 1) std::abort();
      ReadEveryWay(line);
      for (const std::string& word : line.words) {
        const auto again = SplitWords(Quote(word));
        if (again.size() != 1 || again[0] != word) std::abort();
      }
    }
  } catch (const ScriptError&) {
  }
  return 0;
}
