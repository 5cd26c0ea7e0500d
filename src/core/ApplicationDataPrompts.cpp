#include "core/ApplicationData.h"
#include "core/ApplicationDataBounds.h"

// The accessors of what the application asks of the learner now and then: the review prompt,
// counted by runs, and the full-screen advert request.

namespace zorvella {

void ApplicationData::IncExecCnt() {
  _userRateData.ratereq = false;
  _userRateData.execcount = Incremented(_userRateData.execcount);
  if (_userRateData.execcount >= USERRATE_EXE_CNT) {
    _userRateData.ratereq = true;
    _userRateData.execcount = 0;
  }
  Save(USERRATE_FILE, _userRateData);
}

void ApplicationData::ResetRateInfo() {
  _userRateData.execcount = 0;
  _userRateData.ratereq = false;
  Save(USERRATE_FILE, _userRateData);
}

void ApplicationData::SetRateReqFlg() {
  _userRateData.execcount = 0;
  _userRateData.ratereq = true;
  Save(USERRATE_FILE, _userRateData);
}

bool ApplicationData::GetRateReqFlg() const { return _userRateData.ratereq; }

void ApplicationData::SetRated() {
  _userRateData.rated = true;
  Save(USERRATE_FILE, _userRateData);
}

bool ApplicationData::GetRated() const { return _userRateData.rated; }

void ApplicationData::SetFullAdReqFlg() { adRequest = true; }

bool ApplicationData::GetFullAdReqFlg() {
  const bool requested = adRequest;
  adRequest = false;
  return requested;
}

}  // namespace zorvella
