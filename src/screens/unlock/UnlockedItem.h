#pragma once

#include "engine/content/Content.h"
#include "engine/scene/Component.h"

class Image;
class Sprite;

namespace CoreUI {

// One cell in the list of what a day unlocks.
// Hidden, it still keeps its place in the grid.
class UnlockedItem : public Component {
public:
    void Show(Asset<Sprite> sprite) const;
    void Hide() const;

    void Describe(Fields& fields) override;

private:
    Ref<Image> _itemImg;
    float _timeScaleOut = 0;
};

} // namespace CoreUI
