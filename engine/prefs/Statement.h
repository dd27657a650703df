#pragma once
// A thin hold on SQLite for the store's own code: a failed call throws SqliteFailure with
// SQLite's code and message, and a prepared statement is finalized when it goes.
#include <sqlite3.h>

#include <cstdint>
#include <string>
#include <string_view>

namespace engine::prefs {

struct SqliteFailure {
  int code;
  std::string message;
};

[[noreturn]] inline void Fail(sqlite3* db, int code) {
  throw SqliteFailure{code, db ? sqlite3_errmsg(db) : sqlite3_errstr(code)};
}

inline void Exec(sqlite3* db, const char* sql) {
  const int rc = sqlite3_exec(db, sql, nullptr, nullptr, nullptr);
  if (rc != SQLITE_OK) Fail(db, rc);
}

class Statement {
 public:
  Statement(sqlite3* db, std::string_view sql) : db_(db) {
    const int rc =
        sqlite3_prepare_v2(db, sql.data(), static_cast<int>(sql.size()), &stmt_, nullptr);
    if (rc != SQLITE_OK) Fail(db, rc);
  }
  Statement(const Statement&) = delete;
  Statement& operator=(const Statement&) = delete;
  ~Statement() { sqlite3_finalize(stmt_); }

  void BindText(int index, std::string_view text) {
    // An empty view may carry a null pointer, which SQLite would bind as NULL.
    Check(sqlite3_bind_text(stmt_, index, text.empty() ? "" : text.data(),
                            static_cast<int>(text.size()), SQLITE_TRANSIENT));
  }
  void BindInt(int index, std::int64_t value) { Check(sqlite3_bind_int64(stmt_, index, value)); }

  // True while a row is available.
  bool Step() {
    const int rc = sqlite3_step(stmt_);
    if (rc == SQLITE_ROW) return true;
    if (rc == SQLITE_DONE) return false;
    Fail(db_, rc);
  }
  void Reset() {
    sqlite3_reset(stmt_);
    sqlite3_clear_bindings(stmt_);
  }

  int ColumnType(int column) const { return sqlite3_column_type(stmt_, column); }
  std::int64_t Int(int column) const { return sqlite3_column_int64(stmt_, column); }
  std::string Text(int column) const {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(stmt_, column));
    return text ? std::string(text, sqlite3_column_bytes(stmt_, column)) : std::string();
  }

 private:
  void Check(int rc) {
    if (rc != SQLITE_OK) Fail(db_, rc);
  }

  sqlite3* db_;
  sqlite3_stmt* stmt_ = nullptr;
};

// The first column of the first row, or 0 without a row.
inline std::int64_t QueryInt(sqlite3* db, const std::string& sql) {
  Statement query(db, sql);
  if (!query.Step()) return 0;
  return query.Int(0);
}

}  // namespace engine::prefs
