#include <gtest/gtest.h>

#include <string>

#include "hosts/web/WebAppServices.h"

namespace zorvella {
namespace {

// A page cannot open files: the lesson pages the application writes for the browser open as
// the copies bundled beside it, and no other file address is opened at all.
TEST(WebAppServicesTest, FileAddressesOfLessonPagesBecomeTheBundledPages) {
  struct Case {
    const char* url;
    const char* address;
  };
  const Case cases[] = {
      {"https://example.org/a?b=1", "https://example.org/a?b=1"},
      {"file:///zorvella/lessons/lesson3.ja.html", "lessons/lesson3.ja.html"},
      {"file:///zorvella/lessons/lesson7.en.html", "lessons/lesson7.en.html"},
      {"file:///etc/passwd", ""},
      {"file:///zorvella/lessons/lesson1.ja.html%3Fx", ""},
      {"file:///zorvella/lessons/Lesson1.ja.html", ""},
      {"file:///zorvella/lessons/", ""},
      {"file://", ""},
  };
  for (const Case& c : cases) EXPECT_EQ(WebAppServices::PageAddressFor(c.url), c.address) << c.url;
}

// The progress page lives in local storage and opens from there; only its own address does.
TEST(WebAppServicesTest, TheProgressPageOpensFromLocalStorage) {
  EXPECT_EQ(WebAppServices::WrittenPageFor("file:///zorvella/progress-report.html"),
            "/zorvella/progress-report.html");
  EXPECT_EQ(WebAppServices::PageAddressFor("file:///zorvella/progress-report.html"), "");
  for (const char* other :
       {"file:///zorvella/ProgressData.xml", "file:///progress-report.html",
        "https://example.org/progress-report.html", "file:///zorvella/progress-report.html?x"}) {
    EXPECT_EQ(WebAppServices::WrittenPageFor(other), "") << other;
  }
}

}  // namespace
}  // namespace zorvella
