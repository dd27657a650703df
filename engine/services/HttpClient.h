#pragma once

#include <chrono>
#include <memory>
#include <optional>
#include <string>

#include "engine/services/WebRequest.h"

namespace engine {

// Issues HTTP and HTTPS GET requests on one worker thread (libcurl, opened with the worker at
// the first request) and hands their outcome to the main thread, so whatever waits on a request
// resumes there. Requests run side by side; one that hangs holds up no other. Every request is
// bounded: at most kBodyLimit bytes of the body are kept (the rest is not read, and the request
// still succeeds), and a request not finished within the time limit ends with a "timed out" error.
// Get, DeliverCompleted, WaitForInFlight and Shutdown are called from the main thread.
class HttpClient {
 public:
  static constexpr std::size_t kBodyLimit = 16 * 1024;
  static constexpr std::chrono::milliseconds kTimeLimit{10000};

  explicit HttpClient(std::chrono::milliseconds timeLimit = kTimeLimit);
  ~HttpClient();  // shuts down
  HttpClient(const HttpClient&) = delete;
  HttpClient& operator=(const HttpClient&) = delete;

  // Starts a GET. After Shutdown, while offline, or when libcurl cannot be loaded (logged as
  // an error once), the request ends at once with an error.
  std::shared_ptr<WebRequest> Get(std::string url);

  // With a reason, every later request fails at once with it as its error, sent nowhere and
  // without loading libcurl (a headless run that was given no address to ask); without
  // one, requests are sent again.
  void SetOffline(std::optional<std::string> reason);

  // Makes every request that has finished on the worker IsDone(), in the order they were
  // issued. Called by the engine once per frame.
  void DeliverCompleted();

  // Blocks until every request issued so far has finished on the worker, or the bound has
  // passed. A request still running then is ended with the error "timed out after N ms", so
  // headless runs do not depend on the network's timing. True when none had to be ended.
  // Nothing becomes IsDone() here; DeliverCompleted still does that.
  bool WaitForInFlight(std::chrono::milliseconds bound);

  // Stops the worker promptly, ending every unfinished request with an error (delivered by
  // the next DeliverCompleted). Safe to call more than once.
  void Shutdown();

 private:
  struct Transfer;
  struct Shared;
  // Opens libcurl and starts the worker unless it runs; false when curl cannot be loaded.
  bool StartWorker();
  void RunWorker();

  std::unique_ptr<Shared> shared_;
};

}  // namespace engine
