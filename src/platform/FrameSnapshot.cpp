#include "platform/FrameSnapshot.h"

#include <algorithm>

namespace zorvella {

bool FrameSnapshot::Matches(const DrawList& list) const {
  // DrawCommand's equality compares text views by their characters.
  const auto& commands = list.commands();
  const auto& vertices = list.vertices();
  return valid_ &&
         std::equal(commands_.begin(), commands_.end(), commands.begin(), commands.end()) &&
         std::equal(vertices_.begin(), vertices_.end(), vertices.begin(), vertices.end());
}

void FrameSnapshot::Take(const DrawList& list) {
  commands_.assign(list.commands().begin(), list.commands().end());
  vertices_.assign(list.vertices().begin(), list.vertices().end());
  // Copy every text into one buffer first, then point the views into it: appending could move
  // the buffer, so no view is taken until it is complete.
  texts_.clear();
  for (const DrawCommand& command : commands_) texts_.append(command.text);
  size_t offset = 0;
  for (DrawCommand& command : commands_) {
    const size_t length = command.text.size();
    command.text = std::string_view(texts_).substr(offset, length);
    offset += length;
  }
  valid_ = true;
}

}  // namespace zorvella
