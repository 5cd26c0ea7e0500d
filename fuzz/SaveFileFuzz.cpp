// Coverage-guided fuzzing of the save files (libFuzzer): any bytes, as all five save files at
// once, through the codec's parser and two start-ups of the data store, which must keep every
// value in its range, keep a copy of whatever it changes and start cleanly the second time.
// Built and run by scripts/fuzz.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <string>

#include "platform/XmlParser.h"
#include "reliability/SaveFileTrial.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace zorvella;
  const std::string text(reinterpret_cast<const char*>(data), size);
  try {
    ParseXml(text);
  } catch (const XmlError&) {
  }
  std::map<std::string, std::string> files;
  for (const char* name : {"/LessonList.xml", "/SettingData.xml", "/RankingData.xml",
                           "/UserRateData.xml", "/ProgressData.xml"}) {
    files[name] = text;
  }
  const TrialResult result = RunStoreTrial(files, "");
  if (!result.problems.empty()) {
    std::fprintf(stderr, "save file fault: %s\n", result.problems.front().c_str());
    std::abort();
  }
  return 0;
}
