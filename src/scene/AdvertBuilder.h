#pragma once

namespace zorvella {

class SceneObject;

// "Admob", the advert component with its unit lists: eight banner units (one per screen that
// shows a banner) and one interstitial unit per platform.
SceneObject& BuildAdverts(SceneObject& parent);

}  // namespace zorvella
