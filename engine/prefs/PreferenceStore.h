#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/prefs/FileLock.h"

struct sqlite3;

namespace engine {

// The three kinds of value a preference can hold; the variant index matches PrefType.
using PrefValue = std::variant<std::int32_t, float, std::string>;
enum class PrefType { Int, Float, Text };

PrefType TypeOf(const PrefValue& value);
// "int", "float" or "text": the names tools print and the database stores.
std::string_view TypeName(PrefType type);

// Changes not yet saved: a value to write, or nullopt for a delete.
using PrefChanges = std::map<std::string, std::optional<PrefValue>, std::less<>>;
// `newer` over `older`: the newest value of each key, every key of both.
inline PrefChanges JoinChanges(PrefChanges older, PrefChanges newer) {
  newer.merge(older);  // keeps newer's entry where both have the key
  return newer;
}

class FrameCommitter;

struct PrefEntry {
  std::string key;
  PrefValue value;
};

// A row of a store file that could not be read as a value, and why.
struct DroppedEntry {
  std::string key;  // printable: bytes outside ASCII text are written as \xNN
  std::string reason;
};

// Raised when a preferences file cannot be used and nothing safe can be done about it.
struct PreferenceStoreError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// Raised when another process has the file open for writing: two writers would each save
// their own stale copy of the values over the other's.
struct PreferenceStoreInUse : PreferenceStoreError {
  using PreferenceStoreError::PreferenceStoreError;
};

// The persistent key-value store behind Preferences: typed values under text keys,
// read and written in memory, saved to an SQLite file by Commit() in one transaction.
class PreferenceStore {
 public:
  struct OpenResult;

  // A store that lives only in memory; Commit() has nothing to save.
  PreferenceStore();

  // For the game: creates the file (and its folder) when missing, and holds it for
  // writing until closed. A corrupt, foreign or unreadable file is moved aside under a free
  // name and the store starts empty; a file of ours with rows that cannot be read is moved
  // aside too, and the store goes on with the readable rows, written back at once. The
  // warning then says what happened, naming both files and every dropped key.
  // Throws PreferenceStoreInUse when another process holds the file, and
  // PreferenceStoreError when the file or its folder cannot be written or no usable store
  // can be set up at `file` without losing the old one.
  static OpenResult Open(const std::filesystem::path& file);

  // For tools: reads an existing store without creating, moving, locking or writing
  // anything, also while a game holds it. Rows that cannot be read are left out and listed
  // by Dropped(); an empty file, or a database without tables, reads as an empty store, as
  // the game opens it. Throws PreferenceStoreError naming the file when it is missing,
  // corrupt or foreign (a link whose target cannot be read as a store is foreign). Setters throw
  // std::logic_error on such a store.
  static PreferenceStore OpenReadOnly(const std::filesystem::path& file);

  PreferenceStore(PreferenceStore&& other) noexcept;
  PreferenceStore& operator=(PreferenceStore&& other) noexcept;
  // Commits what is pending; an error at this point cannot be reported, so call Close()
  // to see it.
  ~PreferenceStore();

  // The type the key holds, if it is there.
  std::optional<PrefType> TypeAt(std::string_view key) const;
  // A missing key, or one holding another type, gives the fallback.
  std::int32_t GetInt(std::string_view key, std::int32_t fallback) const;
  float GetFloat(std::string_view key, float fallback) const;
  std::string GetText(std::string_view key, std::string_view fallback) const;

  void SetInt(std::string_view key, std::int32_t value);
  void SetFloat(std::string_view key, float value);
  void SetText(std::string_view key, std::string_view value);
  bool HasKey(std::string_view key) const;
  void DeleteKey(std::string_view key);

  // Every entry, sorted by key (byte order).
  std::vector<PrefEntry> Entries() const;
  // The rows of the file that were left out when it was opened.
  const std::vector<DroppedEntry>& Dropped() const { return dropped_; }

  // Saves every set and delete since the last commit in one transaction: the batch stays
  // whole, so a purchase (money and the item) is saved entirely or not at all. On failure
  // the changes stay pending, joined by later ones, for the next commit, and the error
  // names the file.
  // Once the store commits in the background, this hands the changes over and waits until
  // everything is written.
  std::optional<std::string> Commit();
  // What the frame loop calls: hands the changes since the last commit to the store's
  // writer thread, which commits them in order, each batch whole, and returns at once;
  // it waits only while StoreWriter::kMostFramesBehind hand-overs are still unwritten, so
  // a kill loses at most that many. Returns why the last write that finished failed, if
  // it did; a failed batch is kept and tried again with the next call.
  std::optional<std::string> CommitInBackground();
  // Commits, then closes the file; the store keeps working in memory afterwards.
  std::optional<std::string> Close();

 private:
  struct CloseDatabase {
    void operator()(sqlite3* db) const;
  };
  void Set(std::string_view key, PrefValue value);
  // Opens the file for writing and sets up our tables; throws the SQLite failure.
  static std::unique_ptr<sqlite3, CloseDatabase> OpenWritable(const std::filesystem::path& file);

  std::map<std::string, PrefValue, std::less<>> values_;
  // Changes not yet committed or handed over.
  PrefChanges pending_;
  std::vector<DroppedEntry> dropped_;
  // Declared before db_ so it is released after the connection closes: closing another
  // descriptor of the file while SQLite has it open would drop SQLite's own locks.
  prefs::FileLock lock_;
  std::unique_ptr<sqlite3, CloseDatabase> db_;
  // The writer thread, started by the first commit in the background; declared after db_
  // so it stops first.
  std::unique_ptr<FrameCommitter> writer_;
  std::filesystem::path file_;
  bool readOnly_ = false;
};

struct PreferenceStore::OpenResult {
  PreferenceStore store;
  std::optional<std::string> warning;
};

}  // namespace engine
