// The browser's HttpClient: each GET is a fetch of the page's own browser, which calls back
// on the main thread between frames; DeliverCompleted then hands the outcomes over in issue
// order, as the desktop's worker does. The browser keeps the whole body, of which the
// first kBodyLimit bytes are kept here.
#include "engine/services/HttpClient.h"

#include <emscripten/fetch.h>

#include <algorithm>
#include <cstring>
#include <optional>
#include <vector>

namespace engine {

struct HttpClient::Transfer {
  std::shared_ptr<WebRequest> request;
  bool finished = false;
  std::string error;
  long statusCode = 0;
  std::string body;
};

struct HttpClient::Shared {
  std::vector<std::shared_ptr<Transfer>> undelivered;  // issue order
  std::chrono::milliseconds timeLimit;
  bool stopping = false;
  std::optional<std::string> offline;

  static void Finished(emscripten_fetch_t* fetch) {
    auto* transfer = static_cast<std::shared_ptr<Transfer>*>(fetch->userData);
    Transfer& done = **transfer;
    if (!done.finished) {
      done.finished = true;
      done.statusCode = fetch->status;
      done.body.assign(fetch->data, std::min<std::size_t>(fetch->numBytes, kBodyLimit));
      if (fetch->status == 0)
        done.error = "no answer from " + done.request->Url();
      else if (fetch->status >= 400)
        done.error = "HTTP status " + std::to_string(fetch->status);
    }
    delete transfer;
    emscripten_fetch_close(fetch);
  }
};

HttpClient::HttpClient(std::chrono::milliseconds timeLimit) : shared_(std::make_unique<Shared>()) {
  shared_->timeLimit = timeLimit;
}

HttpClient::~HttpClient() {
  Shutdown();
}

std::shared_ptr<WebRequest> HttpClient::Get(std::string url) {
  auto request = std::shared_ptr<WebRequest>(new WebRequest(std::move(url)));
  auto transfer = std::make_shared<Transfer>();
  transfer->request = request;
  shared_->undelivered.push_back(transfer);
  if (shared_->stopping) {
    transfer->finished = true;
    transfer->error = "cancelled: the HTTP client shut down";
    return request;
  }
  if (shared_->offline) {
    transfer->finished = true;
    transfer->error = *shared_->offline;
    return request;
  }
  emscripten_fetch_attr_t attr;
  emscripten_fetch_attr_init(&attr);
  std::strcpy(attr.requestMethod, "GET");
  attr.attributes = EMSCRIPTEN_FETCH_LOAD_TO_MEMORY;
  attr.timeoutMSecs = static_cast<unsigned long>(shared_->timeLimit.count());
  attr.onsuccess = &Shared::Finished;
  attr.onerror = &Shared::Finished;
  attr.userData = new std::shared_ptr<Transfer>(transfer);
  emscripten_fetch(&attr, request->Url().c_str());
  return request;
}

void HttpClient::SetOffline(std::optional<std::string> reason) {
  shared_->offline = std::move(reason);
}

void HttpClient::DeliverCompleted() {
  auto& pending = shared_->undelivered;
  const auto firstUnfinished = std::find_if(
      pending.begin(), pending.end(), [](const auto& transfer) { return !transfer->finished; });
  for (auto it = pending.begin(); it != firstUnfinished; ++it) {
    WebRequest& request = *(*it)->request;
    request.error_ = std::move((*it)->error);
    request.statusCode_ = (*it)->statusCode;
    request.body_ = std::move((*it)->body);
    request.done_ = true;
  }
  pending.erase(pending.begin(), firstUnfinished);
}

// The browser answers only between frames, so nothing can be waited for here.
bool HttpClient::WaitForInFlight(std::chrono::milliseconds) {
  return std::all_of(shared_->undelivered.begin(), shared_->undelivered.end(),
                     [](const auto& transfer) { return transfer->finished; });
}

void HttpClient::Shutdown() {
  shared_->stopping = true;
  for (const auto& transfer : shared_->undelivered) {
    if (transfer->finished) continue;
    transfer->finished = true;
    transfer->error = "cancelled: the HTTP client shut down";
  }
}

}  // namespace engine
