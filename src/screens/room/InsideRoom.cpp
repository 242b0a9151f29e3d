/*
 * Draws the room from the stored furniture choices and pans it to a given item. SetData shows the
 * dirt, dresses every slot that has a variant, and ends with MultiScreen, which works out the
 * scale and pan limit that the later moves depend on. Item ids count from 1 while `items` counts
 * from 0, so the code keeps converting between the two.
 */
#include "screens/room/InsideRoom.h"

#include "core/character/SkeletonGraphicController.h"
#include "core/data/DataBaseManager.h"
#include "engine/base/Log.h"
#include "engine/content/Fields.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Box.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/ScrollView.h"
#include "ui/effects/ListVFXController.h"
#include "ui/flow/UIManager.h"

#include <fmt/core.h>

namespace CoreUI {

namespace {

// Items that cover the whole room: it does not pan to them.
constexpr int FLOOR = 1;
// Items 1 and 2 have no place of their own: SlotX gives them the room's resting position, and
// unlocking them brings glitter without a pop.
constexpr int WALL = 2;
// The item that clears the third dirt, and the one drawn by several images.
constexpr int DIRTY_ITEM_CLEARED_BY = 4;
// Item 12's images are the children of its slot, so its sprite is set on each child instead of on
// the slot.
constexpr int MANY_IMAGES = 12;

constexpr float PAN_SECONDS = 0.5f;
// A new item grows from nothing to 1.4 times its size in half a second, then settles to 1 in a
// quarter.
constexpr float POP_SCALE = 1.4f;
constexpr float POP_SECONDS = 0.5f;
constexpr float SETTLE_SECONDS = 0.25f;

// A picture that does not exist gives an empty sprite, without trying to load it.
Asset<Sprite> ItemSprite(const std::string& key)
{
    const std::string path = "Rooms/Items/" + key;
    return Content::Exists<Sprite>(path) ? Content::Load<Sprite>(path) : Asset<Sprite>();
}

void SetImage(const Node& node, const std::string& key)
{
    if (const Ref<Image> image = node.Get<Image>())
        image->SetSprite(ItemSprite(key));
}

} // namespace

Box& InsideRoom::Content() const
{
    return *scroll->content;
}

// All the dirt is shown first, then each owned item that clears some hides its part; the other way
// round, the dirt would come back over the new furniture. A variant of 0 or less leaves the slot
// hidden and its dirt in place.
void InsideRoom::SetData()
{
    ShowDirtyItems();
    for (int i = 0; i < static_cast<int>(items.size()); ++i) {
        const int variant = Db().room.GetChoosedFurnitureItemId(i + 1);
        if (variant <= 0) {
            items[i]->SetActive(false);
            continue;
        }
        SetItemData(i, variant);
        if (i + 1 == FLOOR)
            dirtyFloor->SetActive(false);
        else if (i + 1 == WALL)
            dirtyWall->SetActive(false);
        else if (i + 1 == DIRTY_ITEM_CLEARED_BY)
            dirtyItem->SetActive(false);
    }
    SetNodeActive(true);
    OnSkins();
    character->PlayAnimationLooped("Room/Idle", 0);
    MultiScreen();
}

// Sprite keys are item number and variant: index 4 with variant 3 loads "5_3". The wall adds a
// letter for each part, "2_3a" to "2_3d", and its third part is a group whose children all share
// the "c" picture. An index outside the slots is ignored.
void InsideRoom::SetItemData(int index, int choosedId)
{
    if (index < 0 || index >= static_cast<int>(items.size()))
        return;
    const int n = index + 1;
    const std::string key = fmt::format("{}_{}", n, choosedId);
    Box& slot = *items[index];
    const std::vector<Ref<Node>> parts = slot.Children();
    if (n == MANY_IMAGES) {
        for (const Ref<Node>& part : parts)
            SetImage(*part, key);
    } else if (n == WALL) {
        // Two halves, a run of trims, and the border along the ceiling.
        const std::array suffixes{"a", "b", "c", "d"};
        for (std::size_t part = 0; part < parts.size() && part < suffixes.size(); ++part) {
            if (part == 2)
                for (const Ref<Node>& trim : parts[part]->Children())
                    SetImage(*trim, key + suffixes[part]);
            else
                SetImage(*parts[part], key + suffixes[part]);
        }
    } else {
        SetImage(slot, key);
    }
    slot.SetActive(true);
}

void InsideRoom::ShowDirtyItems()
{
    for (const Ref<Node>& dirt : {dirtyFloor, dirtyWall, dirtyItem})
        dirt->SetActive(true);
}

void InsideRoom::OnSkins()
{
    character->TurnOnSkin({fmt::format("Clothes/{}", Db().wardrobe.CurrentClothesId())});
}

// Scales the room to the screen's height and finds how far it can pan before an edge shows. On a
// screen of 1080 by 2400 the scale is 2400 / 1920 = 1.25, and the limit is 4250 * 1.25 / 2 - 540 =
// 2116 after the fraction is cut. A pan still running is stopped first, or it would go on moving
// the content away from the position set here.
void InsideRoom::MultiScreen()
{
    try {
        Box& content = Content();
        content.KillTweens();
        _mul = Ui().UI_Height / DESIGN_HEIGHT;
        content.SetSize({_maxWidth, DESIGN_HEIGHT});
        content.SetScale(_mul);
        content.SetAnchoredPosition({_fixedX * _mul, 0});
        _maxX = static_cast<int>(_maxWidth * _mul * 0.5f - Ui().UI_Width * 0.5f);
    } catch (const std::exception& error) {
        // A room that cannot be fitted still shows; it only may not pan as far.
        Log::Warning("The room could not be fitted: {}", error.what());
    }
}

float InsideRoom::SlotX(int itemId) const
{
    if (itemId == FLOOR || itemId == WALL || itemId < 1 || itemId > static_cast<int>(items.size()))
        return _fixedX * _mul;
    const Box& slot = *items[itemId - 1];
    if (itemId == MANY_IMAGES) {
        const std::vector<Ref<Node>> parts = slot.Children();
        return parts.empty() ? _fixedX * _mul : -_mul * parts.back().As<Box>()->AnchoredPosition().x;
    }
    return -_mul * slot.AnchoredPosition().x;
}

void InsideRoom::MoveContentFollowItem(int itemId)
{
    Box& content = Content();
    content.KillTweens();
    // Items near the ends of the room stop at the pan limit: with a limit of 2116, a target of
    // -2500 becomes -2116.
    const float target = std::clamp(SlotX(itemId), static_cast<float>(-_maxX), static_cast<float>(_maxX));
    content.TweenAnchoredPosition({target, 0}, PAN_SECONDS);
}

void InsideRoom::PopIn(Box& box)
{
    box.KillTweens();
    box.SetScale(0);
    Sequence pop(box);
    pop.Then(box.TweenScale(POP_SCALE, POP_SECONDS));
    pop.Then(box.TweenScale(1, SETTLE_SECONDS));
    ShowGlitterVFX(box.AnchoredPosition());
}

void InsideRoom::ShowUnlockEffect(int itemId)
{
    Ui().Vibrate();
    if (itemId == FLOOR || itemId == WALL) {
        ShowGlitterVFX({-_fixedX * _mul, 0});
        return;
    }
    if (itemId < 1 || itemId > static_cast<int>(items.size()))
        return;
    Box& slot = *items[itemId - 1];
    // Of item 12's images the second one pops; with fewer than two there is nothing to animate.
    if (itemId == MANY_IMAGES) {
        const std::vector<Ref<Node>> parts = slot.Children();
        if (parts.size() > 1)
            PopIn(*parts[1].As<Box>());
        return;
    }
    PopIn(slot);
}

// An exception here is logged and goes no further, so the unlock carries on without its glitter.
void InsideRoom::ShowGlitterVFX(Vec2 pos)
{
    try {
        Box& glitter = glitterVFX->GetBox();
        glitter.SetAnchoredPosition(pos);
        glitterVFX->Play({}, false);
    } catch (const std::exception& error) {
        Log::Warning("The glitter could not be placed: {}", error.what());
    }
}

std::string InsideRoom::GetItemName(int index) const
{
    return index >= 0 && index < static_cast<int>(itemNames.size()) ? itemNames[index] : std::string();
}

void InsideRoom::Describe(Fields& fields)
{
    fields("scroll", scroll)("dirtyFloor", dirtyFloor)("dirtyWall", dirtyWall)("dirtyItem", dirtyItem);
    fields("items", items)("itemNames", itemNames)("glitterVFX", glitterVFX)("character", character);
    fields("FIXED_X", _fixedX)("MAX_WIDTH", _maxWidth);
}

} // namespace CoreUI
