#pragma once

namespace zorvella {

class AppServices;
class FileSystem;
class Log;
class ReviewService;
class AdService;
class SoundService;

// The host's services, handed to the scene before Awake. Each host sets every one of them (the
// desktop and headless hosts with their own or fake implementations); none is ever null while
// the scene runs but `sound`, which a scene built without it (a tool, a store test) does without.
struct Services {
  AppServices* app = nullptr;
  FileSystem* files = nullptr;
  Log* log = nullptr;
  ReviewService* review = nullptr;
  AdService* ads = nullptr;
  SoundService* sound = nullptr;
};

}  // namespace zorvella
