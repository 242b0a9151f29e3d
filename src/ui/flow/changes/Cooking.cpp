#include "ui/flow/UIManager.h"

namespace CoreUI {

void ScreenChanges::SpawnGameplay() {}

void ScreenChanges::SpawnGameScreen(GameplayName) {}

void ScreenChanges::SpawnCompleteScreen(const Action&, const Action&) {}

} // namespace CoreUI
