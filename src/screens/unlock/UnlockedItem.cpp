/*
 * Holds a cell at scale 0 until Show gives it a picture and grows it to full size.
 */
#include "screens/unlock/UnlockedItem.h"

#include "engine/content/Fields.h"
#include "engine/scene/Node.h"
#include "engine/widgets/Image.h"

namespace CoreUI {

// OutBack carries the scale a little past 1 before it settles.
void UnlockedItem::Show(Asset<Sprite> sprite) const
{
    _itemImg->SetSprite(std::move(sprite));
    GetNode().TweenScale(1, _timeScaleOut, Ease::OutBack);
}

void UnlockedItem::Hide() const
{
    GetNode().SetScale(0);
}

void UnlockedItem::Describe(Fields& fields)
{
    fields("itemImg", _itemImg)("timeScaleOut", _timeScaleOut);
}

} // namespace CoreUI
