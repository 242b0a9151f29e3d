#pragma once

#include "core/data/tables/GameplayData.h"
#include "engine/base/Object.h"

class Image;
class SpriteRenderer;

namespace CoreUI {

// The wall, the table and the decoration on it, dressed as the player chose.
// Heights are for a 9:16 screen; the fit factor is applied here.
class Stage {
public:
    static constexpr float HOME_TABLE_Y = -9.2f;
    static constexpr float DRESS_UP_TABLE_Y = -6.6f;

    Ref<SpriteRenderer> table;
    Ref<SpriteRenderer> foodOnTable;
    Ref<SpriteRenderer> bg;

    void ShowTable(float truePosY);
    void ShowTableInMinimart(float truePosY);
    void HideTable();
    void MovingTable(float duration, float truePosY);
    // The streamer moves with it.
    void MovingTableInDressUp(bool isMoveUp, float duration);

    void ShowDecorFoodOnTable();
    void HideDecorFoodOnTable();
    void ShowBackground();
    void HideBackground();
    void ShowTableAndWallInDining(bool isShow);

    // Pictures that several screens share.
    static void UpdateStreamerAvatar(Image& avatarImg);
    static void UpdateRandomViewerAvatar(Image& avatarImg);
    static Asset<Sprite> RandomViewerAvatar();
    static Asset<Sprite> ChangeFoodIconByType(GameplayName typeFood, TypeUnlock typeUnlock);
    // The product as it stands on the shelf; nothing for one without a picture.
    static Asset<Sprite> LoadSpriteFromMinimartTable(const std::string& name);

private:
    void PlaceTable(Asset<Sprite> sprite, float truePosY);
};

} // namespace CoreUI
