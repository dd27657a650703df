#include "engine/prefs/StoreFile.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <unistd.h>

#include <bit>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <limits>
#include <memory>
#include <set>
#include <system_error>
#include <utility>

#include "engine/prefs/Statement.h"

namespace engine::prefs {
namespace {

namespace fs = std::filesystem;

// SQLite's companion files; they belong to the main file and travel with it.
constexpr std::string_view kCompanionSuffixes[] = {"-wal", "-shm", "-journal"};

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

}  // namespace

std::string Quoted(const fs::path& file) {
  std::string quoted = "'";
  quoted += file.string();  // appended, not `"'" + ...`, which g++ 12 warns on wrongly
  quoted += '\'';
  return quoted;
}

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

namespace {

Inspection InspectContents(const fs::path& file, Companions companions) {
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

}  // namespace

Inspection Inspect(const fs::path& file, Companions companions) {
  Inspection found = InspectContents(file, companions);
  // The store never makes links, so a link whose target cannot be read as a store leads to
  // another program's file, not to a damaged store.
  std::error_code ec;
  if (found.state == FileState::Corrupt && fs::is_symlink(file, ec)) {
    return Foreign("it is a link to " + Quoted(fs::read_symlink(file, ec)) +
                   ", which cannot be read as a store: " + found.reason);
  }
  return found;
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

namespace {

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

std::string NotWritable(const fs::path& file, std::string_view what, int error) {
  return "preferences file " + Quoted(file) + " cannot be written (" + std::string(what) + ": " +
         std::strerror(error) +
         "); make the file and its folder writable, or choose another save file";
}

}  // namespace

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

void CheckWritable(const fs::path& file) {
  if (::access(file.parent_path().c_str(), W_OK) != 0)
    throw PreferenceStoreError(NotWritable(file, "its folder", errno));
  // An unreadable file is moved aside later, like a corrupt one.
  if (::access(file.c_str(), F_OK) == 0 && ::access(file.c_str(), R_OK) == 0 &&
      ::access(file.c_str(), W_OK) != 0)
    throw PreferenceStoreError(NotWritable(file, "the file", errno));
}

}  // namespace engine::prefs
