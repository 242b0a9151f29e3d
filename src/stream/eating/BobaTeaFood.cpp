#include "stream/eating/BobaTeaFood.h"

#include "engine/content/Fields.h"
#include "engine/physics/Collider.h"
#include "engine/render/SpriteMask.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Scene.h"
#include "stream/eating/EatingTable.h"
#include "stream/eating/InnerMouth.h"

#include <algorithm>
#include <array>

namespace GamePlay {

namespace {

constexpr float POPPED_SCALE = 0.29f;

// How far the mask sinks to empty cups 1 to 8.
constexpr std::array MASK_TRAVELS{7.0f, 7.0f, 5.3f, 7.2f, 7.2f, 6.1f, 7.2f, 7.0f};

// The straw stands higher in one cup, and the box that meets the mouth reaches its tip.
constexpr int CUP_WITH_HIGH_STRAW = 3;
constexpr float BOX_WIDTH = 5.91669f;
constexpr float BOX_HEIGHT = 12.09273f, BOX_CENTER = 1.296366f;
constexpr float HIGH_BOX_HEIGHT = 13.99448f, HIGH_BOX_CENTER = 2.24724f;

// The back of the mask's range at each place; tea, pearls and the range's front follow it.
constexpr std::array MASK_BACK_ORDERS{36, 33, 30};

// The part of the tea that is gone when the topping goes, and each cube from the lowest up.
constexpr float TOPPING_GONE = 0.5f;
constexpr std::array ICE_GONE{0.95f, 0.7f, 0.3f, 0.15f};

} // namespace

void BobaTeaFood::Create()
{
    if (cupId >= 1 && cupId <= std::ssize(MASK_TRAVELS))
        _maxDistanceMaskMove = MASK_TRAVELS[cupId - 1];

    const bool high = cupId == CUP_WITH_HIGH_STRAW;
    _thisCollider2D->offset = {0, high ? HIGH_BOX_CENTER : BOX_CENTER};
    _thisCollider2D->size = Vec2(BOX_WIDTH, high ? HIGH_BOX_HEIGHT : BOX_HEIGHT);
    _thisCollider2D->SetEnabled(true);
    SortListIceBasePosY();
}

void BobaTeaFood::SortListIceBasePosY()
{
    std::vector<Ref<Node>> cubes = ices->Children();
    std::ranges::stable_sort(cubes, {}, [](const Ref<Node>& cube) { return cube->WorldPosition().y; });
    for (const Ref<Node>& cube : cubes)
        cube->MakeLastSibling();
}

void BobaTeaFood::UpdateDifferentMask(int id)
{
    if (id < 0 || id >= std::ssize(MASK_BACK_ORDERS))
        return;
    const int back = MASK_BACK_ORDERS[id];
    finalTea->SetOrder(back + 1);
    bubble->SetOrder(back + 2);
    _teaMask->SetOrderRange(back, back + 3);
}

void BobaTeaFood::ChangeLayerOfTeaOnClick(bool isDown)
{
    const std::string layer = isDown ? "BobaTea" : "Default";
    for (const Ref<SpriteRenderer>& part : GetNode().GetAllInChildren<SpriteRenderer>())
        part->SetSortingLayer(layer);
    _teaMask->SetSortingLayer(layer);
    _shadow->SetActive(!isDown);
}

Tween BobaTeaFood::PopAt(Vec2 position)
{
    Node& cup = GetNode();
    cup.KillTweens();
    cup.SetPosition(position);
    cup.SetScale(0);
    return cup.TweenScale(POPPED_SCALE, _timeShowMovedTea, Ease::InOutSine);
}

void BobaTeaFood::OnClickedDownEvent()
{
    GamePlayFood::OnClickedDownEvent();
    ChangeLayerOfTeaOnClick(true);
    _follower.velocity = {0, 0};
    // A straw that already stood near the mouth has to be met anew.
    _thisCollider2D->SetEnabled(false);
    _thisCollider2D->SetEnabled(true);
    PopAt(_initLocalPos + _distanceMovedUpPos).OnComplete(this, [this] { _canMove = true; });
}

void BobaTeaFood::Moving(Vec2 target)
{
    // The box that meets the mouth is the whole cup, up to the straw's end: held up, it would cover the face.
    if (_canMove)
        _follower.Step(GetNode(), _atMouth.Apply(target));
}

void BobaTeaFood::OnClickedUpEvent()
{
    GamePlayFood::OnClickedUpEvent();
    if (IsFinished())
        return;
    StopDrink(true);
    PutDown();
}

void BobaTeaFood::StopDrink(bool runAnim)
{
    _atMouth.Clear();
    _drinking.Stop(runAnim);
}

void BobaTeaFood::PutDown()
{
    ChangeLayerOfTeaOnClick(false);
    _canMove = false;
    _thisCollider2D->SetEnabled(false);
    PopAt(_initLocalPos).OnComplete(this, [this] { _thisCollider2D->SetEnabled(!IsFinished()); });
}

void BobaTeaFood::OnEatenEvent()
{
    if (const Ref<NewMouth> mouth = Scene::Find<NewMouth>())
        _atMouth.Set(GetNode(), *_thisCollider2D, mouth->GetNode());
    _drinking.Start(*this, _maxTimeDrinking, {this, &BobaTeaFood::ShowDrunk}, {this, &BobaTeaFood::OnEmptied});
}

void BobaTeaFood::ShowDrunk(float part)
{
    _teaMask->GetNode().SetPosition({0, -_maxDistanceMaskMove * part});
    topping->SetNodeActive(part < TOPPING_GONE);
    for (int i = 0; i < std::ssize(ICE_GONE); ++i)
        ices->Child(i).SetActive(part < ICE_GONE[i]);
}

void BobaTeaFood::OnEmptied()
{
    PutDown();
    Finish();
}

void BobaTeaFood::Report()
{
    Eating().AddCompletelyEatenFoodIntoList(GetNode().Parent());
}

void BobaTeaFood::Describe(Fields& fields)
{
    fields("cupId", cupId)("backCup", backCup)("bubble", bubble)("cupCollider", cupCollider)("topping", topping);
    fields("backCover", backCover)("straw", straw)("frontCover", frontCover)("frontCup", frontCup);
    fields("finalTea", finalTea)("teaMask", _teaMask)("ices", ices)("shadow", _shadow);
    fields("thisCollider2D", _thisCollider2D)("initLocalPos", _initLocalPos);
    fields("distanceMovedUpPos", _distanceMovedUpPos)("timeShowMovedTea", _timeShowMovedTea);
    fields("smoothTime", _follower.smoothTime)("maxTimeDrinking", _maxTimeDrinking);
    fields("maxDistanceMaskMove", _maxDistanceMaskMove);
}

} // namespace GamePlay
