#include "ui/flow/UIManager.h"

namespace CoreUI {

void ScreenChanges::SpawnMinimartScreen(const Action&, const Action&) {}

void ScreenChanges::SpawnMinimartPopup() {}

void ScreenChanges::SpawnNoMoneyPopup() {}

void ScreenChanges::SpawnQuitMinimartPopup() {}

void ScreenChanges::SpawnRemoveAdsItemPopup() {}

} // namespace CoreUI
