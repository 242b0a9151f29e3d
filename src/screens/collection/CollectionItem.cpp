/*
 * Sets up a level's tile or empties it, sizes it through its layout element and gives its button a
 * press sound. Init() runs before Level() is read, which is 0 until then.
 */
#include "screens/collection/CollectionItem.h"

#include "core/sound/SoundManager.h"
#include "engine/content/Fields.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/layout/LayoutElement.h"

namespace CoreUI {

void CollectionItem::Init(int level)
{
    // Hide() blocks presses, so a tile used again has to be unblocked here.
    _myBtn->SetInteractable(true);
    _myLevel = level;
    SetNodeActive(true);
    GetNode().SetName(std::to_string(level));
}

void CollectionItem::Hide()
{
    _myBtn->SetInteractable(false);
    _myImg->SetNodeActive(false);
    _cameraIcon->SetActive(true);
}

void CollectionItem::SetSize(float width, float height)
{
    _layout->minSize = {width, height};
}

void CollectionItem::Describe(Fields& fields)
{
    fields("myBtn", _myBtn)("myImg", _myImg)("cameraIcon", _cameraIcon)("layout", _layout);
}

void CollectionItem::OnCreate()
{
    _myBtn->clicked.Connect([] { Sounds().PlaySound("Button"); });
}

} // namespace CoreUI
