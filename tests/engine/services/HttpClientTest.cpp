/*
 * Drives the HTTP client against small socket servers that run in the same process on the loopback
 * address. Each server takes a port chosen by the system, serves on its own thread until its
 * destructor raises a stop flag, and counts requests or bytes, so a test can check the network
 * side as well as the client's. The usual order is to start a request, wait for it with a bound,
 * deliver completions on the calling thread and then read the result, because nothing shows before
 * delivery.
 */
#include "engine/services/HttpClient.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <string>
#include <thread>

namespace engine {
namespace {

using namespace std::chrono_literals;

// A listening socket on 127.0.0.1 with an ephemeral port, or -1.
int ListenOnLoopback(bool listening) {
  const int fd = socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  // Port 0 makes the system pick a free port at bind, so tests running side by side do not
  // collide; PortOf() reads the choice back.
  address.sin_port = 0;
  // The order matters: a failed socket() skips bind(), and listen() runs only on a bound socket
  // and only when asked for.
  if (fd < 0 || bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
      (listening && listen(fd, 16) != 0)) {
    if (fd >= 0) close(fd);
    return -1;
  }
  return fd;
}

// Asks the socket for the port it was given at bind and turns it from network to host byte order.
// If getsockname() fails, the zeroed address makes the result 0.
int PortOf(int fd) {
  sockaddr_in address{};
  socklen_t length = sizeof address;
  getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length);
  return ntohs(address.sin_port);
}

// Reads until the blank line that ends a request head. The whole text so far is searched each
// time, so a terminator split over two reads is still found. It gives up after 2 s of silence, a
// closed connection or an error, and the caller cannot tell these from success.
void ReadRequestHead(int client) {
  std::string head;
  char buffer[1024];
  while (head.find("\r\n\r\n") == std::string::npos) {
    pollfd readable{client, POLLIN, 0};
    if (poll(&readable, 1, 2000) <= 0) return;
    const ssize_t n = read(client, buffer, sizeof buffer);
    if (n <= 0) return;
    head.append(buffer, static_cast<std::size_t>(n));
  }
}

// A tiny HTTP/1.0 server on 127.0.0.1 answering every request with a fixed response, or, when
// `response` is empty, reading the request and never answering. Stops within ~50 ms.
class LocalHttpServer {
 public:
  // The response and the listener are set before the thread starts, since Serve() reads both.
  // Without a listener no thread is started and Ok() is false.
  explicit LocalHttpServer(std::string response) : response_(std::move(response)) {
    listener_ = ListenOnLoopback(true);
    if (listener_ >= 0) thread_ = std::thread([this] { Serve(); });
  }
  // The listener is closed only after the join; closed earlier, Serve() could still be polling a
  // descriptor that no longer belongs to it.
  ~LocalHttpServer() {
    stop_ = true;
    if (thread_.joinable()) thread_.join();
    if (listener_ >= 0) close(listener_);
  }
  bool Ok() const { return listener_ >= 0; }
  std::string Url(const std::string& path = "/") const {
    return "http://127.0.0.1:" + std::to_string(PortOf(listener_)) + path;
  }
  int Requests() const { return requests_; }

 private:
  void Serve() {
    std::vector<int> silent;  // connections kept open without an answer
    while (!stop_) {
      pollfd waiting{listener_, POLLIN, 0};
      // The 50 ms timeout bounds how long a raised stop flag goes unnoticed while no client
      // connects.
      if (poll(&waiting, 1, 50) <= 0) continue;
      const int client = accept(listener_, nullptr, nullptr);
      if (client < 0) continue;
      ReadRequestHead(client);
      // Counted before the answer is sent, so a client that has its answer is already included,
      // and a test can wait on this count to know that a silent request has arrived.
      ++requests_;
      if (response_.empty()) {
        // Held open because closing would show the client an ended connection instead of a server
        // that stays silent.
        silent.push_back(client);
        continue;
      }
      (void)!write(client, response_.data(), response_.size());
      close(client);
    }
    for (const int client : silent) close(client);
  }

  std::string response_;
  int listener_ = -1;
  // The flag and the counter are atomic because the test's thread and the serving thread both use
  // them.
  std::atomic<bool> stop_ = false;
  std::atomic<int> requests_ = 0;
  std::thread thread_;
};

// A server on 127.0.0.1 that answers 200 and then streams a body: `total` bytes as fast as
// the client reads, or, with a `pause`, one byte per pause. Sends until the client goes away.
class StreamingServer {
 public:
  StreamingServer(std::size_t total, std::chrono::milliseconds pause)
      : total_(total), pause_(pause) {
    listener_ = ListenOnLoopback(true);
    if (listener_ >= 0) thread_ = std::thread([this] { Serve(); });
  }
  ~StreamingServer() {
    stop_ = true;
    if (thread_.joinable()) thread_.join();
    if (listener_ >= 0) close(listener_);
  }
  bool Ok() const { return listener_ >= 0; }
  std::string Url() const { return "http://127.0.0.1:" + std::to_string(PortOf(listener_)) + "/"; }
  // Counts bytes the system accepted for sending, which can be more than the client has read, as
  // socket buffers hold some.
  std::size_t Sent() const { return sent_; }

 private:
  void Serve() {
    pollfd waiting{listener_, POLLIN, 0};
    // Waits in 50 ms slices until a client connects or the server is stopped. One client is
    // served, then the thread ends.
    while (!stop_ && poll(&waiting, 1, 50) <= 0) {
    }
    if (stop_) return;
    const int client = accept(listener_, nullptr, nullptr);
    if (client < 0) return;
    ReadRequestHead(client);
    // Without a Content-Length the body lasts until the connection closes, so the client cannot
    // know its size beforehand.
    const std::string head = "HTTP/1.0 200 OK\r\nContent-Type: text/plain\r\n\r\n";
    // MSG_NOSIGNAL: the client hanging up must end the stream, not this process.
    bool open = send(client, head.data(), head.size(), MSG_NOSIGNAL) > 0;
    // One byte per send when pausing, otherwise 65536 bytes to fill the connection quickly.
    const std::string chunk(pause_.count() > 0 ? 1 : 64 * 1024, 'x');
    // The total is checked before a send, not within it, so the last chunk may pass it. A send
    // blocks while the buffers are full, which ties the pace to the client's reading.
    while (open && !stop_ && sent_ < total_) {
      const ssize_t n = send(client, chunk.data(), chunk.size(), MSG_NOSIGNAL);
      open = n > 0;
      if (open) sent_ += static_cast<std::size_t>(n);
      if (pause_.count() > 0) std::this_thread::sleep_for(pause_);
    }
    close(client);
  }

  std::size_t total_;
  std::chrono::milliseconds pause_;
  int listener_ = -1;
  std::atomic<bool> stop_ = false;
  std::atomic<std::size_t> sent_ = 0;
  std::thread thread_;
};

// The Content-Length must match the body: "hello" is 5 bytes.
const char kHello[] =
    "HTTP/1.0 200 OK\r\nContent-Type: text/plain\r\nContent-Length: 5\r\n\r\nhello";

class HttpClientTest : public testing::Test {
 protected:
  // Keeps any proxy setting of the machine away from the loopback requests.
  void SetUp() override {
    // The "*" exempts every host from proxying, and the final 1 replaces a value already set. Both
    // spellings are set because programs differ in which one they read.
    setenv("no_proxy", "*", 1);
    setenv("NO_PROXY", "*", 1);
  }

  // Waits for the worker, then delivers, as the headless runner does each frame.
  static void Settle(HttpClient& client) {
    // A failed wait is recorded without leaving the function, so delivery still runs and the test
    // can report the request's state.
    EXPECT_TRUE(client.WaitForInFlight(5s));
    client.DeliverCompleted();
  }
};

TEST_F(HttpClientTest, GetsFromALocalServer) {
  LocalHttpServer server(kHello);
  ASSERT_TRUE(server.Ok());
  // Declared after the server, so it is destroyed first, while the server still runs.
  HttpClient client;
  const auto request = client.Get(server.Url("/probe"));
  EXPECT_EQ(request->Url(), server.Url("/probe"));
  Settle(client);
  ASSERT_TRUE(request->IsDone());
  EXPECT_EQ(request->Error(), "");
  EXPECT_EQ(request->StatusCode(), 200);
  EXPECT_EQ(request->Body(), "hello");
  EXPECT_EQ(server.Requests(), 1);
}

TEST_F(HttpClientTest, AServerErrorStatusCountsAsAnError) {
  LocalHttpServer server("HTTP/1.0 503 Service Unavailable\r\nContent-Length: 4\r\n\r\nbusy");
  ASSERT_TRUE(server.Ok());
  HttpClient client;
  const auto request = client.Get(server.Url());
  Settle(client);
  ASSERT_TRUE(request->IsDone());
  // An answer with an error status fills both fields, the error text and the status code.
  EXPECT_EQ(request->Error(), "HTTP 503");
  EXPECT_EQ(request->StatusCode(), 503);
}

TEST_F(HttpClientTest, AClosedLocalPortFailsAtOnce) {
  // A bound but not listening socket reserves a port nobody answers on.
  const int reserved = ListenOnLoopback(false);
  ASSERT_GE(reserved, 0);
  const std::string url = "http://127.0.0.1:" + std::to_string(PortOf(reserved)) + "/";
  HttpClient client;
  const auto started = std::chrono::steady_clock::now();
  const auto request = client.Get(url);
  Settle(client);
  // Held until the request has ended, so no other process can take the port and answer on it.
  close(reserved);
  EXPECT_LT(std::chrono::steady_clock::now() - started, 2s);
  ASSERT_TRUE(request->IsDone());
  EXPECT_NE(request->Error(), "");
  // Status 0 stands for no HTTP answer at all.
  EXPECT_EQ(request->StatusCode(), 0);
}

TEST_F(HttpClientTest, OfflineRequestsFailAtOnceUnsentUntilTheClientIsOnlineAgain) {
  LocalHttpServer server(kHello);
  ASSERT_TRUE(server.Ok());
  HttpClient client;
  client.SetOffline("offline: no address given");
  const auto offline = client.Get(server.Url());
  Settle(client);
  ASSERT_TRUE(offline->IsDone());
  // The text given to SetOffline() comes back unchanged as the request's error.
  EXPECT_EQ(offline->Error(), "offline: no address given");
  EXPECT_EQ(offline->StatusCode(), 0);
  client.SetOffline(std::nullopt);
  const auto online = client.Get(server.Url());
  Settle(client);
  EXPECT_EQ(online->Body(), "hello");
  // One request, not two: the offline one never reached the server.
  EXPECT_EQ(server.Requests(), 1);
}

TEST_F(HttpClientTest, OnlyWebAddressesAreFetched) {
  HttpClient client;
  // Names a local file, so the empty body expected below shows that its content was not read.
  const auto file = client.Get("file:///etc/hostname");
  const auto other = client.Get("ftp://127.0.0.1/");
  Settle(client);
  for (const auto& request : {file, other}) {
    SCOPED_TRACE(request->Url());
    ASSERT_TRUE(request->IsDone());
    EXPECT_NE(request->Error(), "");
    EXPECT_EQ(request->Body(), "");
  }
}

TEST_F(HttpClientTest, CompletionWaitsForDeliveryOnTheCallingThread) {
  LocalHttpServer server(kHello);
  ASSERT_TRUE(server.Ok());
  HttpClient client;
  const auto first = client.Get(server.Url("/1"));
  const auto second = client.Get(server.Url("/2"));
  // Holds however fast the server answers, since nothing has been delivered yet.
  EXPECT_FALSE(first->IsDone());
  ASSERT_TRUE(client.WaitForInFlight(5s));
  EXPECT_EQ(server.Requests(), 2);
  // Finished on the worker, but nothing is visible until delivery.
  EXPECT_FALSE(first->IsDone());
  EXPECT_FALSE(second->IsDone());
  EXPECT_EQ(first->StatusCode(), 0);
  client.DeliverCompleted();
  EXPECT_TRUE(first->IsDone());
  EXPECT_TRUE(second->IsDone());
  EXPECT_EQ(second->Body(), "hello");
}

TEST_F(HttpClientTest, AHangingRequestIsEndedByTheWaitBoundAndBlocksNoOther) {
  LocalHttpServer silent("");
  LocalHttpServer answering(kHello);
  ASSERT_TRUE(silent.Ok());
  ASSERT_TRUE(answering.Ok());
  HttpClient client;
  const auto hanging = client.Get(silent.Url());
  // Let the hanging request reach the server first, so the next one queues behind it if the
  // client ran requests one at a time.
  for (int i = 0; i < 200 && silent.Requests() == 0; ++i) std::this_thread::sleep_for(10ms);
  const auto quick = client.Get(answering.Url());
  // False because the silent request is still open after 300 ms. The wait itself ends that
  // request, and the bound appears in its error text.
  EXPECT_FALSE(client.WaitForInFlight(300ms));
  client.DeliverCompleted();
  ASSERT_TRUE(hanging->IsDone());
  EXPECT_EQ(hanging->Error(), "timed out after 300 ms");
  ASSERT_TRUE(quick->IsDone());
  EXPECT_EQ(quick->Error(), "");
  EXPECT_EQ(quick->Body(), "hello");
  // The client goes on working after giving up on a request.
  const auto later = client.Get(answering.Url());
  Settle(client);
  EXPECT_EQ(later->Error(), "");
}

TEST_F(HttpClientTest, ShutdownIsPromptAndEndsUnfinishedRequestsWithAnError) {
  LocalHttpServer silent("");
  ASSERT_TRUE(silent.Ok());
  HttpClient client;
  const auto hanging = client.Get(silent.Url());
  for (int i = 0; i < 200 && silent.Requests() == 0; ++i) std::this_thread::sleep_for(10ms);
  // Makes sure that Shutdown() meets a request that is really in flight.
  ASSERT_EQ(silent.Requests(), 1);
  const auto started = std::chrono::steady_clock::now();
  client.Shutdown();
  EXPECT_LT(std::chrono::steady_clock::now() - started, 1s);
  // Shutdown ends the request but does not deliver it; that still takes DeliverCompleted().
  EXPECT_FALSE(hanging->IsDone());
  // A request made after shutdown is still returned as an object, and its failure arrives by
  // delivery like the others.
  const auto afterShutdown = client.Get(silent.Url());
  client.DeliverCompleted();
  ASSERT_TRUE(hanging->IsDone());
  EXPECT_NE(hanging->Error(), "");
  ASSERT_TRUE(afterShutdown->IsDone());
  EXPECT_NE(afterShutdown->Error(), "");
  client.Shutdown();  // a second call is harmless
}

TEST_F(HttpClientTest, AnEndlessBodyIsCutAtTheLimitAndTheRequestStillSucceeds) {
  StreamingServer server(256 * 1024 * 1024, 0ms);
  ASSERT_TRUE(server.Ok());
  HttpClient client;
  const auto request = client.Get(server.Url());
  Settle(client);
  ASSERT_TRUE(request->IsDone());
  EXPECT_EQ(request->Error(), "");
  EXPECT_EQ(request->StatusCode(), 200);
  EXPECT_LE(request->Body().size(), HttpClient::kBodyLimit);
  // Of the 256 MiB on offer less than 64 MiB may leave the server, which shows that the client
  // hangs up at its limit instead of reading on and dropping the rest.
  EXPECT_LT(server.Sent(), 64u * 1024 * 1024);
}

TEST_F(HttpClientTest, ATricklingAnswerEndsWithAnErrorAtTheClientsTimeLimit) {
  // At 20 ms a byte the full body would take 20000 s, yet the connection is never idle for long,
  // so only a limit on the whole request ends it in time.
  StreamingServer server(1000000, 20ms);
  ASSERT_TRUE(server.Ok());
  HttpClient client(300ms);
  const auto started = std::chrono::steady_clock::now();
  const auto request = client.Get(server.Url());
  // Ended by the client's own limit, not by this wait's bound.
  EXPECT_TRUE(client.WaitForInFlight(5s));
  client.DeliverCompleted();
  EXPECT_LT(std::chrono::steady_clock::now() - started, 3s);
  ASSERT_TRUE(request->IsDone());
  // Leaves out the first letter so that "Timed out" and "timed out" both match.
  EXPECT_NE(request->Error().find("imed out"), std::string::npos) << request->Error();
}

}  // namespace
}  // namespace engine
