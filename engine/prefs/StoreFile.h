#pragma once
// The store's file as it lies on disk: what it holds (ours, empty, corrupt, foreign or
// unreadable) and its readable rows, moving a file that cannot be used aside under a free
// name, and the checks made before a store is opened for writing.
#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/prefs/PreferenceStore.h"

namespace engine::prefs {

// The schema marker: a file without these two tables is not ours and is never written.
constexpr std::string_view kSchemaTable = "parking_game_prefs_schema";
constexpr std::string_view kValuesTable = "parking_game_prefs";
constexpr std::int64_t kSchemaVersion = 1;
// Long enough to wait out another process's commit, short enough not to stall a frame badly.
constexpr int kBusyTimeoutMs = 1000;

using ValueMap = std::map<std::string, PrefValue, std::less<>>;

// A file name as messages show it.
std::string Quoted(const std::filesystem::path& file);

enum class FileState { Ours, Empty, Corrupt, Foreign, Unreadable };

struct Inspection {
  FileState state = FileState::Empty;
  std::string reason;
  ValueMap entries;
  std::vector<DroppedEntry> dropped;
};

// Whether reading may create SQLite's companion files beside the database, and recover
// what a crashed writer left: only the game may, while it holds the file.
enum class Companions { MayCreate, MustNotCreate };

// Looks at an existing file through a read-only connection, which can neither write nor
// checkpoint it, so a file that turns out not to be ours is moved away exactly as found.
Inspection Inspect(const std::filesystem::path& file, Companions companions);

// The warning or error that names the file and what is wrong with it.
std::string Describe(const std::filesystem::path& file, const Inspection& found);
// The word a file moved aside is named with: "corrupt", "foreign" or "unreadable".
std::string_view AsideWord(FileState state);

// Moves the file and its companions to "<file>.<word>-YYYYMMDD-HHMMSS[-N]", a name that no
// file has yet, and returns the new name of the main file.
std::filesystem::path MoveAside(const std::filesystem::path& file, std::string_view word);

// Locks, memory, I/O and permissions say nothing about a file's contents, so such a file is
// left where it is. Every other failure (not a database, corrupt, a header or schema SQLite
// cannot take) comes from what the file holds.
bool AboutContents(int code);

// Refuses before anything is read or moved: SQLite keeps its log and index beside the file,
// so a store needs its folder writable as much as the file itself.
void CheckWritable(const std::filesystem::path& file);

}  // namespace engine::prefs
