/*
 * Keeps preference values in a map in memory and saves their changes to an SQLite file, one batch
 * per transaction. Opening for the game locks the file, inspects it and loads its rows, moves it
 * aside when it cannot be used as it is, and then opens the connection that later saves use.
 * Opening read-only loads the rows and keeps neither lock nor connection. Setters change the map
 * at once and note the newest change per key in pending_. Commit() writes those itself until
 * CommitInBackground() has started a writer; from then on both hand their batches to it. Teardown
 * must go writer, connection, lock.
 */
#include "engine/prefs/PreferenceStore.h"

#include <sqlite3.h>

#include <bit>
#include <system_error>
#include <utility>

#include "engine/prefs/Statement.h"
#include "engine/prefs/StoreFile.h"
#include "engine/prefs/StoreWriter.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

using prefs::AboutContents;
using prefs::AsideWord;
using prefs::CheckWritable;
using prefs::Companions;
using prefs::Describe;
using prefs::Exec;
using prefs::Fail;
using prefs::FileLock;
using prefs::FileState;
using prefs::Inspect;
using prefs::Inspection;
using prefs::kBusyTimeoutMs;
using prefs::kSchemaTable;
using prefs::kSchemaVersion;
using prefs::kValuesTable;
using prefs::MoveAside;
using prefs::Quoted;
using prefs::SqliteFailure;
using prefs::Statement;
using prefs::ValueMap;

// Each saving frame adds a page or so to the write-ahead log. Folded back into the file
// every this many pages, and cut back to this size whenever it starts over, the log stays
// within a few hundred KB however long a session saves, so the store's disk use follows
// the size of its values, not the number of frames.
constexpr int kLogPagesPerCheckpoint = 64;
// At SQLite's usual page size of 4096 bytes, 64 pages come to the same 262144 bytes.
constexpr int kLogBytesKept = 256 * 1024;

// Runs at every writable open, on new and existing files alike, so each step must leave a finished
// store unchanged.
void CreateSchema(sqlite3* db) {
  Exec(db, "PRAGMA journal_mode = WAL");
  Exec(db, ("PRAGMA wal_autocheckpoint = " + std::to_string(kLogPagesPerCheckpoint)).c_str());
  Exec(db, ("PRAGMA journal_size_limit = " + std::to_string(kLogBytesKept)).c_str());
  // Every commit reaches the disk, so a crash of the machine loses no committed frame either.
  Exec(db, "PRAGMA synchronous = FULL");
  Exec(db, "BEGIN IMMEDIATE");
  const std::string schema(kSchemaTable);
  const std::string values(kValuesTable);
  Exec(db, ("CREATE TABLE IF NOT EXISTS " + schema + "(version INTEGER NOT NULL)").c_str());
  Exec(db, ("CREATE TABLE IF NOT EXISTS " + values +
            "(key TEXT PRIMARY KEY NOT NULL, type TEXT NOT NULL, value NOT NULL) WITHOUT ROWID")
               .c_str());
  // Adds the version row only while the table is empty. A second row, even with the same number,
  // would make the next Inspect() call the file foreign.
  Statement version(db, "INSERT INTO " + schema +
                            "(version) SELECT ?1 WHERE NOT EXISTS (SELECT 1 FROM " + schema + ")");
  version.BindInt(1, kSchemaVersion);
  version.Step();
  Exec(db, "COMMIT");
}

// Gives nullptr both for a missing key and for a value of another type; nothing is converted. The
// pointer leads into the map, so it must be used before the key is changed or erased.
template <typename T>
const T* Find(const ValueMap& values, std::string_view key) {
  const auto found = values.find(key);
  return found == values.end() ? nullptr : std::get_if<T>(&found->second);
}

// Fixes the path against the current folder once, so a later change of folder does not redirect
// the store. A bare name also gains a parent folder, which Open() needs.
fs::path Absolute(const fs::path& file) {
  std::error_code ec;
  fs::path absolute = fs::absolute(file, ec);
  if (ec) {
    throw PreferenceStoreError("cannot resolve preferences file " + Quoted(file) + ": " +
                               ec.message());
  }
  return absolute;
}

std::string DroppedText(const std::vector<DroppedEntry>& dropped) {
  std::string text;
  for (const auto& entry : dropped)
    text += (text.empty() ? "" : ", ") + ("'" + entry.key + "' (" + entry.reason + ")");
  return text;
}

}  // namespace

PrefType TypeOf(const PrefValue& value) {
  return static_cast<PrefType>(value.index());
}

// These words are stored in each row and compared again on loading. Changing one would make
// existing rows of that type load as dropped entries.
std::string_view TypeName(PrefType type) {
  switch (type) {
    case PrefType::Int:
      return "int";
    case PrefType::Float:
      return "float";
    case PrefType::Text:
      return "text";
  }
  return "unknown";
}

void PreferenceStore::CloseDatabase::operator()(sqlite3* db) const {
  sqlite3_close_v2(db);
}

// Defined here and not in the header because destroying writer_ needs the complete FrameCommitter
// type, which the header only declares.
PreferenceStore::PreferenceStore() = default;

PreferenceStore::PreferenceStore(PreferenceStore&& other) noexcept = default;

// Written out because a memberwise move follows declaration order and would release our lock
// before our connection closes.
PreferenceStore& PreferenceStore::operator=(PreferenceStore&& other) noexcept {
  if (this != &other) {
    if (db_) Commit();
    writer_.reset();  // it writes through our connection, closed below
    values_ = std::move(other.values_);
    pending_ = std::move(other.pending_);
    dropped_ = std::move(other.dropped_);
    db_ = std::move(other.db_);  // closes ours before its lock goes
    writer_ = std::move(other.writer_);
    lock_ = std::move(other.lock_);
    file_ = std::move(other.file_);
    readOnly_ = other.readOnly_;
  }
  return *this;
}

PreferenceStore::~PreferenceStore() {
  if (db_) Commit();
}

std::unique_ptr<sqlite3, PreferenceStore::CloseDatabase> PreferenceStore::OpenWritable(
    const fs::path& file) {
  sqlite3* raw = nullptr;
  const int rc =
      sqlite3_open_v2(file.c_str(), &raw, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
  // Owned before the result is checked, since SQLite usually returns a handle even when opening
  // fails, and that handle must be closed too.
  std::unique_ptr<sqlite3, CloseDatabase> db(raw);
  if (rc != SQLITE_OK) Fail(raw, rc);
  sqlite3_extended_result_codes(raw, 1);
  // Set before the schema work, so a short lock held by a reader is waited for instead of failing
  // the open.
  sqlite3_busy_timeout(raw, kBusyTimeoutMs);
  CreateSchema(raw);
  return db;
}

PreferenceStore::OpenResult PreferenceStore::Open(const fs::path& requested) {
  const fs::path file = Absolute(requested);
  std::error_code ec;
  fs::create_directories(file.parent_path(), ec);
  if (ec) {
    throw PreferenceStoreError("cannot create the folder of preferences file " + Quoted(file) +
                               ": " + ec.message());
  }

  const fs::file_status status = fs::status(file, ec);
  if (fs::exists(status) && !fs::is_regular_file(status)) {
    throw PreferenceStoreError("preferences file " + Quoted(file) + " is not a regular file");
  }
  // Checked before the file is created, locked or moved, so a refusal here leaves an existing file
  // as it was.
  CheckWritable(file);

  OpenResult result;
  // A file that cannot be read cannot be locked either; it is moved aside unlocked.
  const bool readable = !fs::exists(status) || ::access(file.c_str(), R_OK) == 0;
  // The lock comes before Inspect(), which may recover an interrupted transaction by writing to
  // the file. Take() also creates a missing file, so inspection has something to open.
  if (readable) result.store.lock_ = FileLock::Take(file);
  Inspection found = Inspect(file, Companions::MayCreate);

  if (found.state != FileState::Ours && found.state != FileState::Empty) {
    const fs::path aside = MoveAside(file, AsideWord(found.state));
    result.warning = Describe(file, found) + "; kept it as " + Quoted(aside) +
                     " and started with empty preferences";
    found.entries.clear();
  } else if (!found.dropped.empty()) {
    // The whole file is moved, unreadable rows included, while found.entries keeps the good rows
    // for the new file.
    const fs::path aside = MoveAside(file, "corrupt");
    result.warning = "preferences file " + Quoted(file) +
                     " has entries that cannot be read: " + DroppedText(found.dropped) +
                     "; kept the file as it was as " + Quoted(aside) +
                     " and went on with its other " + std::to_string(found.entries.size()) +
                     " entries";
  }
  // The lock went with a file moved aside; the new file at the name needs its own.
  if (result.warning) result.store.lock_ = FileLock::Take(file);

  try {
    result.store.db_ = OpenWritable(file);
  } catch (const SqliteFailure& failure) {
    // Damage that reading did not reach shows when writing starts; a file already replaced
    // by a new one is not moved again.
    if (!AboutContents(failure.code) || result.warning) {
      throw PreferenceStoreError("cannot open preferences file " + Quoted(file) + ": " +
                                 failure.message);
    }
    // OpenWritable() closed its connection while unwinding, so nothing of ours has the database
    // open during the move. For example, SQLITE_CORRUPT leads here, while SQLITE_BUSY was thrown
    // above because it says nothing about the contents.
    const fs::path aside = MoveAside(file, "corrupt");
    result.warning = "preferences file " + Quoted(file) + " is corrupt (" + failure.message +
                     "); kept it as " + Quoted(aside) + " and started with empty preferences";
    found = {};
    result.store.lock_ = FileLock::Take(file);
    try {
      result.store.db_ = OpenWritable(file);
    } catch (const SqliteFailure& again) {
      throw PreferenceStoreError("cannot open preferences file " + Quoted(file) + ": " +
                                 again.message);
    }
  }
  // Set before the commit below, whose error message names this path.
  result.store.file_ = file;
  if (!found.dropped.empty()) {
    // The readable entries are saved into the new file at once, before any frame.
    for (const auto& [key, value] : found.entries) result.store.pending_.emplace(key, value);
    if (auto failure = result.store.Commit()) throw PreferenceStoreError(*failure);
  }
  // Moved only now, because the loop above still had to copy the entries into pending_.
  result.store.values_ = std::move(found.entries);
  return result;
}

PreferenceStore PreferenceStore::OpenReadOnly(const fs::path& requested) {
  const fs::path file = Absolute(requested);
  std::error_code ec;
  const fs::file_status status = fs::status(file, ec);
  if (!fs::exists(status)) {
    throw PreferenceStoreError("preferences file " + Quoted(file) + " does not exist");
  }
  if (!fs::is_regular_file(status)) {
    throw PreferenceStoreError("preferences file " + Quoted(file) + " is not a regular file");
  }
  Inspection found = Inspect(file, Companions::MustNotCreate);
  // An empty file (or a database without tables) is what the game opens as an empty store.
  if (found.state != FileState::Ours && found.state != FileState::Empty)
    throw PreferenceStoreError(Describe(file, found));

  PreferenceStore store;
  store.values_ = std::move(found.entries);
  store.dropped_ = std::move(found.dropped);
  store.file_ = file;
  // Setters now throw, and with no db_ a commit has nothing to do.
  store.readOnly_ = true;
  return store;
}

std::optional<PrefType> PreferenceStore::TypeAt(std::string_view key) const {
  const auto found = values_.find(key);
  if (found == values_.end()) return std::nullopt;
  return TypeOf(found->second);
}

std::int32_t PreferenceStore::GetInt(std::string_view key, std::int32_t fallback) const {
  const auto* value = Find<std::int32_t>(values_, key);
  return value ? *value : fallback;
}

float PreferenceStore::GetFloat(std::string_view key, float fallback) const {
  const auto* value = Find<float>(values_, key);
  return value ? *value : fallback;
}

std::string PreferenceStore::GetText(std::string_view key, std::string_view fallback) const {
  const auto* value = Find<std::string>(values_, key);
  return value ? *value : std::string(fallback);
}

void PreferenceStore::SetInt(std::string_view key, std::int32_t value) {
  Set(key, value);
}
void PreferenceStore::SetFloat(std::string_view key, float value) {
  Set(key, value);
}
void PreferenceStore::SetText(std::string_view key, std::string_view value) {
  Set(key, std::string(value));
}

bool PreferenceStore::HasKey(std::string_view key) const {
  return values_.contains(key);
}

void PreferenceStore::DeleteKey(std::string_view key) {
  if (readOnly_) throw std::logic_error("preferences file " + Quoted(file_) + " is read-only");
  if (const auto found = values_.find(key); found != values_.end()) values_.erase(found);
  // Replaces an earlier pending set of the same key, so setting and then deleting within one frame
  // saves just the delete. It is noted even when the key is not in memory. Without a connection
  // nothing is noted, as no commit would ever empty the map.
  if (db_) pending_.insert_or_assign(std::string(key), std::nullopt);
}

void PreferenceStore::Set(std::string_view key, PrefValue value) {
  if (readOnly_) throw std::logic_error("preferences file " + Quoted(file_) + " is read-only");
  // Copies the value, so this must precede the next line, which moves it away. Three sets of one
  // key between commits leave one change, the last.
  if (db_) pending_.insert_or_assign(std::string(key), value);
  values_.insert_or_assign(std::string(key), std::move(value));
}

std::vector<PrefEntry> PreferenceStore::Entries() const {
  std::vector<PrefEntry> entries;
  entries.reserve(values_.size());
  for (const auto& [key, value] : values_) entries.push_back({key, value});
  return entries;
}

namespace {

// One transaction for the whole batch.
std::optional<std::string> WriteChanges(sqlite3* db, const fs::path& file,
                                        const PrefChanges& changes) {
  try {
    Exec(db, "BEGIN IMMEDIATE");
    {
      // Both statements serve the whole batch and are finalized at the end of this block, before
      // COMMIT or, after a failure, ROLLBACK runs.
      const std::string values(kValuesTable);
      Statement write(db,
                      "INSERT OR REPLACE INTO " + values + "(key, type, value) VALUES(?1, ?2, ?3)");
      Statement erase(db, "DELETE FROM " + values + " WHERE key = ?1");
      for (const auto& [key, change] : changes) {
        if (!change) {
          erase.BindText(1, key);
          erase.Step();
          // SQLite refuses new bindings on a statement that has been stepped and not reset.
          erase.Reset();
          continue;
        }
        write.BindText(1, key);
        write.BindText(2, TypeName(TypeOf(*change)));
        if (const auto* number = std::get_if<std::int32_t>(&*change)) write.BindInt(3, *number);
        if (const auto* real = std::get_if<float>(&*change)) {
          // Stores the bits as an unsigned number: 1.5 becomes 1069547520 and -0 becomes
          // 2147483648. Going through a signed type would make the latter negative, and loading
          // drops negative patterns.
          write.BindInt(3, std::bit_cast<std::uint32_t>(*real));
        }
        if (const auto* text = std::get_if<std::string>(&*change)) write.BindText(3, *text);
        write.Step();
        write.Reset();
      }
    }
    Exec(db, "COMMIT");
  } catch (const SqliteFailure& failure) {
    // SQLite ends the transaction itself on some errors, so this asks first. One left open would
    // make the next BEGIN fail.
    if (!sqlite3_get_autocommit(db)) sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
    return "cannot save preferences to " + Quoted(file) + ": " + failure.message;
  }
  return std::nullopt;
}

}  // namespace

std::optional<std::string> PreferenceStore::Commit() {
  if (writer_) {
    // Handed over even when empty, which asks the writer to retry a failed batch. The result that
    // counts comes from Flush(), after that write.
    writer_->HandOver(std::exchange(pending_, {}));
    return writer_->Flush();
  }
  if (!db_ || pending_.empty()) return std::nullopt;
  auto failure = WriteChanges(db_.get(), file_, pending_);
  // Kept on failure, so the next commit writes these changes with any newer values already merged
  // in by key.
  if (!failure) pending_.clear();
  return failure;
}

std::optional<std::string> PreferenceStore::CommitInBackground() {
  if (!writer_) {
    // No writer is started until there is a first change to save.
    if (!db_ || pending_.empty()) return std::nullopt;
    // The writer holds the raw connection and its own copy of the path, not this store, so the
    // store can be moved while it runs. The connection must outlive it.
    writer_ =
        std::make_unique<StoreWriter>([db = db_.get(), file = file_](const PrefChanges& changes) {
          return WriteChanges(db, file, changes);
        });
  }
  // The exchange leaves pending_ definitely empty, which a plain move does not promise.
  return writer_->HandOver(std::exchange(pending_, {}));
}

// Returns the commit's error but closes regardless. A second call finds no connection and returns
// nothing.
std::optional<std::string> PreferenceStore::Close() {
  std::optional<std::string> error = Commit();
  writer_.reset();
  db_.reset();
  lock_ = prefs::FileLock();
  return error;
}

}  // namespace engine
