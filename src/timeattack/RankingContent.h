#pragma once

#include <cstdint>
#include <string_view>

#include "platform/Component.h"

namespace zorvella {

// One row of the ranking board, copied from the stored template "RankingContent".
class RankingContent : public Component {
 public:
  static constexpr const char* kTemplateName = "RankingContent";

  SceneObject* RankText = nullptr;
  SceneObject* TimeText = nullptr;
  SceneObject* NameText = nullptr;

  // The stored rank (ties share one), the time as MM:SS:HH and the name as registered.
  void SetInfo(int rank, int time, std::string_view name);
};

}  // namespace zorvella
