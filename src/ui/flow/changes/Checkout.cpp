#include "ui/flow/UIManager.h"

namespace CoreUI {

void ScreenChanges::SpawnMinimartPurchaseScreen(const std::vector<MinimartItemData>&) {}

void ScreenChanges::SpawnMinimartMukbang(const std::vector<MinimartItemData>&) {}

} // namespace CoreUI
