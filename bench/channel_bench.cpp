// What a channel costs against what it replaces: a Send against a loop over
// std::function making the same calls and against a signals library, an empty Send
// against an empty loop, and a subscribe and unsubscribe against a connect and disconnect.
#include <benchmark/benchmark.h>

#include <boost/signals2/signal.hpp>
#include <functional>
#include <vector>

#include "bench/support/RatioTable.h"
#include "src/core/Channel.h"

namespace {

// Keeps a count so that each delivery has an effect. Hear is kept out of line so that the channel,
// the loop and the signal all pay for the same real call.
struct Listener {
  int heard = 0;
  [[gnu::noinline]] void Hear(int value) { heard += value; }
};

constexpr int kSizes[] = {1, 8, 64};

// Subscribes before the timed loop, so an iteration is one Send to that many handlers. The vector
// has its full size from the start, because the channel is given pointers to its elements and
// growth would move them.
void BM_ChannelSend(benchmark::State& state) {
  const auto handlers = static_cast<int>(state.range(0));
  std::vector<Listener> listeners(handlers);
  Korvane::Channel<int> channel{"Bench.OnValue"};
  for (Listener& listener : listeners) channel.Subscribe(&listener, &Listener::Hear);
  for (auto _ : state) channel.Send(1);
  // Marks the listeners' storage as used, so the compiler can't drop the counts as unread.
  benchmark::DoNotOptimize(listeners.data());
  state.counters["items"] = handlers;
}

// Binds each listener ahead of the timing, so an iteration is only the walk over the vector and
// the calls through std::function.
void BM_FunctionLoop(benchmark::State& state) {
  const auto handlers = static_cast<int>(state.range(0));
  std::vector<Listener> listeners(handlers);
  std::vector<std::function<void(int)>> functions;
  for (Listener& listener : listeners)
    functions.emplace_back(std::bind_front(&Listener::Hear, &listener));
  for (auto _ : state) {
    for (const auto& function : functions) function(1);
    benchmark::ClobberMemory();
  }
  state.counters["items"] = handlers;
}

void BM_Signals2Send(benchmark::State& state) {
  const auto handlers = static_cast<int>(state.range(0));
  std::vector<Listener> listeners(handlers);
  boost::signals2::signal<void(int)> signal;
  // The connection that connect returns is dropped, which leaves the slot connected for as long as
  // the signal lives.
  for (Listener& listener : listeners) signal.connect(std::bind_front(&Listener::Hear, &listener));
  for (auto _ : state) signal(1);
  state.counters["items"] = handlers;
}

void BM_ChannelSendEmpty(benchmark::State& state) {
  Korvane::Channel<int> channel{"Bench.OnNothing"};
  for (auto _ : state) {
    channel.Send(1);
    benchmark::ClobberMemory();
  }
}

void BM_EmptyLoop(benchmark::State& state) {
  std::vector<std::function<void(int)>> functions;
  for (auto _ : state) {
    // Hides from the compiler that the vector is empty, so it has to check for elements on each
    // pass and can't remove the loop.
    benchmark::DoNotOptimize(functions);
    for (const auto& function : functions) function(1);
    benchmark::ClobberMemory();
  }
}

// With a few handlers already in place, as a scene's channels have.
constexpr int kPresent = 8;

// Each pass takes away what it added, so every iteration starts from the same eight subscribers
// and the cost doesn't drift with the iteration count.
void BM_ChannelSubscribeUnsubscribe(benchmark::State& state) {
  std::vector<Listener> present(kPresent);
  Listener listener;
  Korvane::Channel<int> channel{"Bench.OnChange"};
  for (Listener& each : present) channel.Subscribe(&each, &Listener::Hear);
  for (auto _ : state) {
    channel.Subscribe(&listener, &Listener::Hear);
    channel.Unsubscribe(&listener, &Listener::Hear);
  }
}

void BM_Signals2ConnectDisconnect(benchmark::State& state) {
  std::vector<Listener> present(kPresent);
  Listener listener;
  boost::signals2::signal<void(int)> signal;
  for (Listener& each : present) signal.connect(std::bind_front(&Listener::Hear, &each));
  for (auto _ : state) {
    boost::signals2::connection connection =
        signal.connect(std::bind_front(&Listener::Hear, &listener));
    // A plain connection doesn't disconnect when it goes out of scope; without this call the
    // signal would gain a slot on each pass.
    connection.disconnect();
  }
}

// The sizes here must cover kSizes, since Table looks the runs up by name and size, such as
// BM_ChannelSend/64.
BENCHMARK(BM_ChannelSend)->Arg(1)->Arg(8)->Arg(64);
BENCHMARK(BM_FunctionLoop)->Arg(1)->Arg(8)->Arg(64);
BENCHMARK(BM_Signals2Send)->Arg(1)->Arg(8)->Arg(64);
BENCHMARK(BM_ChannelSendEmpty);
BENCHMARK(BM_EmptyLoop);
BENCHMARK(BM_ChannelSubscribeUnsubscribe);
BENCHMARK(BM_Signals2ConnectDisconnect);

std::vector<bench::Row> Table(const bench::Results& r) {
  std::vector<bench::Row> rows;
  for (const int size : kSizes) {
    const std::string arg = "/" + std::to_string(size);
    const double send = r.SecondsPerItem("BM_ChannelSend" + arg);
    const double loop = r.SecondsPerItem("BM_FunctionLoop" + arg);
    const double signals = r.SecondsPerItem("BM_Signals2Send" + arg);
    const std::string figure = "Send, " + std::to_string(size) + " handler(s), per handler";
    // A Send of 2.8 ns per handler against a loop of 2 ns gives a ratio of 1.4 and meets the goal.
    rows.push_back({figure, bench::Time(send),
                    "std::function loop " + bench::Time(loop) + ": " + bench::Ratio(send / loop),
                    "at most 1.5x the loop", send <= 1.5 * loop});
    // Only the single-handler size is held against signals2. The ratio is turned round to read as
    // times faster: 40 ns against 2 ns gives 20, above the 10 asked for.
    if (size == 1)
      rows.push_back(
          {figure, bench::Time(send),
           "signals2 " + bench::Time(signals) + ": " + bench::Ratio(signals / send) + " faster",
           "at least 10x faster than signals2", signals >= 10 * send});
  }
  // From here on whole iterations are compared, as these runs set no items counter to divide by.
  const double empty = r.Seconds("BM_ChannelSendEmpty");
  rows.push_back({"Send, no subscriber", bench::Time(empty),
                  "empty loop " + bench::Time(r.Seconds("BM_EmptyLoop")), "at most 1 ns",
                  empty <= 1e-9});
  const double change = r.Seconds("BM_ChannelSubscribeUnsubscribe");
  const double connect = r.Seconds("BM_Signals2ConnectDisconnect");
  // Both times cover the pair of calls, so 90 ns against 25 ns gives 3.6 and passes.
  rows.push_back({"Subscribe + Unsubscribe (8 handlers present)", bench::Time(change),
                  "signals2 connect + disconnect " + bench::Time(connect) + ": " +
                      bench::Ratio(connect / change) + " faster",
                  "at least 3x faster", connect >= 3 * change});
  return rows;
}

}  // namespace

int main(int argc, char** argv) {
  return bench::RunWithTable(argc, argv, Table);
}
