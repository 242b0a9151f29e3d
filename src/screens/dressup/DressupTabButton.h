#pragma once

#include "engine/scene/Component.h"

class Image;
class LayoutElement;
class Text;

namespace CoreUI {

// A tab's animated look: lit, raised and larger when active, plain when not.
class DressupTabButton : public Component {
public:
    static constexpr float MIN_TEXT_SIZE = 40;
    static constexpr float MAX_TEXT_SIZE = 50;
    static constexpr float CHANGE_SECONDS = 0.25f;

    Ref<Image> activeImg, inactiveImg;
    Ref<Text> txt;
    Ref<LayoutElement> layout;
    Color activeTxtCol{9 / 255.f, 91 / 255.f, 138 / 255.f, 1};
    Vec2 lowText{0, -8}, highText{0, -12};

    // One look at once.
    void SetData(int id, bool isActive);
    // To the other look over a quarter of a second; nothing when already there. `act` runs as each picture settles.
    void SetActive(const Action& act = {});
    void SetInactive(const Action& act = {});

    int Id() const { return _id; }
    bool IsActive() const { return _isActive; }

    void Describe(Fields& fields) override;

private:
    void ChangeTo(bool isActive, const Action& act);

    int _id = 0;
    bool _isActive = false;
};

} // namespace CoreUI
