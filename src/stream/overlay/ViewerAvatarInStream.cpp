/*
 * Places, slides and fades a single portrait in the row of viewers. A newcomer fades in at
 * `_spawnAvatarPos`, and each `MoveLeft` takes it one `_moveDistance` further; when to move or
 * hide it is the caller's decision.
 */
#include "stream/overlay/ViewerAvatarInStream.h"

#include "engine/content/Fields.h"
#include "engine/widgets/CanvasGroup.h"
#include "engine/widgets/Image.h"

namespace CoreUI {

namespace {

constexpr int PLACES = 3;

} // namespace

void ViewerAvatarInStream::Show(Asset<Sprite> avatarSprite, bool hasAnim, int index)
{
    _avatar->SetSprite(std::move(avatarSprite));
    // With the default distance of 56, index 0 stands 3 steps or 168 left of the spawn point and
    // index 2 stands 56 left of it. An animated portrait starts on the spawn point itself,
    // whatever its index.
    const int steps = hasAnim ? 0 : PLACES - index;
    // A slide left over from earlier use would otherwise overwrite the new position.
    GetBox().KillTweens();
    GetBox().SetAnchoredPosition(_spawnAvatarPos - Vec2(_moveDistance * static_cast<float>(steps), 0));
    _avatarCg->KillTweens();
    _avatarCg->SetAlpha(hasAnim ? 0 : 1);
    if (hasAnim)
        _avatarCg->TweenAlpha(1, _timeAnimAvatarFade, Ease::InOutSine);
}

void ViewerAvatarInStream::MoveLeft()
{
    GetBox().TweenAnchoredX(GetBox().AnchoredPosition().x - _moveDistance, _timeAnimAvatarFade, Ease::InOutSine);
}

void ViewerAvatarInStream::Hide(Action actionOnComplete)
{
    // Only the alpha changes here; anything further, such as reusing the portrait, is up to the
    // action.
    _avatarCg->TweenAlpha(0, _timeAnimAvatarFade, Ease::InOutSine).OnComplete(std::move(actionOnComplete));
}

const Asset<Sprite>& ViewerAvatarInStream::GetAvatarSprite() const
{
    return _avatar->GetSprite();
}

void ViewerAvatarInStream::Describe(Fields& fields)
{
    fields("avatarCg", _avatarCg)("avatar", _avatar)("timeAnimAvatarFade", _timeAnimAvatarFade);
    fields("spawnAvatarPos", _spawnAvatarPos)("moveDistance", _moveDistance);
}

} // namespace CoreUI
