#include "ui/flow/UIManager.h"

namespace CoreUI {

void ScreenChanges::SpawnDressUpScreen() {}

void ScreenChanges::SpawnLuckyPopup() {}

} // namespace CoreUI
