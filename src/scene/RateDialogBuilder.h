#pragma once

#include "services/RateDialogWindow.h"

namespace zorvella {

class SceneObject;
struct SceneContext;

// Builds the store-review dialog under `parent`: "RateDialog", a card centred over a dimmed
// backdrop that covers the whole screen, board included, so nothing beneath takes a touch while
// the dialog is shown. Its parts: "RateDialog/Card/TitleText" and "TitleTextE",
// "RateDialog/Card/DialogText" and "DialogTextE", the buttons "RateDialog/Card/BackButton" and
// "RateDialog/Card/RateButton", and the requester "RateDialog/RateManager". The dialog brings
// back the title window of `context` and records the review in its data store.
RateDialogWindow& BuildRateDialog(SceneObject& parent, const SceneContext& context);

}  // namespace zorvella
