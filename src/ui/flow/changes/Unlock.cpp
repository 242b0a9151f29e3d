#include "ui/flow/UIManager.h"

namespace CoreUI {

void ScreenChanges::SpawnUnlockItemScreen() {}

} // namespace CoreUI
