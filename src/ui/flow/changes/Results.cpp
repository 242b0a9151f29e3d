#include "ui/flow/UIManager.h"

namespace CoreUI {

void ScreenChanges::SpawnWinScreen(const Action&, const Action&) {}

void ScreenChanges::SpawnLiveStreamEndedScreen(const Action&, const Action&) {}

void ScreenChanges::SpawnCollectionScreen(bool, bool) {}

void ScreenChanges::SpawnCollectionPopup(int) {}

} // namespace CoreUI
