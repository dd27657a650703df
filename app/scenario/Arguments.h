#pragma once
// The words of one script line and the usage of its command. The readers take an index
// among the arguments (the words after the command's own one or two words) and throw a
// ScriptError that quotes the usage when a word does not fit.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace app::scenario {

class Arguments {
 public:
  Arguments(std::vector<std::string> words, std::size_t commandWords, std::string usage);

  // Every word of the line, the command's own included.
  const std::vector<std::string>& Words() const { return words_; }
  const std::string& Usage() const { return usage_; }
  std::size_t Size() const { return words_.size() - commandWords_; }

  void Expect(std::size_t count) const { Expect(count, count); }
  void Expect(std::size_t min, std::size_t max) const;

  const std::string& Text(std::size_t index) const;
  // A finite decimal number, such as 2, -0.5, +1e3.
  double Number(std::size_t index) const;
  // Read straight as a 32-bit float, so it equals what a float preference holds.
  float Float(std::size_t index) const;
  std::int32_t Int(std::size_t index) const;
  // A whole number of 0 or more.
  long Count(std::size_t index) const;

  // Throws a ScriptError with the message and the usage.
  [[noreturn]] void Fail(const std::string& message) const;

 private:
  std::vector<std::string> words_;
  std::size_t commandWords_;
  std::string usage_;
};

}  // namespace app::scenario
