#include "engine/services/HttpClient.h"

#include <algorithm>
#include <condition_variable>
#include <mutex>
#include <optional>
#include <thread>
#include <utility>
#include <vector>

#include "engine/Log.h"
#include "engine/services/CurlLibrary.h"
#include "engine/services/SharedLibrary.h"

namespace engine {
namespace {

struct Outcome {
  std::string error;
  long statusCode = 0;
  std::string body;
};

constexpr const char* kShutDown = "cancelled: the HTTP client shut down";

Outcome Failure(std::string error) {
  return Outcome{std::move(error), 0, {}};
}

}  // namespace

struct HttpClient::Transfer {
  explicit Transfer(std::shared_ptr<WebRequest> r) : request(std::move(r)) {}

  std::shared_ptr<WebRequest> request;
  // Guarded by Shared::mutex. Set once: by the worker, or by a wait that gave up.
  std::optional<Outcome> outcome;
  // Worker only.
  CURL* easy = nullptr;
  std::string body;
  bool bodyCut = false;  // the body went past kBodyLimit and the transfer was stopped there
  char errorText[CURL_ERROR_SIZE] = {};

  // Keeps the body up to the limit; refusing more bytes makes curl stop the transfer.
  static std::size_t AppendBody(char* data, std::size_t size, std::size_t count, void* self) {
    auto& transfer = *static_cast<Transfer*>(self);
    const std::size_t bytes = size * count;
    const std::size_t room = kBodyLimit - transfer.body.size();
    transfer.body.append(data, std::min(bytes, room));
    if (bytes <= room) return bytes;
    transfer.bodyCut = true;
    return CURL_WRITEFUNC_ERROR;
  }
};

struct HttpClient::Shared {
  std::mutex mutex;
  std::condition_variable finished;
  std::vector<std::shared_ptr<Transfer>> undelivered;  // issue order
  std::vector<std::shared_ptr<Transfer>> toStart;      // not yet handed to curl
  bool stopping = false;
  std::chrono::milliseconds timeLimit;
  // Created before the worker starts, at the first request, and cleaned up after it has
  // stopped; other threads only wake it, with the mutex held and while not stopping.
  CURLM* multi = nullptr;
  // Main thread only: why requests fail without being sent, as SetOffline set it, and why
  // curl could not be started.
  std::optional<std::string> offline;
  std::optional<std::string> startFailure;
  std::thread worker;

  // The first outcome wins; later ones (a worker finishing after a wait gave up) are dropped.
  void Finish(Transfer& transfer, Outcome outcome) {
    std::lock_guard lock(mutex);
    if (!transfer.outcome) transfer.outcome = std::move(outcome);
    finished.notify_all();
  }
};

HttpClient::HttpClient(std::chrono::milliseconds timeLimit) : shared_(std::make_unique<Shared>()) {
  shared_->timeLimit = timeLimit;
}

HttpClient::~HttpClient() {
  Shutdown();
  if (!shared_->multi) return;
  Curl().multi_cleanup(shared_->multi);
  Curl().global_cleanup();
}

void HttpClient::SetOffline(std::optional<std::string> reason) {
  shared_->offline = std::move(reason);
}

bool HttpClient::StartWorker() {
  if (shared_->multi) return true;
  if (shared_->startFailure) return false;
  try {
    const CurlLibrary& curl = Curl();
    curl.global_init(CURL_GLOBAL_DEFAULT);
    shared_->multi = curl.multi_init();
  } catch (const LibraryMissing& missing) {
    // Said once: every later request fails with the same text.
    shared_->startFailure = missing.what();
    Log::Error("HttpClient: " + *shared_->startFailure);
    return false;
  }
  shared_->worker = std::thread([this] { RunWorker(); });
  return true;
}

std::shared_ptr<WebRequest> HttpClient::Get(std::string url) {
  auto transfer =
      std::make_shared<Transfer>(std::shared_ptr<WebRequest>(new WebRequest(std::move(url))));
  // Only this thread sets `stopping`, so it is read here without the lock.
  std::optional<std::string> unsent;
  if (shared_->stopping)
    unsent = "the HTTP client is shut down";
  else if (shared_->offline)
    unsent = shared_->offline;
  else if (!StartWorker())
    unsent = shared_->startFailure;
  std::lock_guard lock(shared_->mutex);
  shared_->undelivered.push_back(transfer);
  if (unsent) {
    transfer->outcome = Failure(*unsent);
  } else {
    shared_->toStart.push_back(transfer);
    Curl().multi_wakeup(shared_->multi);
  }
  return transfer->request;
}

void HttpClient::DeliverCompleted() {
  std::vector<std::pair<std::shared_ptr<WebRequest>, Outcome>> ready;
  {
    std::lock_guard lock(shared_->mutex);
    auto& pending = shared_->undelivered;
    const auto firstUnfinished = std::stable_partition(
        pending.begin(), pending.end(), [](const auto& t) { return t->outcome.has_value(); });
    for (auto it = pending.begin(); it != firstUnfinished; ++it) {
      ready.emplace_back((*it)->request, std::move(*(*it)->outcome));
    }
    pending.erase(pending.begin(), firstUnfinished);
  }
  for (auto& [request, outcome] : ready) {
    request->error_ = std::move(outcome.error);
    request->statusCode_ = outcome.statusCode;
    request->body_ = std::move(outcome.body);
    request->done_ = true;
  }
}

bool HttpClient::WaitForInFlight(std::chrono::milliseconds bound) {
  std::unique_lock lock(shared_->mutex);
  std::vector<std::shared_ptr<Transfer>> running;
  for (const auto& transfer : shared_->undelivered) {
    if (!transfer->outcome) running.push_back(transfer);
  }
  const auto allFinished = [&] {
    return std::ranges::all_of(running, [](const auto& t) { return t->outcome.has_value(); });
  };
  if (shared_->finished.wait_for(lock, bound, allFinished)) return true;
  for (const auto& transfer : running) {
    if (!transfer->outcome) {
      transfer->outcome = Failure("timed out after " + std::to_string(bound.count()) + " ms");
    }
  }
  // The worker drops the given-up transfers on its next turn.
  if (!shared_->stopping && shared_->multi) Curl().multi_wakeup(shared_->multi);
  return false;
}

void HttpClient::Shutdown() {
  {
    std::lock_guard lock(shared_->mutex);
    if (!shared_->stopping) {
      shared_->stopping = true;
      if (shared_->multi) Curl().multi_wakeup(shared_->multi);
    }
  }
  if (shared_->worker.joinable()) shared_->worker.join();
}

void HttpClient::RunWorker() {
  Shared& shared = *shared_;
  const CurlLibrary& curl = Curl();
  std::vector<std::shared_ptr<Transfer>> active;  // handed to curl, worker only

  const auto detach = [&](Transfer& transfer) {
    curl.multi_remove_handle(shared.multi, transfer.easy);
    curl.easy_cleanup(transfer.easy);
    transfer.easy = nullptr;
  };
  const auto attach = [&](Transfer& transfer) {
    CURL* easy = curl.easy_init();
    transfer.easy = easy;
    curl.easy_setopt(easy, CURLOPT_URL, transfer.request->Url().c_str());
    curl.easy_setopt(easy, CURLOPT_HTTPGET, 1L);
    // Only web addresses: a setting must not make the client read files or speak other
    // protocols, neither directly nor through a redirect.
    curl.easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
    curl.easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    curl.easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
    curl.easy_setopt(easy, CURLOPT_MAXREDIRS, 10L);
    curl.easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    // Lets cleanup abandon a name lookup still in progress instead of waiting for it, so
    // shutdown stays prompt.
    curl.easy_setopt(easy, CURLOPT_QUICK_EXIT, 1L);
    // A server must not be able to make the game hold an endless answer, or wait forever.
    curl.easy_setopt(easy, CURLOPT_TIMEOUT_MS, static_cast<long>(shared.timeLimit.count()));
    curl.easy_setopt(easy, CURLOPT_WRITEFUNCTION, Transfer::AppendBody);
    curl.easy_setopt(easy, CURLOPT_WRITEDATA, &transfer);
    curl.easy_setopt(easy, CURLOPT_ERRORBUFFER, transfer.errorText);
    curl.easy_setopt(easy, CURLOPT_PRIVATE, &transfer);
    curl.multi_add_handle(shared.multi, easy);
  };
  const auto outcomeOf = [&curl](Transfer& transfer, CURLcode result) {
    // A body cut at the limit still means the server answered.
    if (result != CURLE_OK && !(result == CURLE_WRITE_ERROR && transfer.bodyCut)) {
      return Failure(transfer.errorText[0] != '\0' ? transfer.errorText
                                                   : curl.easy_strerror(result));
    }
    Outcome outcome;
    curl.easy_getinfo(transfer.easy, CURLINFO_RESPONSE_CODE, &outcome.statusCode);
    if (outcome.statusCode >= 400) outcome.error = "HTTP " + std::to_string(outcome.statusCode);
    outcome.body = std::move(transfer.body);
    return outcome;
  };

  for (;;) {
    std::vector<std::shared_ptr<Transfer>> fresh;
    std::vector<std::shared_ptr<Transfer>> givenUp;
    bool stopping = false;
    {
      std::lock_guard lock(shared.mutex);
      stopping = shared.stopping;
      fresh.swap(shared.toStart);
      const auto kept = std::stable_partition(
          active.begin(), active.end(), [](const auto& t) { return !t->outcome.has_value(); });
      givenUp.assign(kept, active.end());
      active.erase(kept, active.end());
    }
    for (const auto& transfer : givenUp) detach(*transfer);
    if (stopping) {
      for (const auto& transfer : active) detach(*transfer);
      for (const auto& transfer : active) shared.Finish(*transfer, Failure(kShutDown));
      for (const auto& transfer : fresh) shared.Finish(*transfer, Failure(kShutDown));
      return;
    }
    for (const auto& transfer : fresh) {
      attach(*transfer);
      active.push_back(transfer);
    }

    int running = 0;
    curl.multi_perform(shared.multi, &running);
    int queued = 0;
    while (CURLMsg* message = curl.multi_info_read(shared.multi, &queued)) {
      if (message->msg != CURLMSG_DONE) continue;
      Transfer* transfer = nullptr;
      curl.easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &transfer);
      Outcome outcome = outcomeOf(*transfer, message->data.result);
      detach(*transfer);
      const auto finished = std::ranges::find(active, transfer, &std::shared_ptr<Transfer>::get);
      shared.Finish(*transfer, std::move(outcome));
      active.erase(finished);
    }
    curl.multi_poll(shared.multi, nullptr, 0, 1000, nullptr);
  }
}

}  // namespace engine
