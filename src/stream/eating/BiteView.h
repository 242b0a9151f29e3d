#pragma once

#include "core/foundation/Namespaces.h"
#include "engine/content/Content.h"
#include "engine/scene/Component.h"

class Sprite;
class SpriteMask;
class SpriteRenderer;

namespace GamePlay {

// A picture of a food with bites taken out of it, and a line along the bitten edge.
// The picture shows inside the bite's mask, and the line inside the picture's own silhouette.
class BiteView : public Component {
public:
    using Sprites = std::vector<Asset<Sprite>>;

    // The silhouette is the picture itself unless another is given.
    void SetPicture(const Asset<Sprite>& picture, const Asset<Sprite>& silhouette = {});
    // One mask and one line for each bite.
    void SetBites(Sprites masks, Sprites outlines, Color outlineColor);
    int BiteCount() const { return static_cast<int>(_masks.size()); }

    // More bites than there are change nothing.
    void UpdateMaskedStatus(int eatenTimes);

    void Describe(Fields& fields) override;

private:
    Ref<SpriteRenderer> _foodSr;
    Ref<SpriteRenderer> _outlineSr;
    Ref<SpriteMask> _foodSpriteMask;
    Ref<SpriteMask> _spriteMask;
    Sprites _masks;
    Sprites _outlines;
};

} // namespace GamePlay
