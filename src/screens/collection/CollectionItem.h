#pragma once

#include "engine/scene/Component.h"

class Button;
class Image;
class LayoutElement;

namespace CoreUI {

// A gallery tile that stands for a level.
// Emptied, it shows a camera in place of its picture and cannot be pressed.
class CollectionItem : public Component {
public:
    int Level() const { return _myLevel; }
    void Init(int level);
    void Hide();
    void SetSize(float width, float height);

    void Describe(Fields& fields) override;

protected:
    void OnCreate() override;

private:
    Ref<Button> _myBtn;
    Ref<Image> _myImg;
    Ref<Node> _cameraIcon;
    Ref<LayoutElement> _layout;

    int _myLevel = 0;
};

} // namespace CoreUI
