#include "ui/flow/UIManager.h"

namespace CoreUI {

void ScreenChanges::SpawnHomeScreen(bool) {}

void ScreenChanges::SpawnHomeScreenWithTransition(bool, const Action&, const Action&) {}

void ScreenChanges::ShowHomeAfterLoading() {}

void ScreenChanges::SpawnSettingsPopup() {}

void ScreenChanges::SpawnRatePopup() {}

void ScreenChanges::SpawnDiningPopup() {}

} // namespace CoreUI
