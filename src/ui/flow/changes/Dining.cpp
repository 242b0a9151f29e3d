#include "ui/flow/UIManager.h"

namespace CoreUI {

void ScreenChanges::SpawnDiningScreen() {}

} // namespace CoreUI
