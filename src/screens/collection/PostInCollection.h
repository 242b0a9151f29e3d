#pragma once

#include "engine/content/Content.h"
#include "engine/scene/Component.h"

class Button;
class Image;
class LayoutElement;
class Sprite;

namespace CoreUI {

// One tile of the collection: a post's thumbnail, which opens the post, or an empty place.
// Tiles are recycled, so either look sets all that the other changes.
class PostInCollection : public Component {
public:
    int Id() const { return _id; }
    void Show(int id);
    void Hide(int id);
    void SetSize(float side);

    // The newest post stays empty until its photo has flown in.
    void AwaitPhoto() { SetLook(false); }
    Vec2 GetPhotoPos() const;
    void Appear();

    void Describe(Fields& fields) override;

protected:
    void OnCreate() override;

private:
    void SetLook(bool hasPhoto);

    Ref<LayoutElement> _layoutElement;
    Ref<Button> _postBtn;
    Ref<Node> _hasPhotoObj;
    Ref<Node> _noPhotoObj;
    Ref<Image> _photoImg;
    Ref<Image> _doodleImg;
    Ref<Node> _landingVfx;
    // What empty places show, in turn.
    std::vector<Asset<Sprite>> _doodles;

    int _id = 0;
};

} // namespace CoreUI
