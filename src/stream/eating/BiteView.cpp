/*
 * Draws a food with bites missing by swapping mask and outline sprites. `SetPicture` and
 * `SetBites` load the art, and `UpdateMaskedStatus` then picks the pair for a bite count.
 */
#include "stream/eating/BiteView.h"

#include "engine/content/Fields.h"
#include "engine/render/SpriteMask.h"
#include "engine/render/SpriteRenderer.h"

namespace GamePlay {

void BiteView::SetPicture(const Asset<Sprite>& picture, const Asset<Sprite>& silhouette)
{
    _foodSr->SetSprite(picture);
    _foodSpriteMask->SetSprite(silhouette ? silhouette : picture);
}

void BiteView::SetBites(Sprites masks, Sprites outlines, Color outlineColor)
{
    _masks = std::move(masks);
    _outlines = std::move(outlines);
    // Keeps both lists equally long, so one index serves both; a bite without a line gets an empty
    // sprite.
    _outlines.resize(_masks.size());
    _outlineSr->SetColor(outlineColor);
}

void BiteView::UpdateMaskedStatus(int eatenTimes)
{
    if (eatenTimes > BiteCount())
        return;
    // The first bite uses entry 0. With three masks, 3 shows entry 2, 4 changes nothing, and 0
    // brings back the whole picture.
    const bool bitten = eatenTimes > 0;
    _foodSr->SetMasking(bitten ? Masking::Inside : Masking::None);
    _spriteMask->SetSprite(bitten ? _masks[eatenTimes - 1] : nullptr);
    _outlineSr->SetSprite(bitten ? _outlines[eatenTimes - 1] : nullptr);
}

void BiteView::Describe(Fields& fields)
{
    fields("foodSr", _foodSr)("outlineSr", _outlineSr)("foodSpriteMask", _foodSpriteMask)("spriteMask", _spriteMask);
}

} // namespace GamePlay
