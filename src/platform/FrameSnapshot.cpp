#include "platform/FrameSnapshot.h"

#include <algorithm>

#include "platform/DrawBounds.h"

namespace zorvella {

bool FrameSnapshot::Matches(const DrawList& list) const {
  // DrawCommand's equality compares text views by their characters.
  const auto& commands = list.commands();
  const auto& vertices = list.vertices();
  return valid_ &&
         std::equal(commands_.begin(), commands_.end(), commands.begin(), commands.end()) &&
         std::equal(vertices_.begin(), vertices_.end(), vertices.begin(), vertices.end());
}

bool FrameSnapshot::ChangedArea(const DrawList& list, Rect& area,
                                const TextBounds& textBounds) const {
  const auto& commands = list.commands();
  if (!valid_ || commands.size() != commands_.size() ||
      list.vertices().size() != vertices_.size()) {
    return false;
  }
  bool any = false;
  Vector2 low;
  Vector2 high;
  const auto include = [&](const Rect& bounds) {
    const Vector2 half = bounds.size * 0.5f;
    const Vector2 boundsLow = bounds.center - half;
    const Vector2 boundsHigh = bounds.center + half;
    low = any ? Vector2{std::min(low.x, boundsLow.x), std::min(low.y, boundsLow.y)} : boundsLow;
    high =
        any ? Vector2{std::max(high.x, boundsHigh.x), std::max(high.y, boundsHigh.y)} : boundsHigh;
    any = true;
  };
  for (size_t i = 0; i < commands.size(); ++i) {
    const DrawCommand& was = commands_[i];
    const DrawCommand& is = commands[i];
    if (static_cast<size_t>(was.firstVertex) + was.vertexCount > vertices_.size() ||
        static_cast<size_t>(is.firstVertex) + is.vertexCount > list.vertices().size()) {
      return false;  // a malformed outline: nothing to reason about
    }
    const bool sameOutline = was.kind != DrawKind::Polygon ||
                             std::equal(vertices_.begin() + was.firstVertex,
                                        vertices_.begin() + was.firstVertex + was.vertexCount,
                                        list.vertices().begin() + is.firstVertex,
                                        list.vertices().begin() + is.firstVertex + is.vertexCount);
    if (was == is && sameOutline) continue;
    if (was.kind != is.kind || was.vertexCount != is.vertexCount) return false;
    if (was.kind == DrawKind::Text) {
      if (!textBounds) return false;
      include(textBounds(was));
      include(textBounds(is));
      continue;
    }
    include(DrawBounds(was, vertices_));
    include(DrawBounds(is, list.vertices()));
  }
  area = {(low + high) * 0.5f, high - low};
  return any;
}

bool FrameSnapshot::SameTexts(const DrawList& list) const {
  const auto& commands = list.commands();
  if (!valid_ || commands.size() != commands_.size()) return false;
  for (size_t i = 0; i < commands.size(); ++i) {
    if (commands[i].text != commands_[i].text) return false;
  }
  return true;
}

void FrameSnapshot::Take(const DrawList& list) {
  vertices_.assign(list.vertices().begin(), list.vertices().end());
  // Texts as they stood (a bead's drag): the commands are copied over the old ones, each
  // keeping its view into the copy of the texts.
  if (SameTexts(list)) {
    for (size_t i = 0; i < commands_.size(); ++i) {
      const std::string_view text = commands_[i].text;
      commands_[i] = list.commands()[i];
      commands_[i].text = text;
    }
    return;
  }
  commands_.assign(list.commands().begin(), list.commands().end());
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
