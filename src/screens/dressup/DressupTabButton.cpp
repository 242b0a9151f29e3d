/*
 * Switches a tab between its two looks, at once through SetData or by tweens through ChangeTo.
 * `_isActive` holds the look shown or being moved to, and SetActive and SetInactive test it before
 * they start anything. SetData and ChangeTo cover the same properties, from picture alpha to
 * layout size, so a change to one look belongs in both.
 */
#include "screens/dressup/DressupTabButton.h"

#include "engine/content/Fields.h"
#include "engine/scene/Box.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "engine/widgets/layout/LayoutElement.h"

namespace CoreUI {

namespace {

// The layout gives the active tab more room, 50 wider and 21 higher than an inactive one.
constexpr Vec2 ACTIVE_MIN_SIZE{235, 96};
constexpr Vec2 INACTIVE_MIN_SIZE{185, 75};

} // namespace

void DressupTabButton::SetData(int id, bool isActive)
{
    _id = id;
    _isActive = isActive;
    activeImg->SetAlpha(isActive ? 1 : 0);
    inactiveImg->SetAlpha(isActive ? 0 : 1);
    if (isActive) {
        activeImg->SetNodeActive(true);
        inactiveImg->SetNodeActive(true);
    }
    txt->outlineColor = Color::White(isActive ? 1 : 0);
    txt->SetColor(isActive ? activeTxtCol : Color::White());
    txt->GetBox().SetAnchoredPosition(isActive ? highText : lowText);
    txt->SetFontSize(isActive ? MAX_TEXT_SIZE : MIN_TEXT_SIZE);
    layout->minSize = isActive ? ACTIVE_MIN_SIZE : INACTIVE_MIN_SIZE;
    SetNodeActive(true);
}

void DressupTabButton::SetActive(const Action& act)
{
    if (!_isActive)
        ChangeTo(true, act);
}

void DressupTabButton::SetInactive(const Action& act)
{
    if (_isActive)
        ChangeTo(false, act);
}

void DressupTabButton::ChangeTo(bool isActive, const Action& act)
{
    // Set as the tweens start, not as they end, so a repeated call during the change finds the new
    // state and does nothing.
    _isActive = isActive;
    // `act` is handed to both fades and so runs twice for one change; it has to bear the second
    // call.
    activeImg->TweenAlpha(isActive ? 1 : 0, CHANGE_SECONDS, Ease::Linear).OnComplete(act);
    inactiveImg->TweenAlpha(isActive ? 0 : 1, CHANGE_SECONDS, Ease::Linear).OnComplete(act);
    txt->TweenOutlineColor(Color::White(isActive ? 1 : 0), CHANGE_SECONDS, Ease::Linear);
    txt->TweenColor(isActive ? activeTxtCol : Color::White(), CHANGE_SECONDS, Ease::Linear);
    txt->GetBox().TweenAnchoredPosition(isActive ? highText : lowText, CHANGE_SECONDS, Ease::Linear);
    // The two size tweens run on unscaled time, so they take a quarter of a second even while game
    // time is slowed; the fades and the text's move follow game time.
    txt->TweenFontSize(isActive ? MAX_TEXT_SIZE : MIN_TEXT_SIZE, CHANGE_SECONDS, Ease::Linear).Unscaled();
    layout->TweenMinSize(isActive ? ACTIVE_MIN_SIZE : INACTIVE_MIN_SIZE, CHANGE_SECONDS, Ease::Linear).Unscaled();
}

void DressupTabButton::Describe(Fields& fields)
{
    fields("id", _id)("activeImg", activeImg)("inactiveImg", inactiveImg)("txt", txt)("layout", layout);
    fields("activeTxtCol", activeTxtCol)("lowText", lowText)("highText", highText)("isActive", _isActive);
}

} // namespace CoreUI
