/*
 * Turns game events into JSON lines and keeps them in a queue file, or in memory when no file is
 * set. The calls share one Session: Start records the options, the file's path and its length at
 * that moment, LogEvent appends a line and drops events logged before any Start, and LoggedEvents
 * reads back from the recorded length. Lines from earlier runs thus stay in the file but out of
 * that result.
 */
#include "kits/analytics/Analytics.h"

#include <cerrno>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <string>
#include <system_error>
#include <utility>

#include "engine/Log.h"
#include "engine/services/DeviceClock.h"
#include "kits/analytics/KitSettings.h"

namespace analyticskit {
namespace {

struct Session {
  int starts = 0;
  StartOptions options;
  std::filesystem::path queueFile;
  // Where this process began appending to the queue file.
  std::uintmax_t queueStart = 0;
  // The events queued while there is no queue file.
  std::vector<nlohmann::ordered_json> inMemory;
};

Session& State() {
  static Session session;
  return session;
}

// The SDK's own messages, shown only as far as its logging options allow.
void Say(LogLevel level, const std::string& text) {
  const StartOptions& options = State().options;
  if (options.logging && level <= options.logLevel) engine::Log::Info("analyticskit: " + text);
}

bool Append(const std::filesystem::path& file, const std::string& line) {
  // Binary mode keeps the line end a single byte on every platform, and append mode preserves what
  // the file already holds.
  std::ofstream out(file, std::ios::app | std::ios::binary);
  // Flushed here so that a failed write shows in the check that follows; otherwise it would
  // surface only when the stream closes, after success was reported.
  if (out) out << line << '\n' << std::flush;
  if (out) return true;
  engine::Log::Warning("analyticskit: event lost: cannot append to the queue file \"" +
                       file.string() + "\": " + std::strerror(errno) +
                       "; check that its folder exists and is writable");
  return false;
}

}  // namespace

bool Analytics::IsStarted() {
  return State().starts > 0;
}

int Analytics::StartCount() {
  return State().starts;
}

const StartOptions& Analytics::Options() {
  return State().options;
}

const std::filesystem::path& Analytics::QueueFile() {
  return State().queueFile;
}

void Analytics::Start(const StartOptions& options) {
  Session& session = State();
  ++session.starts;
  // Stored before the message below, which Say filters by these new options.
  session.options = options;
  const std::filesystem::path queueFile = DefaultKitSettings().queueFile;
  // A repeated start with the same file keeps the old mark, so events this process has already
  // logged stay readable. The comparison needs the previous path, so it comes before the
  // assignment below.
  if (session.starts == 1 || queueFile != session.queueFile) {
    std::error_code ec;
    const std::uintmax_t size = std::filesystem::file_size(queueFile, ec);
    // A file that does not exist yet has no size, so reading starts at 0; one that already holds
    // 120 bytes is read from byte 120.
    session.queueStart = ec ? 0 : size;
  }
  session.queueFile = queueFile;
  Say(LogLevel::Info, "started; crash reporting " +
                          std::string(options.crashReporting ? "on" : "off") +
                          ", in-app messaging " + (options.messaging ? "on" : "off") + ", queue " +
                          (session.queueFile.empty() ? "in memory" : session.queueFile.string()));
}

void Analytics::LogEvent(Event event, const EventParameters& parameters) {
  Session& session = State();
  const std::string name(EventName(event));
  if (!IsStarted()) {
    engine::Log::Warning("analyticskit: event " + name +
                         " dropped: the SDK is not started; build it with the application key "
                         "first");
    return;
  }
  nlohmann::ordered_json line = {{"event", name},
                                 {"parameters", parameters.Values()},
                                 {"time", engine::DeviceClock::Now().ToIso()}};
  // A text that is not UTF-8 is written with replacement characters rather than lost.
  const std::string text = line.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
  // The text was dumped above, so moving the line away here still leaves it whole for the verbose
  // message.
  if (session.queueFile.empty()) {
    session.inMemory.push_back(std::move(line));
  } else if (!Append(session.queueFile, text)) {
    return;
  }
  Say(LogLevel::Verbose, "queued " + text);
}

std::vector<nlohmann::ordered_json> Analytics::LoggedEvents() {
  const Session& session = State();
  if (session.queueFile.empty()) return session.inMemory;
  std::ifstream in(session.queueFile, std::ios::binary);
  // If the file could not be opened, the seek fails too, the loop ends at once and the result is
  // empty.
  in.seekg(static_cast<std::streamoff>(session.queueStart));
  std::vector<nlohmann::ordered_json> events;
  for (std::string text; std::getline(in, text);) {
    // A line another program cut short or wrote is not one of ours.
    auto event = nlohmann::ordered_json::parse(text, nullptr, false);
    // With exceptions off, bad JSON parses to a discarded value, which is_object rejects. That
    // test must come first, because the lookups after it need an object.
    const bool ours = event.is_object() && event.contains("event") && event["event"].is_string() &&
                      event.contains("parameters") && event["parameters"].is_object();
    if (ours) events.push_back(std::move(event));
  }
  return events;
}

void Analytics::ResetForTests() {
  State() = Session();
  // Start takes the queue path from these settings, so they are reset too; the queue file on disk
  // is left as it is.
  DefaultKitSettings() = KitSettings();
}

}  // namespace analyticskit
