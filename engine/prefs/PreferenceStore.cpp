#include "engine/prefs/PreferenceStore.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <bit>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <limits>
#include <set>
#include <system_error>
#include <utility>

#include "engine/prefs/Statement.h"
#include "engine/prefs/StoreWriter.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

// The schema marker: a file without these two tables is not ours and is never written.
constexpr std::string_view kSchemaTable = "parking_game_prefs_schema";
constexpr std::string_view kValuesTable = "parking_game_prefs";
constexpr std::int64_t kSchemaVersion = 1;
// Long enough to wait out another process's commit, short enough not to stall a frame badly.
constexpr int kBusyTimeoutMs = 1000;
// SQLite's companion files; they belong to the main file and travel with it.
constexpr std::string_view kCompanionSuffixes[] = {"-wal", "-shm", "-journal"};

using ValueMap = std::map<std::string, PrefValue, std::less<>>;

using prefs::Exec;
using prefs::Fail;
using prefs::QueryInt;
using prefs::SqliteFailure;
using prefs::Statement;

std::string Quoted(const fs::path& file) {
  return "'" + file.string() + "'";
}

enum class FileState { Ours, Empty, Corrupt, Foreign, Unreadable };

struct Inspection {
  FileState state = FileState::Empty;
  std::string reason;
  ValueMap entries;
  std::vector<DroppedEntry> dropped;
};

Inspection Corrupt(std::string reason) {
  return {FileState::Corrupt, std::move(reason), {}, {}};
}

Inspection Foreign(std::string reason) {
  return {FileState::Foreign, std::move(reason), {}, {}};
}

// Keys are shown in messages; control bytes and bytes outside ASCII are escaped so a
// hostile key cannot forge log lines.
std::string Printable(std::string_view bytes) {
  static constexpr char kHex[] = "0123456789abcdef";
  std::string text;
  for (const unsigned char c : bytes) {
    if (c >= 0x20 && c < 0x7f && c != '\\') {
      text += static_cast<char>(c);
    } else {
      text += "\\x";
      text += kHex[c >> 4];
      text += kHex[c & 0xf];
    }
  }
  return text;
}

std::string_view StorageName(int storage) {
  switch (storage) {
    case SQLITE_INTEGER:
      return "a whole number";
    case SQLITE_FLOAT:
      return "a real number";
    case SQLITE_TEXT:
      return "text";
    case SQLITE_BLOB:
      return "bytes";
    default:
      return "nothing";
  }
}

// A row's value, or why it cannot be one.
std::variant<PrefValue, std::string> DecodeValue(const Statement& row) {
  const bool textType = row.ColumnType(1) == SQLITE_TEXT;
  const int storage = row.ColumnType(2);
  const std::string type = row.Text(1);
  const bool isText = type == TypeName(PrefType::Text);
  const bool isInt = type == TypeName(PrefType::Int);
  const bool isFloat = type == TypeName(PrefType::Float);
  if (!textType || !(isText || isInt || isFloat)) return "unknown type '" + Printable(type) + "'";
  if (isText) {
    if (storage == SQLITE_TEXT) return PrefValue(row.Text(2));
    return "a text entry holds " + std::string(StorageName(storage));
  }
  if (storage != SQLITE_INTEGER) {
    return std::string(isInt ? "int" : "float") + " value is not a whole number but " +
           std::string(StorageName(storage));
  }
  const std::int64_t stored = row.Int(2);
  if (isInt) {
    if (stored >= std::numeric_limits<std::int32_t>::min() &&
        stored <= std::numeric_limits<std::int32_t>::max()) {
      return PrefValue(static_cast<std::int32_t>(stored));
    }
    return "int value " + std::to_string(stored) + " is out of range";
  }
  // Floats are kept as their 32-bit pattern: a REAL column would turn -0 into 0 and NaN into NULL.
  if (stored >= 0 && stored <= std::numeric_limits<std::uint32_t>::max())
    return PrefValue(std::bit_cast<float>(static_cast<std::uint32_t>(stored)));
  return "float pattern " + std::to_string(stored) + " is out of range";
}

std::set<std::string> Columns(sqlite3* db, std::string_view table) {
  Statement info(db, "SELECT name FROM pragma_table_info(?1)");
  info.BindText(1, table);
  std::set<std::string> names;
  while (info.Step()) names.insert(info.Text(0));
  return names;
}

Inspection InspectOpenDatabase(sqlite3* db) {
  // One read transaction, so the checks and the load see the same snapshot; closing the
  // connection ends it.
  Exec(db, "BEGIN");
  if (QueryInt(db, "SELECT count(*) FROM sqlite_schema") == 0) {
    // No tables may also be a first page too damaged to list them.
    Statement check(db, "PRAGMA quick_check");
    if (check.Step() && check.Text(0) != "ok") return Corrupt(check.Text(0));
    return {};
  }

  Statement tables(db,
                   "SELECT count(*) FROM sqlite_schema WHERE type = 'table' AND name IN (?1, ?2)");
  tables.BindText(1, kSchemaTable);
  tables.BindText(2, kValuesTable);
  if (!tables.Step() || tables.Int(0) != 2) {
    return Foreign("it has no " + std::string(kValuesTable) + " tables");
  }
  if (Columns(db, kSchemaTable) != std::set<std::string>{"version"} ||
      Columns(db, kValuesTable) != std::set<std::string>{"key", "type", "value"}) {
    return Foreign("its tables have our names but other columns than ours");
  }
  Statement versions(db, "SELECT version FROM " + std::string(kSchemaTable));
  std::vector<std::int64_t> found;
  while (versions.Step()) found.push_back(versions.Int(0));
  if (found != std::vector<std::int64_t>{kSchemaVersion}) {
    return Foreign("its schema version is not " + std::to_string(kSchemaVersion));
  }

  Statement check(db, "PRAGMA quick_check");
  if (check.Step() && check.Text(0) != "ok") return Corrupt(check.Text(0));

  Inspection result{FileState::Ours, {}, {}, {}};
  Statement rows(db, "SELECT key, type, value FROM " + std::string(kValuesTable));
  while (rows.Step()) {
    // Read before the text: reading converts a value, and its type is unknown after that.
    const bool textKey = rows.ColumnType(0) == SQLITE_TEXT;
    std::string key = rows.Text(0);
    auto value = DecodeValue(rows);
    if (!textKey) {
      result.dropped.push_back({Printable(key), "its key is not text"});
    } else if (auto* reason = std::get_if<std::string>(&value)) {
      result.dropped.push_back({Printable(key), std::move(*reason)});
    } else {
      result.entries.emplace(std::move(key), std::get<PrefValue>(std::move(value)));
    }
  }
  return result;
}

// Locks, memory, I/O and permissions say nothing about a file's contents, so such a file is
// left where it is. Every other failure (not a database, corrupt, a header or schema SQLite
// cannot take) comes from what the file holds.
bool AboutContents(int code) {
  switch (code & 0xff) {
    case SQLITE_BUSY:
    case SQLITE_LOCKED:
    case SQLITE_NOMEM:
    case SQLITE_IOERR:
    case SQLITE_CANTOPEN:
    case SQLITE_PERM:
    case SQLITE_READONLY:
    case SQLITE_FULL:
    case SQLITE_PROTOCOL:
    case SQLITE_INTERRUPT:
      return false;
    default:
      return true;
  }
}

// A "file:" address for SQLite, with every byte that could be read as URI syntax escaped.
std::string FileUri(const fs::path& file, std::string_view query) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  std::string uri = "file:";
  for (const unsigned char c : file.string()) {
    const bool plain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
                       c == '/' || c == '-' || c == '.' || c == '_' || c == '~';
    if (plain) {
      uri += static_cast<char>(c);
    } else {
      uri += '%';
      uri += kHex[c >> 4];
      uri += kHex[c & 0xf];
    }
  }
  return uri + "?" + std::string(query);
}

// Whether reading may create SQLite's companion files beside the database, and recover
// what a crashed writer left: only the game may, while it holds the file.
enum class Companions { MayCreate, MustNotCreate };

// Looks at an existing file through a read-only connection, which can neither write nor
// checkpoint it, so a file that turns out not to be ours is moved away exactly as found.
Inspection Inspect(const fs::path& file, Companions companions) {
  // Permission problems are checked first so they are not mistaken for corruption.
  const int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return {FileState::Unreadable, std::strerror(errno), {}, {}};
  ::close(fd);

  // Reading a database in WAL mode creates its -wal and -shm files. Without a -wal file
  // everything committed is in the main file, which can then be read as immutable:
  // nothing is created. With one, a writer is running or crashed, and the log must be read.
  fs::path log = file;
  log += "-wal";
  std::error_code ec;
  const bool immutable =
      companions == Companions::MustNotCreate && !fs::exists(fs::symlink_status(log, ec));
  const auto inspect = [&](const std::string& name, int flags) {
    sqlite3* raw = nullptr;
    const int rc = sqlite3_open_v2(name.c_str(), &raw, flags, nullptr);
    std::unique_ptr<sqlite3, int (*)(sqlite3*)> db(raw, sqlite3_close_v2);
    if (rc != SQLITE_OK) Fail(raw, rc);
    sqlite3_extended_result_codes(raw, 1);
    sqlite3_busy_timeout(raw, kBusyTimeoutMs);
    // Closing must not fold the log into the file: only reading happens here.
    sqlite3_db_config(raw, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    return InspectOpenDatabase(raw);
  };
  try {
    try {
      return immutable
                 ? inspect(FileUri(file, "immutable=1"), SQLITE_OPEN_READONLY | SQLITE_OPEN_URI)
                 : inspect(file.string(), SQLITE_OPEN_READONLY);
    } catch (const SqliteFailure& failure) {
      // A writer killed mid-transaction leaves a journal to roll back (or a log index to
      // rebuild), which needs write access. The game holds the file, so it does that
      // recovery, as SQLite would on any open, and reads what it restored.
      if ((failure.code & 0xff) != SQLITE_READONLY || companions != Companions::MayCreate) throw;
      return inspect(file.string(), SQLITE_OPEN_READWRITE);
    }
  } catch (const SqliteFailure& failure) {
    if (AboutContents(failure.code)) return Corrupt(failure.message);
    throw PreferenceStoreError("cannot read preferences file " + Quoted(file) + ": " +
                               failure.message);
  }
}

std::string Describe(const fs::path& file, const Inspection& found) {
  switch (found.state) {
    case FileState::Corrupt:
      return "preferences file " + Quoted(file) + " is corrupt (" + found.reason + ")";
    case FileState::Foreign:
      return "file " + Quoted(file) + " is not a preferences store (" + found.reason + ")";
    case FileState::Unreadable:
      return "preferences file " + Quoted(file) + " cannot be read (" + found.reason + ")";
    case FileState::Empty:
      return "file " + Quoted(file) + " is not a preferences store (it is empty)";
    case FileState::Ours:
      break;
  }
  return "preferences file " + Quoted(file) + " is fine";
}

std::string_view AsideWord(FileState state) {
  switch (state) {
    case FileState::Foreign:
      return "foreign";
    case FileState::Unreadable:
      return "unreadable";
    default:
      return "corrupt";
  }
}

// Renames without ever replacing an existing file; returns 0 or an errno value.
int RenameNoReplace(const fs::path& from, const fs::path& to) {
  if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) return 0;
  if (errno != EINVAL) return errno;
  // The file system lacks the flag; a hard link fails just as safely on an existing name.
  if (::link(from.c_str(), to.c_str()) != 0) return errno;
  if (::unlink(from.c_str()) != 0) return errno;
  return 0;
}

std::string LocalTimeStamp() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  char text[32];
  std::strftime(text, sizeof text, "%Y%m%d-%H%M%S", &local);
  return text;
}

bool AnyExists(const fs::path& base) {
  std::error_code ec;
  if (fs::exists(fs::symlink_status(base, ec))) return true;
  for (std::string_view suffix : kCompanionSuffixes) {
    fs::path companion = base;
    companion += suffix;
    if (fs::exists(fs::symlink_status(companion, ec))) return true;
  }
  return false;
}

// Moves the file and its companions to "<file>.<word>-YYYYMMDD-HHMMSS[-N]", a name that no
// file has yet, and returns the new name of the main file.
fs::path MoveAside(const fs::path& file, std::string_view word) {
  const std::string stem = file.string() + "." + std::string(word) + "-" + LocalTimeStamp();
  for (int attempt = 0; attempt < 1000; ++attempt) {
    const fs::path aside = attempt == 0 ? stem : stem + "-" + std::to_string(attempt);
    if (AnyExists(aside)) continue;
    const int error = RenameNoReplace(file, aside);
    if (error == EEXIST) continue;
    if (error != 0) {
      throw PreferenceStoreError("cannot move preferences file " + Quoted(file) + " aside to " +
                                 Quoted(aside) + ": " + std::strerror(error));
    }
    for (std::string_view suffix : kCompanionSuffixes) {
      fs::path from = file;
      from += suffix;
      fs::path to = aside;
      to += suffix;
      std::error_code ec;
      if (!fs::exists(fs::symlink_status(from, ec))) continue;
      // A stale journal left beside a new database would be replayed into it.
      if (const int companionError = RenameNoReplace(from, to); companionError != 0) {
        throw PreferenceStoreError("moved preferences file " + Quoted(file) + " to " +
                                   Quoted(aside) + " but cannot move " + Quoted(from) + ": " +
                                   std::strerror(companionError));
      }
    }
    return aside;
  }
  throw PreferenceStoreError("cannot find a free name to move preferences file " + Quoted(file) +
                             " aside");
}

void CreateSchema(sqlite3* db) {
  Exec(db, "PRAGMA journal_mode = WAL");
  // Every commit reaches the disk, so a crash of the machine loses no committed frame either.
  Exec(db, "PRAGMA synchronous = FULL");
  Exec(db, "BEGIN IMMEDIATE");
  const std::string schema(kSchemaTable);
  const std::string values(kValuesTable);
  Exec(db, ("CREATE TABLE IF NOT EXISTS " + schema + "(version INTEGER NOT NULL)").c_str());
  Exec(db, ("CREATE TABLE IF NOT EXISTS " + values +
            "(key TEXT PRIMARY KEY NOT NULL, type TEXT NOT NULL, value NOT NULL) WITHOUT ROWID")
               .c_str());
  Statement version(db, "INSERT INTO " + schema +
                            "(version) SELECT ?1 WHERE NOT EXISTS (SELECT 1 FROM " + schema + ")");
  version.BindInt(1, kSchemaVersion);
  version.Step();
  Exec(db, "COMMIT");
}

template <typename T>
const T* Find(const ValueMap& values, std::string_view key) {
  const auto found = values.find(key);
  return found == values.end() ? nullptr : std::get_if<T>(&found->second);
}

fs::path Absolute(const fs::path& file) {
  std::error_code ec;
  fs::path absolute = fs::absolute(file, ec);
  if (ec) {
    throw PreferenceStoreError("cannot resolve preferences file " + Quoted(file) + ": " +
                               ec.message());
  }
  return absolute;
}

std::string NotWritable(const fs::path& file, std::string_view what, int error) {
  return "preferences file " + Quoted(file) + " cannot be written (" + std::string(what) + ": " +
         std::strerror(error) +
         "); make the file and its folder writable, or choose another save file";
}

// Refuses before anything is read or moved: SQLite keeps its log and index beside the file,
// so a store needs its folder writable as much as the file itself.
void CheckWritable(const fs::path& file) {
  if (::access(file.parent_path().c_str(), W_OK) != 0)
    throw PreferenceStoreError(NotWritable(file, "its folder", errno));
  // An unreadable file is moved aside later, like a corrupt one.
  if (::access(file.c_str(), F_OK) == 0 && ::access(file.c_str(), R_OK) == 0 &&
      ::access(file.c_str(), W_OK) != 0)
    throw PreferenceStoreError(NotWritable(file, "the file", errno));
}

// Opens (creating when missing) and locks the file at `file`. Another process holding it
// is an error. A file moved away or replaced between the open and the lock is opened again,
// so the lock always belongs to the file now at that name.
int LockStoreFile(const fs::path& file) {
  for (int attempt = 0; attempt < 10; ++attempt) {
    const int fd = ::open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (fd < 0) {
      throw PreferenceStoreError("cannot open preferences file " + Quoted(file) + ": " +
                                 std::strerror(errno));
    }
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
      const int error = errno;
      ::close(fd);
      if (error == EWOULDBLOCK) {
        throw PreferenceStoreInUse("preferences file " + Quoted(file) +
                                   " is in use by another process; close the other game first, "
                                   "or choose another save file");
      }
      throw PreferenceStoreError("cannot lock preferences file " + Quoted(file) + ": " +
                                 std::strerror(error));
    }
    struct stat opened {};
    struct stat named {};
    if (::fstat(fd, &opened) == 0 && ::stat(file.c_str(), &named) == 0 &&
        opened.st_dev == named.st_dev && opened.st_ino == named.st_ino) {
      return fd;
    }
    ::close(fd);
  }
  throw PreferenceStoreError("cannot lock preferences file " + Quoted(file) +
                             ": it keeps being replaced");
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

PreferenceStore::FileLock::FileLock(FileLock&& other) noexcept
    : fd_(std::exchange(other.fd_, -1)) {}

PreferenceStore::FileLock& PreferenceStore::FileLock::operator=(FileLock&& other) noexcept {
  if (this != &other) {
    if (fd_ >= 0) ::close(fd_);
    fd_ = std::exchange(other.fd_, -1);
  }
  return *this;
}

PreferenceStore::FileLock::~FileLock() {
  if (fd_ >= 0) ::close(fd_);
}

PreferenceStore::PreferenceStore() = default;

PreferenceStore::PreferenceStore(PreferenceStore&& other) noexcept = default;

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
  std::unique_ptr<sqlite3, CloseDatabase> db(raw);
  if (rc != SQLITE_OK) Fail(raw, rc);
  sqlite3_extended_result_codes(raw, 1);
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
  CheckWritable(file);

  OpenResult result;
  // A file that cannot be read cannot be locked either; it is moved aside unlocked.
  const bool readable = !fs::exists(status) || ::access(file.c_str(), R_OK) == 0;
  if (readable) result.store.lock_ = FileLock(LockStoreFile(file));
  Inspection found = Inspect(file, Companions::MayCreate);

  if (found.state != FileState::Ours && found.state != FileState::Empty) {
    const fs::path aside = MoveAside(file, AsideWord(found.state));
    result.warning = Describe(file, found) + "; kept it as " + Quoted(aside) +
                     " and started with empty preferences";
    found.entries.clear();
  } else if (!found.dropped.empty()) {
    const fs::path aside = MoveAside(file, "corrupt");
    result.warning = "preferences file " + Quoted(file) +
                     " has entries that cannot be read: " + DroppedText(found.dropped) +
                     "; kept the file as it was as " + Quoted(aside) +
                     " and went on with its other " + std::to_string(found.entries.size()) +
                     " entries";
  }
  // The lock went with a file moved aside; the new file at the name needs its own.
  if (result.warning) result.store.lock_ = FileLock(LockStoreFile(file));

  try {
    result.store.db_ = OpenWritable(file);
  } catch (const SqliteFailure& failure) {
    // Damage that reading did not reach shows when writing starts; a file already replaced
    // by a new one is not moved again.
    if (!AboutContents(failure.code) || result.warning) {
      throw PreferenceStoreError("cannot open preferences file " + Quoted(file) + ": " +
                                 failure.message);
    }
    const fs::path aside = MoveAside(file, "corrupt");
    result.warning = "preferences file " + Quoted(file) + " is corrupt (" + failure.message +
                     "); kept it as " + Quoted(aside) + " and started with empty preferences";
    found = {};
    result.store.lock_ = FileLock(LockStoreFile(file));
    try {
      result.store.db_ = OpenWritable(file);
    } catch (const SqliteFailure& again) {
      throw PreferenceStoreError("cannot open preferences file " + Quoted(file) + ": " +
                                 again.message);
    }
  }
  result.store.file_ = file;
  if (!found.dropped.empty()) {
    // The readable entries are saved into the new file at once, before any frame.
    for (const auto& [key, value] : found.entries) result.store.pending_.emplace(key, value);
    if (auto failure = result.store.Commit()) throw PreferenceStoreError(*failure);
  }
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
  if (found.state != FileState::Ours) throw PreferenceStoreError(Describe(file, found));

  PreferenceStore store;
  store.values_ = std::move(found.entries);
  store.dropped_ = std::move(found.dropped);
  store.file_ = file;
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
  if (db_) pending_.insert_or_assign(std::string(key), std::nullopt);
}

void PreferenceStore::Set(std::string_view key, PrefValue value) {
  if (readOnly_) throw std::logic_error("preferences file " + Quoted(file_) + " is read-only");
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
      const std::string values(kValuesTable);
      Statement write(db,
                      "INSERT OR REPLACE INTO " + values + "(key, type, value) VALUES(?1, ?2, ?3)");
      Statement erase(db, "DELETE FROM " + values + " WHERE key = ?1");
      for (const auto& [key, change] : changes) {
        if (!change) {
          erase.BindText(1, key);
          erase.Step();
          erase.Reset();
          continue;
        }
        write.BindText(1, key);
        write.BindText(2, TypeName(TypeOf(*change)));
        if (const auto* number = std::get_if<std::int32_t>(&*change)) write.BindInt(3, *number);
        if (const auto* real = std::get_if<float>(&*change)) {
          write.BindInt(3, std::bit_cast<std::uint32_t>(*real));
        }
        if (const auto* text = std::get_if<std::string>(&*change)) write.BindText(3, *text);
        write.Step();
        write.Reset();
      }
    }
    Exec(db, "COMMIT");
  } catch (const SqliteFailure& failure) {
    if (!sqlite3_get_autocommit(db)) sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
    return "cannot save preferences to " + Quoted(file) + ": " + failure.message;
  }
  return std::nullopt;
}

}  // namespace

std::optional<std::string> PreferenceStore::Commit() {
  if (writer_) {
    writer_->HandOver(std::exchange(pending_, {}));
    return writer_->Flush();
  }
  if (!db_ || pending_.empty()) return std::nullopt;
  auto failure = WriteChanges(db_.get(), file_, pending_);
  if (!failure) pending_.clear();
  return failure;
}

std::optional<std::string> PreferenceStore::CommitInBackground() {
  if (!writer_) {
    if (!db_ || pending_.empty()) return std::nullopt;
    writer_ =
        std::make_unique<StoreWriter>([db = db_.get(), file = file_](const PrefChanges& changes) {
          return WriteChanges(db, file, changes);
        });
  }
  return writer_->HandOver(std::exchange(pending_, {}));
}

std::optional<std::string> PreferenceStore::Close() {
  std::optional<std::string> error = Commit();
  writer_.reset();
  db_.reset();
  lock_ = FileLock();
  return error;
}

}  // namespace engine
