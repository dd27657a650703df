#include "src/core/Channel.h"

#include <algorithm>

namespace Korvane {
namespace {

std::vector<ChannelBase*>& Registry() {
  static std::vector<ChannelBase*> channels;
  return channels;
}

}  // namespace

ChannelBase::ChannelBase(std::string name) : name_(std::move(name)) {
  Registry().push_back(this);
}

ChannelBase::~ChannelBase() {
  std::erase(Registry(), this);
}

const std::vector<ChannelBase*>& ChannelBase::All() {
  return Registry();
}

void ResetAllChannelsForTests() {
  for (ChannelBase* channel : Registry()) channel->Clear();
}

}  // namespace Korvane
