#pragma once

#include <string>

#include "hosts/automate/Automation.h"
#include "hosts/automate/AutomationHost.h"
#include "hosts/automate/KeyboardDriver.h"
#include "hosts/automate/QueuedFrames.h"

namespace zorvella {

class WebApp;

// The page's application as the automation driver sees it, so that page scripts can drive it
// with the same commands and answers as the desktop's --automate. Its fingers and text are
// queued and delivered by the frames it steps, beside the page's own input; the browser saves
// no files, so it takes no shots.
class WebAutomationHost : public AutomationHost {
 public:
  explicit WebAutomationHost(WebApp& app) : app_(app), automation_(*this) {}

  // One command line in, one JSON answer out; valid until the next call.
  const std::string& Execute(std::string_view line);
  // A key of the page's keyboard (a name as ParseKey takes it); whether it did something.
  bool PressKey(std::string_view name);

  Scene& scene() override;
  void QueuePointer(int finger, PointerAction action, Vector2 position) override;
  void QueueText(std::string_view text) override;
  void Step(int frames) override;
  void Restart() override;
  std::string SaveScreenshot(const std::string& path) override;
  bool quitRequested() const override;

 private:
  WebApp& app_;
  Automation automation_;
  KeyboardDriver keys_{*this};
  std::string answer_;
  QueuedFrames queued_;
};

}  // namespace zorvella
