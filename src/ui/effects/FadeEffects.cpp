/*
 * Starts alpha tweens whenever an effect is enabled. Two effects share FadeIn and run once; the
 * blinking one loops, so it also has to stop its tweens when disabled.
 */
#include "ui/effects/FadeEffects.h"

#include "engine/content/Fields.h"
#include "engine/widgets/Image.h"

namespace CoreUI {

namespace {

void FadeIn(Tinted& picture, float seconds, Ease ease)
{
    // A fade still running from an earlier enabling would pull against the new one.
    picture.KillTweens();
    picture.SetAlpha(0);
    picture.TweenAlpha(1, seconds, ease);
}

} // namespace

void AutoFadeOnEnable::Describe(Fields& fields)
{
    fields("duration", duration);
}

void AutoFadeOnEnable::OnEnable()
{
    // Without an image or a positive duration the picture keeps its alpha.
    if (const Ref<Image> image = GetNode().Get<Image>(); image && duration > 0)
        FadeIn(*image, duration, Ease::OutQuad);
}

void SharpenOnEnable::Describe(Fields& fields)
{
    fields("sp", sp)("duration", duration);
}

void SharpenOnEnable::OnEnable()
{
    FadeIn(sp ? *sp : *GetNode().Get<Tinted>(), duration, Ease::Linear);
}

void AutoFadingImage::Describe(Fields& fields)
{
    fields("img", img)("time", time)("delay", delay);
}

void AutoFadingImage::OnEnable()
{
    if (!img)
        img = GetNode().Get<Tinted>();
    img->KillTweens();
    img->SetColor(Color::White());
    Sequence blink(*img);
    // With a time of 2, an image takes 1 second to go and 2 to return; a sprite takes 1.5 to go.
    blink.Pause(delay).Then(img->TweenAlpha(0, time * FadeOutShare(), Ease::Linear));
    blink.Then(img->TweenAlpha(1, time, Ease::Linear)).Loop();
}

void AutoFadingImage::OnDisable()
{
    if (img)
        img->KillTweens();
}

} // namespace CoreUI
