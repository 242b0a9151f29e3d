/*
 * Turns a held finger into the two gestures of the checkout. The card notes the finger's height on
 * press, follows it each frame, and either drops back on release or locks and reports to the
 * purchase screen. The signing area merely keeps isHolding up to date while isPlaying is set from
 * outside.
 */
#include "screens/minimart/MinimartPayment.h"

#include "engine/scene/Box.h"
#include "engine/widgets/Pointer.h"
#include "screens/minimart/MinimartPurchaseScreen.h"
#include "ui/flow/UIManager.h"

namespace CoreUI {

void MinimartPaymentCard::OnEnable()
{
    isComplete = isSelected = false;
}

// Measured in the parent's space, so moving the card doesn't change the reading.
float MinimartPaymentCard::FingerHeight() const
{
    return GetNode().Parent()->ToLocal(Pointer::WorldPosition()).y;
}

void MinimartPaymentCard::OnPress(const PointerEvent&)
{
    if (isComplete)
        return;
    if (Ui().minimartPurScr)
        Ui().minimartPurScr->ShowSwipeArrow(false);
    _lastMouseY = FingerHeight();
    isSelected = true;
}

void MinimartPaymentCard::OnFrame()
{
    if (isComplete || !isSelected)
        return;
    Box& card = GetBox();
    if (!Pointer::IsHeld()) {
        isSelected = false;
        card.SetAnchoredPosition(CARD_POS);
        if (Ui().minimartPurScr)
            Ui().minimartPurScr->ShowSwipeArrow(true);
        return;
    }
    card.SetAnchoredPosition({CARD_POS.x, CARD_POS.y + FingerHeight() - _lastMouseY});
    // The lock is at -130 - 200 = -330, so from -535 the card must rise 205.
    if (card.AnchoredPosition().y < CARD_COMPLETE_POS.y - LOCK_BELOW)
        return;
    isComplete = true;
    card.TweenAnchoredPosition(CARD_COMPLETE_POS, LOCK_TIME, Ease::InOutSine).OnComplete(this, [] {
        if (Ui().minimartPurScr)
            Ui().minimartPurScr->PaymentComplete();
    });
}

void MinimartSigning::OnPress(const PointerEvent&)
{
    if (isPlaying)
        isHolding = true;
}

void MinimartSigning::OnFrame()
{
    if (!isPlaying || (isHolding && !Pointer::IsHeld()))
        isHolding = false;
}

} // namespace CoreUI
