/*
 * Carries what the tutorial hands have in common: hiding, clearing and fading. Subclasses supply
 * the fade and the extra pictures, and begin a fresh show with `Reset`, so that nothing of an
 * earlier loop runs on.
 */
#include "ui/guides/HandGuide.h"

#include "engine/content/Fields.h"
#include "engine/widgets/Canvas.h"

namespace CoreUI {

void HandGuide::Hide(bool isImmediate)
{
    if (!IsNodeActive())
        return;
    // The loop must end before the fade starts, or it would go on setting the same alpha.
    Halt();
    if (isImmediate)
        SetNodeActive(false);
    else
        _fadeOut = FadeOut().OnComplete(this, [this] { SetNodeActive(false); });
}

Vec2 HandGuide::ConvertWorldPointToCanvasPoint(Vec2 pos) const
{
    return GetNode().GetInParents<Canvas>()->WorldToCanvas(pos);
}

void HandGuide::Describe(Fields& fields)
{
    fields("hand", hand)("hand1", hand1)("hand2", hand2);
}

void HandGuide::Halt()
{
    StopRoutines();
    hand->KillTweens();
    for (const Ref<Image>& image : Trimmings())
        image->KillTweens();
}

void HandGuide::Reset()
{
    Halt();
    hand->SetSprite(hand1);
    hand->SetColor(Color::White(0));
    for (const Ref<Image>& image : Trimmings())
        image->SetAlpha(0);
}

// The trimmings' tweens run on their own; the hand's is returned, so a caller waits for or chains
// onto that one.
Tween HandGuide::FadeAll(float alpha, float seconds, Ease ease) const
{
    for (const Ref<Image>& image : Trimmings())
        image->TweenAlpha(alpha, seconds, ease).Unscaled();
    return hand->TweenAlpha(alpha, seconds, ease).Unscaled();
}

void HandGuide::OnDisable()
{
    // A guide that is being destroyed has lost its pictures, and their tweens with them.
    if (!hand)
        return;
    Halt();
    // `Halt` reaches only the pictures' own tweens. Movement runs on the nodes, so those of the
    // children and the hand are ended here as well.
    for (const Ref<Node>& part : GetNode().Children())
        part->KillTweens();
    hand->GetNode().KillTweens();
}

} // namespace CoreUI
