/*
 * Dresses three sprite renderers, the wall, the table and the food on it, with pictures whose
 * paths are built from the ids in the wardrobe data. The show methods read the current ids each
 * time, so a newly chosen item appears at the next call and not before. Heights pass through
 * Fitted, and a table movement stops the tweens already running on that node before it sets a new
 * target. The static methods only look up pictures and need no stage.
 */
#include "ui/flow/Stage.h"

#include "core/character/SkeletonAnimController.h"
#include "core/data/DataBaseManager.h"
#include "engine/base/Random.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/widgets/Image.h"
#include "ui/flow/UIManager.h"

#include <fmt/core.h>

namespace CoreUI {

namespace {

constexpr float DINING_TABLE_Y = -8.07f;
constexpr float DRESS_UP_STREAMER_Y = 1.43f;
constexpr int VIEWER_AVATARS = 9;

Asset<Sprite> Scenery(std::string_view kind, auto name)
{
    return Content::Load<Sprite>(fmt::format("Background/{}/{}", kind, name));
}

Asset<Sprite> OwnTable()
{
    return Scenery("Table", Db().wardrobe.CurrentTableId());
}

Asset<Sprite> OwnWall()
{
    return Scenery("Wall", Db().wardrobe.CurrentWallpaperId());
}

// Turns a height for a 9:16 screen into a centred position on this one. With a fit factor of 1.25,
// HOME_TABLE_Y of -9.2 becomes -7.36.
Vec2 Fitted(float truePosY)
{
    return {0, truePosY / Ui().ScaleUiValue()};
}

} // namespace

void Stage::ShowTable(float truePosY)
{
    PlaceTable(OwnTable(), truePosY);
}

void Stage::ShowTableInMinimart(float truePosY)
{
    PlaceTable(Scenery("Table", "Minimart"), truePosY);
    HideDecorFoodOnTable();
}

void Stage::PlaceTable(Asset<Sprite> sprite, float truePosY)
{
    Node& node = table->GetNode();
    // A move still under way would otherwise go on pulling the table away from the position set
    // below.
    node.KillTweens();
    table->SetSprite(std::move(sprite));
    node.SetPosition(Fitted(truePosY));
    node.SetScale(1 / Ui().ScaleUiValue());
    node.SetActive(true);
}

void Stage::HideTable()
{
    table->SetNodeActive(false);
}

// Slides the table from wherever it stands now; the scale stays as PlaceTable last left it.
void Stage::MovingTable(float duration, float truePosY)
{
    Node& node = table->GetNode();
    node.KillTweens();
    table->SetSprite(OwnTable());
    node.SetActive(true);
    node.TweenY(Fitted(truePosY).y, duration, Ease::Linear);
}

void Stage::MovingTableInDressUp(bool isMoveUp, float duration)
{
    const auto move = [duration](Node& node, float truePosY) {
        node.KillTweens();
        node.TweenPosition(Fitted(truePosY), duration, Ease::InOutSine);
    };
    move(table->GetNode(), isMoveUp ? DRESS_UP_TABLE_Y : HOME_TABLE_Y);
    // The streamer's node is used without a test, so it has to be loaded before dressing up
    // starts.
    move(Ui().characterAnim->GetNode(), isMoveUp ? DRESS_UP_STREAMER_Y : Streamer::HOME_Y);
}

void Stage::ShowDecorFoodOnTable()
{
    foodOnTable->SetSprite(Scenery("Food", Db().wardrobe.CurrentFoodOnTableId()));
    foodOnTable->SetNodeActive(true);
}

void Stage::HideDecorFoodOnTable()
{
    foodOnTable->SetNodeActive(false);
}

void Stage::ShowBackground()
{
    bg->SetSprite(OwnWall());
    bg->SetNodeActive(true);
}

void Stage::HideBackground()
{
    bg->SetNodeActive(false);
}

// Passing false brings back the player's own pictures and the food, but leaves the table's
// position and active state alone; the caller places the table again with ShowTable or a move.
void Stage::ShowTableAndWallInDining(bool isShow)
{
    foodOnTable->SetNodeActive(!isShow);
    table->SetSprite(isShow ? Scenery("Table", "Dining") : OwnTable());
    bg->SetSprite(isShow ? Scenery("Wall", "Dining") : OwnWall());
    if (isShow) {
        table->GetNode().SetPosition(Fitted(DINING_TABLE_Y));
        table->GetNode().SetActive(true);
    }
}

void Stage::UpdateStreamerAvatar(Image& avatarImg)
{
    // The picture is found by the same clothes id that SkeletonFront::OutfitSkin uses, so each
    // outfit needs both a skin and an avatar under that id.
    avatarImg.SetSprite(Content::Load<Sprite>(fmt::format("PlayerAvatar/{}", Db().wardrobe.CurrentClothesId())));
}

void Stage::UpdateRandomViewerAvatar(Image& avatarImg)
{
    avatarImg.SetSprite(RandomViewerAvatar());
}

Asset<Sprite> Stage::RandomViewerAvatar()
{
    return Content::Load<Sprite>(fmt::format("ViewerAvatar/{}", Random::Int(1, VIEWER_AVATARS + 1)));
}

Asset<Sprite> Stage::ChangeFoodIconByType(GameplayName typeFood, TypeUnlock typeUnlock)
{
    return Content::Load<Sprite>(fmt::format("FoodIcon/{}/{}", EnumName(typeUnlock), EnumName(typeFood)));
}

Asset<Sprite> Stage::LoadSpriteFromMinimartTable(const std::string& name)
{
    // The first picture found wins, so the order matters: for a product named Milk, Milk_999 is
    // tried before Milk_0, and Milk_1 comes last.
    for (const int stage : {999, 0, 1})
        if (auto sprite = Content::Find<Sprite>(fmt::format("Minimart/Table/{}_{}", name, stage)))
            return sprite;
    return nullptr;
}

} // namespace CoreUI
