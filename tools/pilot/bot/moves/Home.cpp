#include "pilot/bot/Bot.h"
#include "screens/settings/SettingsPopup.h"

using namespace CoreUI;

namespace {

// Home itself is where the bot rests, so only its settings need a move.
void CloseSettings(Bot& bot, SettingsPopup& popup)
{
    if (!popup.IsScaling())
        bot.TryTap("btnBack");
}

const Move SETTINGS(Move::Popup, CloseSettings);

} // namespace
