#pragma once

#include "engine/scene/Component.h"

class ScrollView;

namespace GamePlay {
class SkeletonGraphicController;
}

namespace CoreUI {

class ListVFXController;

// The streamer's room, wider than any screen: its furniture as bought, the dirt still left, and the streamer.
// It fills the screen's height and pans to the item being chosen.
class InsideRoom : public Component {
public:
    static constexpr float DESIGN_HEIGHT = 1920;

    Ref<ScrollView> scroll;
    Ref<Node> dirtyFloor, dirtyWall, dirtyItem;
    std::vector<Ref<Box>> items;
    std::vector<std::string> itemNames;
    Ref<ListVFXController> glitterVFX;
    Ref<GamePlay::SkeletonGraphicController> character;

    // Builds the room from what is stored.
    void SetData();
    // Shows variant `choosedId` of the item in slot `index`, counted from 0.
    void SetItemData(int index, int choosedId);
    void ShowDirtyItems();
    void OnSkins();
    void MultiScreen();
    void MoveContentFollowItem(int itemId);
    void ShowUnlockEffect(int itemId);
    void ShowGlitterVFX(Vec2 pos);
    std::string GetItemName(int index) const;

    int MaxX() const { return _maxX; }
    float Mul() const { return _mul; }

    void Describe(Fields& fields) override;

private:
    Box& Content() const;
    float SlotX(int itemId) const;
    void PopIn(Box& box);

    int _maxX = 0;
    float _mul = 1;
    float _fixedX = 0;
    float _maxWidth = 4250;
};

} // namespace CoreUI
