#pragma once

#include "hosts/automate/AutomationHost.h"

namespace zorvella {

class HeadlessHost;

// The headless host as the automation driver sees it. It draws nothing, so it takes no shots.
class HeadlessAutomationHost : public AutomationHost {
 public:
  explicit HeadlessAutomationHost(HeadlessHost& host) : host_(host) {}

  Scene& scene() override;
  void QueuePointer(int finger, PointerAction action, Vector2 position) override;
  void QueueText(std::string_view text) override;
  void Step(int frames) override;
  void Restart() override;
  std::string SaveScreenshot(const std::string& path) override;
  bool quitRequested() const override;

 private:
  HeadlessHost& host_;
};

}  // namespace zorvella
