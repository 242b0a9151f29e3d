#include "ui/flow/UIManager.h"

namespace CoreUI {

void ScreenChanges::SpawnInsideRoomScreen(const Action&, const Action&) {}

void ScreenChanges::SpawnInsideRoomPopup() {}

} // namespace CoreUI
