/*
 * Plays the minimart from the shelves through the checkout to eating, with one function per screen
 * or popup, each handed to a Move at the bottom. A call reads the live state, makes at most one
 * choice and returns, so a purchase takes many calls. Nothing is remembered here between them: the
 * cart, the active nodes and the item flags decide what comes next.
 */
#include "core/character/SkeletonAnimController.h"
#include "core/data/DataBaseManager.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Box.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Pointer.h"
#include "pilot/bot/Bot.h"
#include "screens/minimart/MinimartItem.h"
#include "screens/minimart/MinimartPopups.h"
#include "screens/minimart/MinimartPurchaseItems.h"
#include "screens/minimart/MinimartPurchaseScreen.h"
#include "screens/minimart/MinimartScreen.h"
#include "stream/eating/MinimartFood.h"
#include "stream/eating/MinimartMukbangGameplay.h"
#include "ui/flow/UIManager.h"

using namespace CoreUI;

namespace {

constexpr float MOST_SECONDS_AT_THE_MOUTH = 10;
constexpr float MOST_SECONDS_SIGNING = 3;
constexpr float CARD_SWIPE = 300;

// Fills the cart with what the money covers, scrolling on when nothing in view does, then goes to the checkout.
void Shop(Bot& bot, MinimartScreen& shop)
{
    // The closed doors cover the way out too.
    if (bot.TryTap("tapOpenBtn"))
        return;
    if (bot.IsLeaving()) {
        bot.TryTap("btnBack");
        return;
    }
    if (shop.CanConfirm()) {
        bot.TryTap("confirmBtn");
        return;
    }
    // A full cart that cannot be confirmed yet gets no tap, and a later call looks again.
    if (shop.IsCartFull())
        return;
    // With 100 in the wallet and 70 in the cart, 30 is left, so an item at 30 stays in the list
    // and one at 31 does not.
    const int left = Db().wallet.GetMoney() - shop.GetTotalCost();
    std::vector<TouchTarget> affordable;
    for (const TouchTarget& target : bot.GetPilot().Targets())
        if (const Ref<MinimartItem> item = target.node->Get<MinimartItem>(); item && item->myData.price <= left)
            affordable.push_back(target);
    if (!affordable.empty())
        bot.GetPilot().Tap(affordable[bot.Pick(static_cast<int>(affordable.size()))].screenPosition);
    else if (!bot.TryTap("rightArr"))
        bot.TryTap("btnBack");
}

// Scans the products one by one, swipes the card, and holds the receipt until it is signed.
void Pay(Bot& bot, MinimartPurchaseScreen& checkout)
{
    if (bot.IsLeaving()) {
        bot.TryTap("btnBack");
        return;
    }
    Pilot& pilot = bot.GetPilot();
    // The stages are tested last first, receipt, then card, then products, so a later stage wins
    // as soon as its node is active.
    if (const Ref<Node> receipt = checkout.GetNode().Find("payment/receipt"); receipt && receipt->IsActiveInTree()) {
        bot.Press(receipt->WorldPosition());
        bot.WaitFor([&] { return !receipt->IsActiveInTree(); }, MOST_SECONDS_SIGNING);
        bot.Release();
        return;
    }
    if (const Ref<Node> card = checkout.GetNode().Find("payment/card"); card && card->IsActiveInTree()) {
        const Vec2 from = Bot::Pixel(card->WorldPosition());
        pilot.Drag(from, from - Vec2(0, CARD_SWIPE));
        return;
    }
    for (const Ref<MinimartPuchaseItem>& item : checkout.CounterItems()) {
        if (!item->IsActive() || item->isComplete)
            continue;
        bot.Press(item->GetNode().WorldPosition());
        pilot.Step(2);
        // Measured after the two steps, while the item is held, so that the item and not the
        // finger lands on the scanner. If the item's y is 20 more than the pointer's and the
        // scanner is at 100, the finger slides to 80.
        const Vec2 held = item->GetNode().WorldPosition() - Pointer::WorldPosition();
        bot.Slide(checkout.GetNode().Find("scanner")->WorldPosition() - held);
        pilot.Step(2);
        bot.Release();
        return;
    }
}

// Unwraps the next product, then carries it, or its next piece, to the streamer until it is put back.
void EatSnacks(Bot& bot, GamePlay::MinimartMukbangGameplay& play)
{
    for (const Ref<MinimartFood>& food : play.Foods()) {
        if (!food->IsNodeActive() || food->IsFinished())
            continue;
        const Vec2 at = food->Picture().WorldBounds().Center();
        if (food->status == MinimartFood::WRAPPED) {
            bot.TapAt(at);
            return;
        }
        bot.Press(at);
        bot.GetPilot().Step(2);
        // A press that selected nothing skips the carrying and goes straight to the release, and
        // the same food is tried again on a later call.
        if (play.SelectedFood()) {
            const Vec2 carried = play.MovingFood()->GetNode().WorldPosition() - Pointer::WorldPosition();
            bot.Slide(Ui().characterAnim->GetNode().Child(0).WorldPosition() - carried);
            bot.WaitFor([&] { return !play.SelectedFood(); }, MOST_SECONDS_AT_THE_MOUTH);
        }
        bot.Release();
        return;
    }
}

void LeaveOrStay(Bot& bot, QuitMinimartPopup& popup)
{
    if (popup.IsScaling())
        return;
    // Staying, or failing to tap okBtn while leaving, both end in closing the popup.
    if (!bot.IsLeaving() || !bot.TryTap("okBtn"))
        bot.TryTap(popup.closeBtn->GetNode());
}

const Move SHOP(Move::Screen, Shop);
const Move CHECKOUT(Move::Screen, Pay);
const Move SNACKS(Move::Screen, EatSnacks);
const Move QUIT(Move::Popup, LeaveOrStay);

} // namespace
