#pragma once

#include <string>

namespace engine {

// One HTTP GET issued by HttpClient. Read on the main thread only: the outcome fields are
// filled in when the client delivers the finished request, at the same moment IsDone()
// becomes true.
class WebRequest {
 public:
  const std::string& Url() const { return url_; }
  bool IsDone() const { return done_; }

  // Empty when the request succeeded. A transport failure (refused, unresolvable, cut off,
  // unsupported address, timed out, client shut down) gives its text, and so does an
  // answer with HTTP status 400 or above: a caller that only asks whether the request failed
  // then treats a server error like no connection.
  const std::string& Error() const { return error_; }
  // The final HTTP status, 0 when no answer arrived.
  long StatusCode() const { return statusCode_; }
  // The start of the body: at most HttpClient::kBodyLimit bytes are kept.
  const std::string& Body() const { return body_; }

 private:
  friend class HttpClient;
  explicit WebRequest(std::string url) : url_(std::move(url)) {}

  std::string url_;
  bool done_ = false;
  std::string error_;
  long statusCode_ = 0;
  std::string body_;
};

}  // namespace engine
