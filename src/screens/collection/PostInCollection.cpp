/*
 * Shows a post's thumbnail or an empty place in a recycled tile. Show() and Hide() store the id
 * and the sprite, then leave the switching to SetLook(), which needs the id. AwaitPhoto() changes
 * the look but keeps the sprite, so Appear() can reveal the photo without loading it.
 */
#include "screens/collection/PostInCollection.h"

#include "core/sound/SoundManager.h"
#include "engine/content/Fields.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/layout/LayoutElement.h"
#include "stream/results/PhotoPost.h"
#include "ui/flow/UIManager.h"

namespace CoreUI {

namespace {

constexpr float LANDING_BOUNCE = 0.14f;
constexpr float LANDING_SECONDS = 0.45f;
constexpr int LANDING_SWINGS_PER_SECOND = 6;

} // namespace

void PostInCollection::Show(int id)
{
    _id = id;
    _photoImg->SetSprite(PhotoPost::LoadPhoto(Photos::GetThumbnailPath(id), Photos::MAX_THUMBNAIL_SIDE));
    SetLook(true);
}

void PostInCollection::Hide(int id)
{
    _id = id;
    _photoImg->SetSprite(nullptr);
    SetLook(false);
}

void PostInCollection::SetSize(float side)
{
    _layoutElement->minSize = Vec2(side);
}

Vec2 PostInCollection::GetPhotoPos() const
{
    return _photoImg->GetNode().WorldPosition();
}

void PostInCollection::Appear()
{
    SetLook(true);
    // SetLook() turns the effect off, so it can be turned on only after that call.
    _landingVfx->SetActive(true);
    _hasPhotoObj->PunchScale(Vec2(LANDING_BOUNCE), LANDING_SECONDS, LANDING_SWINGS_PER_SECOND);
    Sounds().PlaySound("Plop");
}

void PostInCollection::Describe(Fields& fields)
{
    fields("layoutElement", _layoutElement)("postBtn", _postBtn)("photoImg", _photoImg)("landingVfx", _landingVfx);
    fields("hasPhotoObj", _hasPhotoObj)("noPhotoObj", _noPhotoObj)("doodleImg", _doodleImg)("doodles", _doodles);
}

void PostInCollection::OnCreate()
{
    // The id is read at the press, because a recycled tile changes its post after this connection
    // is made.
    _postBtn->clicked.Connect(this, [this] { Ui().screens.SpawnCollectionPopup(_id); });
}

void PostInCollection::SetLook(bool hasPhoto)
{
    _hasPhotoObj->SetActive(hasPhoto);
    _noPhotoObj->SetActive(!hasPhoto);
    _postBtn->SetEnabled(hasPhoto);
    // With 4 doodles, id 9 gets index 1. The list needs at least one entry, as its size is the
    // divisor.
    _doodleImg->SetSprite(_doodles.at(_id % _doodles.size()));
    _landingVfx->SetActive(false);
}

} // namespace CoreUI
