/*
 * Checks the contract of a channel: an ordered list of owner-and-operation handlers that a send
 * calls one after another. Most tests subscribe small owners that append to a shared journal, then
 * compare the journal with the exact order expected. The central rule is that a send works through
 * the list as it stood at its start, so handlers may subscribe, unsubscribe or send again while it
 * runs. Further tests cover exceptions thrown by handlers, changes from several threads at once,
 * and the register of existing channels.
 */
#include "src/core/Channel.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

namespace {

using Korvane::Channel;

// A plain owner that writes what it hears into a shared journal.
struct Recorder {
  std::string name;
  // Not owned: the journal must outlive every recorder that writes to it.
  std::vector<std::string>* journal;
  void Ping() { journal->push_back(name + ".Ping"); }
  void Pong() { journal->push_back(name + ".Pong"); }
  void Take(int value) { journal->push_back(name + ":" + std::to_string(value)); }
  void Fail() { throw std::runtime_error("handler failed"); }
};

class ChannelTest : public ::testing::Test {
 protected:
  // Declared first and so destroyed last, after the recorders that point to it and the channel
  // that points to them.
  std::vector<std::string> journal;
  Recorder a{"a", &journal};
  Recorder b{"b", &journal};
  Channel<> channel{"Test.OnPing"};
};

TEST_F(ChannelTest, SendWithoutSubscribersDoesNothing) {
  channel.Send();
  EXPECT_EQ(channel.Count(), 0);
  EXPECT_TRUE(journal.empty());
}

TEST_F(ChannelTest, CallsInSubscriptionOrderAndDuplicatesOncePerEntry) {
  channel.Subscribe(&a, &Recorder::Ping);
  channel.Subscribe(&b, &Recorder::Ping);
  // The same handler may be subscribed twice. It then has two entries, each called at its own
  // place in the order.
  channel.Subscribe(&a, &Recorder::Ping);
  channel.Send();
  EXPECT_EQ(journal, (std::vector<std::string>{"a.Ping", "b.Ping", "a.Ping"}));
}

TEST_F(ChannelTest, UnsubscribeRemovesTheLastEqualEntryOnly) {
  channel.Subscribe(&a, &Recorder::Ping);
  channel.Subscribe(&b, &Recorder::Ping);
  channel.Subscribe(&a, &Recorder::Ping);
  // Of the entries a, b, a the last is taken, which leaves a, b. Removing the first would leave b,
  // a, so the journal's order shows which one went.
  channel.Unsubscribe(&a, &Recorder::Ping);
  channel.Send();
  EXPECT_EQ(journal, (std::vector<std::string>{"a.Ping", "b.Ping"}));
}

TEST_F(ChannelTest, HandlerIdentityIsOwnerAndOperation) {
  channel.Subscribe(&a, &Recorder::Ping);
  channel.Subscribe(&a, &Recorder::Pong);
  // Neither the same owner with another operation nor another owner with the same
  // operation is equal to a.Ping.
  channel.Unsubscribe(&b, &Recorder::Ping);
  channel.Unsubscribe(&b, &Recorder::Pong);
  channel.Send();
  EXPECT_EQ(journal, (std::vector<std::string>{"a.Ping", "a.Pong"}));

  journal.clear();
  channel.Unsubscribe(&a, &Recorder::Ping);
  channel.Send();
  EXPECT_EQ(journal, (std::vector<std::string>{"a.Pong"}));
}

TEST_F(ChannelTest, UnsubscribingTheLastHandlerEmptiesTheSlot) {
  channel.Subscribe(&a, &Recorder::Ping);
  channel.Unsubscribe(&a, &Recorder::Ping);
  channel.Unsubscribe(&a, &Recorder::Ping);  // absent now: no effect
  EXPECT_EQ(channel.Count(), 0);
  EXPECT_TRUE(channel.Owners().empty());
  channel.Send();
  EXPECT_TRUE(journal.empty());
}

TEST_F(ChannelTest, PayloadReachesEveryHandler) {
  // The payload type is part of the channel's type, so this test needs a channel of its own beside
  // the fixture's, which carries none.
  Channel<int> values{"Test.OnValue"};
  values.Subscribe(&a, &Recorder::Take);
  values.Subscribe(&b, &Recorder::Take);
  values.Send(-500);
  EXPECT_EQ(journal, (std::vector<std::string>{"a:-500", "b:-500"}));
}

// Changes made by a handler during a Send apply to later Sends only.
struct Changer {
  Channel<>* channel;
  Recorder* late;
  // Counts the calls, so a test can tell that the handler ran even when its change to the list had
  // no effect.
  int runs = 0;
  void SubscribeLate() {
    ++runs;
    channel->Subscribe(late, &Recorder::Ping);
  }
  void UnsubscribeLate() {
    ++runs;
    channel->Unsubscribe(late, &Recorder::Ping);
  }
};

TEST_F(ChannelTest, SubscribingDuringASendChangesOnlyLaterSends) {
  Changer changer{&channel, &b};
  channel.Subscribe(&changer, &Changer::SubscribeLate);
  // This send reads a list holding just the changer, so the b added meanwhile is not called.
  channel.Send();
  EXPECT_TRUE(journal.empty());
  channel.Send();
  // The second send read changer, b and called b once. The further b that the changer added during
  // it waits for a third send.
  EXPECT_EQ(journal, (std::vector<std::string>{"b.Ping"}));
}

TEST_F(ChannelTest, UnsubscribingDuringASendStillRunsTheListRead) {
  Changer changer{&channel, &b};
  channel.Subscribe(&changer, &Changer::UnsubscribeLate);
  channel.Subscribe(&b, &Recorder::Ping);
  channel.Send();
  // The changer removed b before its turn came, yet b is still called, because the running send
  // keeps the list it read. An owner must therefore stay alive until such a send ends.
  EXPECT_EQ(journal, (std::vector<std::string>{"b.Ping"}));
  journal.clear();
  channel.Send();
  EXPECT_TRUE(journal.empty());
  // The changer ran in both sends. The second time b was already gone, and unsubscribing it again
  // did nothing.
  EXPECT_EQ(changer.runs, 2);
}

// Several replacements in one Send, and in a Send nested in it: every list read stays
// whole until its Send ends (the sanitizer build checks that none is read after freeing).
struct Reshuffler {
  Channel<>* channel;
  Recorder* others;  // three recorders
  int depth = 0;
  void Run() {
    // Only the outermost call edits the list. The nested send calls Run again, and without this
    // return it would recurse without end.
    if (depth++ > 0) return;
    channel->Unsubscribe(&others[0], &Recorder::Ping);
    channel->Unsubscribe(&others[1], &Recorder::Ping);
    channel->Send();  // reads the list as it is now: Run and c
    channel->Subscribe(&others[0], &Recorder::Pong);
    channel->Unsubscribe(&others[2], &Recorder::Ping);
  }
  // Replaces the list and then throws, so the send is left by an exception while it still holds
  // the list it read.
  void Fail() {
    channel->Unsubscribe(&others[0], &Recorder::Pong);
    throw std::runtime_error("after changing the list");
  }
};

TEST_F(ChannelTest, ListsReplacedDuringASendLiveUntilItEnds) {
  Recorder others[] = {{"a", &journal}, {"b", &journal}, {"c", &journal}};
  Reshuffler reshuffler{&channel, others};
  channel.Subscribe(&reshuffler, &Reshuffler::Run);
  for (Recorder& each : others) channel.Subscribe(&each, &Recorder::Ping);
  channel.Send();
  // The outer send read Run, a, b, c. Run removes a and b and sends again, which calls c alone;
  // then the outer send goes on through its own list with a, b, c.
  EXPECT_EQ(journal, (std::vector<std::string>{"c.Ping", "a.Ping", "b.Ping", "c.Ping"}));

  // Now [Run, a.Pong]; the nested Send runs a.Pong, Run adds a second one.
  journal.clear();
  // The first round left the depth at 2. Unless it is reset, Run would return at once and change
  // nothing.
  reshuffler.depth = 0;
  channel.Send();
  EXPECT_EQ(journal, (std::vector<std::string>{"a.Pong", "a.Pong"}));

  // A Send that ends in an exception frees what it kept as well.
  channel.Unsubscribe(&reshuffler, &Reshuffler::Run);
  // Fail goes to the end of the list, behind the two a.Pong entries, so both of them run before it
  // throws.
  channel.Subscribe(&reshuffler, &Reshuffler::Fail);
  journal.clear();
  EXPECT_THROW(channel.Send(), std::runtime_error);
  channel.Unsubscribe(&reshuffler, &Reshuffler::Fail);
  channel.Send();
  // Two entries come from the send that threw. Fail had removed one a.Pong before throwing, and
  // that change stands, so the last send adds just one more.
  EXPECT_EQ(journal, (std::vector<std::string>{"a.Pong", "a.Pong", "a.Pong"}));
}

TEST_F(ChannelTest, AFailingHandlerEndsTheSendAndReachesTheSender) {
  channel.Subscribe(&a, &Recorder::Ping);
  channel.Subscribe(&b, &Recorder::Fail);
  channel.Subscribe(&b, &Recorder::Pong);
  // The exception passes through to the caller, and b.Pong, which stands after the failing
  // handler, is not called.
  EXPECT_THROW(channel.Send(), std::runtime_error);
  EXPECT_EQ(journal, (std::vector<std::string>{"a.Ping"}));
  EXPECT_EQ(channel.Count(), 3);  // the failure changes no subscription
}

// A handler that raises the channel being raised, once.
struct Echo {
  Channel<>* channel;
  int depth = 0;
  std::vector<std::string>* journal;
  void Raise() {
    journal->push_back("echo" + std::to_string(depth));
    // The depth is compared before it is raised, so only the first call sends again. The nested
    // send writes echo1 and a.Ping, and then the outer one reaches its own a.Ping.
    if (depth++ == 0) channel->Send();
  }
};

TEST_F(ChannelTest, AHandlerMayRaiseTheChannelBeingRaised) {
  Echo echo{&channel, 0, &journal};
  channel.Subscribe(&echo, &Echo::Raise);
  channel.Subscribe(&a, &Recorder::Ping);
  channel.Send();
  EXPECT_EQ(journal, (std::vector<std::string>{"echo0", "echo1", "a.Ping", "a.Ping"}));
}

TEST_F(ChannelTest, ConcurrentSubscribersAreAllKept) {
  constexpr int kThreads = 8;
  constexpr int kPerThread = 200;
  // All owners exist before the first thread starts and the vector is not resized afterwards, so
  // the addresses handed to the channel stay valid. Nothing is sent, so the threads never touch
  // the journal.
  std::vector<Recorder> owners(kThreads * kPerThread, Recorder{"x", &journal});
  std::vector<std::thread> threads;
  for (int t = 0; t < kThreads; ++t)
    threads.emplace_back([&, t] {
      // Each thread has its own block of owners: thread 2 takes 400 to 599. The channel is the
      // only thing they change in common.
      for (int i = 0; i < kPerThread; ++i)
        channel.Subscribe(&owners[t * kPerThread + i], &Recorder::Ping);
    });
  for (auto& thread : threads) thread.join();
  // All 8 * 200 = 1600 entries must be there. If two threads replaced the list from the same old
  // copy, one entry would be lost and the count would fall short.
  EXPECT_EQ(channel.Count(), kThreads * kPerThread);

  // The joined threads have to go before the vector is used again, as joining one a second time
  // would throw.
  threads.clear();
  for (int t = 0; t < kThreads; ++t)
    threads.emplace_back([&, t] {
      for (int i = 0; i < kPerThread; ++i)
        channel.Unsubscribe(&owners[t * kPerThread + i], &Recorder::Ping);
    });
  for (auto& thread : threads) thread.join();
  // Removals from several threads must not undo one another either, so nothing may remain.
  EXPECT_EQ(channel.Count(), 0);
}

TEST_F(ChannelTest, AChannelIsListedUnderItsNameWhileItExists) {
  // Searches the register of all channels by name, whatever their payload type, through their
  // common base.
  const auto listed = [](const std::string& name) {
    for (const auto* each : Korvane::ChannelBase::All())
      if (each->Name() == name) return true;
    return false;
  };
  EXPECT_TRUE(listed("Test.OnPing"));
  {
    // The inner block ends the channel's life before the last check, which shows that destruction
    // takes it off the register.
    Channel<int> scoped{"Test.Scoped"};
    EXPECT_TRUE(listed("Test.Scoped"));
  }
  EXPECT_FALSE(listed("Test.Scoped"));
}

}  // namespace
