#pragma once

#include "engine/base/Math.h"
#include "engine/content/Content.h"
#include "engine/scene/Component.h"

class CanvasGroup;
class Image;
class Sprite;

namespace CoreUI {

// One portrait in the row of viewers who have just joined.
// It enters on the right and is moved along by those who come after it.
class ViewerAvatarInStream : public Component {
public:
    // Without the animation it stands at place `index` of a full row at once.
    void Show(Asset<Sprite> avatarSprite, bool hasAnim, int index);
    void MoveLeft();
    void Hide(Action actionOnComplete);
    const Asset<Sprite>& GetAvatarSprite() const;

    void Describe(Fields& fields) override;

private:
    Ref<CanvasGroup> _avatarCg;
    Ref<Image> _avatar;
    float _timeAnimAvatarFade = 0.3f;
    Vec2 _spawnAvatarPos{0};
    float _moveDistance = 56;
};

} // namespace CoreUI
