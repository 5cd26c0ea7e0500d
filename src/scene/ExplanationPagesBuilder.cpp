#include "scene/ExplanationPagesBuilder.h"

#include <string>

#include "platform/SceneObject.h"
#include "scene/LessonTopics.h"
#include "scene/UiKit.h"

namespace zorvella {

std::vector<SceneObject*> BuildExplanationPages(SceneObject& window, int lessonIndex, bool japanese,
                                                Rect area, std::shared_ptr<Material>) {
  const LessonTopic& topic = kLessonTopics[lessonIndex];
  SceneObject& page = ui::AddObject(window, "Page0", area);
  ui::AddGroup(page);
  ui::AddLabel(page, "Heading", japanese ? topic.japanese : topic.english,
               Rect{{area.center.x, area.center.y + area.size.y * 0.4f}, {area.size.x, 60.0f}},
               ui::kHeadingFont);
  return {&page};
}

}  // namespace zorvella
