/*
 * The bot's moves for the cooking minigames. Each function's second parameter names the component
 * it answers to, and the constants at the end enrol the functions as moves for screens.
 */
#include "minigames/base/BaseGamePlay.h"
#include "minigames/base/Rotater.h"
#include "minigames/base/TapTool.h"
#include "minigames/hud/CompleteScreen.h"
#include "pilot/bot/Bot.h"

namespace {

using namespace GamePlay;

// From the pivot down to the finger, and from there to either side.
constexpr Vec2 REACH{0, -5};
constexpr Vec2 SWING{1.5f, 0};

void PickAndConfirm(Bot& bot, BaseGamePlay& minigame)
{
    // One tap a call: an option first, and the confirming button on a later call, once an item is
    // selected.
    if (minigame.SelectedItem())
        bot.TryTap("confirmBtn");
    else
        bot.TryTapAny("option");
}

void UseTool(Bot& bot, TapTool& tool)
{
    bot.TryTap(tool.GetNode());
}

void Rock(Bot& bot, Rotater& rotater)
{
    const Vec2 middle = rotater.Pivot() + REACH;
    // Taking hold where it hangs now.
    bot.Press(rotater.Pivot() + Affine::From(Vec2(0), rotater.Swing()).Vector(REACH));
    // With the pivot at (0, 0) the finger goes to (1.5, -5), (-1.5, -5) and back to (0, -5).
    for (const Vec2 to : {middle + SWING, middle - SWING, middle})
        bot.Slide(to);
    bot.Release();
}

void GoOn(Bot& bot, CompleteScreen&)
{
    if (!bot.TryTap("btnGo"))
        bot.TryTap("btnLiveStream");
}

const Move OPTIONS(Move::Screen, PickAndConfirm);
const Move TOOL(Move::Screen, UseTool);
const Move ROCKING(Move::Screen, Rock);
const Move COMPLETE(Move::Screen, GoOn);

} // namespace
