#include "ui/flow/UIManager.h"

namespace CoreUI {

void ScreenChanges::SpawnStreamScreen(const Action&, const Action&) {}

void ScreenChanges::SpawnMukbangScreen(MukbangInMode, const Action&, bool, const Action&) {}

void ScreenChanges::SpawnDonationPopup() {}

} // namespace CoreUI
