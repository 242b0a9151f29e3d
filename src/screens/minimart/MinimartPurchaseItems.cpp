/*
 * Handles the products on the checkout counter and the printed lines of the bill. A press on a
 * product selects it and hands it to the purchase screen, which moves it with the finger and then
 * calls either Unselect, to send it back, or Complete, to send it off. The screen also decides
 * which product wobbles.
 */
#include "screens/minimart/MinimartPurchaseItems.h"

#include "core/sound/SoundManager.h"
#include "engine/content/Fields.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Box.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "screens/minimart/MinimartPurchaseScreen.h"
#include "ui/effects/RotationEffects.h"
#include "ui/flow/UIManager.h"

#include <algorithm>
#include <fmt/core.h>

namespace CoreUI {

namespace {

constexpr float POP_SCALE = 1.2f;
constexpr float POP_TIME = 0.12f;
constexpr float SETTLE_TIME = 0.2f;
constexpr float LEAVE_TIME = 0.5f;

} // namespace

// The resting place is read once, before anything moves the item; Init and Unselect return to it.
void MinimartPuchaseItem::OnCreate()
{
    _myPos = GetBox().AnchoredPosition();
    _myEuler = GetNode().Rotation();
    _wobble = GetNode().Get<AutoRotatingZ>();
}

void MinimartPuchaseItem::OnDisable()
{
    Rest();
}

void MinimartPuchaseItem::Rest()
{
    GetNode().KillTweens();
    _myImg->GetNode().KillTweens();
    GetNode().SetRotation(myAngle);
    if (_wobble)
        _wobble->SetEnabled(false);
}

void MinimartPuchaseItem::Init(const MinimartItemData& data, float angle)
{
    isComplete = false;
    myData = data;
    myAngle = angle;
    const Asset<Sprite> sprite = Stage::LoadSpriteFromMinimartTable(data.name);
    if (!sprite) {
        SetNodeActive(false);
        return;
    }
    _myImg->SetSprite(sprite);
    _myImg->SetNativeSize();
    _myImg->GetNode().SetScale(FIXED_SIZE);
    _myImg->SetColor(Color::White());
    GetBox().SetAnchoredPosition(_myPos);
    GetNode().SetRotation(angle);
    SetNodeActive(true);
}

void MinimartPuchaseItem::OnPress(const PointerEvent&)
{
    if (!isComplete)
        Select();
}

// The second press on a held item is ignored, and so is a press without a purchase screen, since
// nothing would then move or release the item.
void MinimartPuchaseItem::Select()
{
    if (isSelected || !Ui().minimartPurScr)
        return;
    GetNode().MakeLastSibling();
    isSelected = true;
    Ui().minimartPurScr->OnSelectItem(*this);
    Sounds().PlaySound("Pick");
    Rest();
}

void MinimartPuchaseItem::Unselect()
{
    if (!isSelected)
        return;
    GetBox().SetAnchoredPosition(_myPos);
    GetNode().SetRotation(_myEuler);
    isSelected = false;
    Sounds().PlaySound("Pick");
}

void MinimartPuchaseItem::EnableShaking()
{
    if (_wobble)
        _wobble->SetEnabled(true);
}

// A held item keeps its rotation; the others return to the tilt given to Init.
void MinimartPuchaseItem::DisableShaking()
{
    if (_wobble)
        _wobble->SetEnabled(false);
    GetNode().KillTweens();
    // Back to its tilt, wherever the wobble left it.
    if (!isSelected)
        GetNode().SetRotation(myAngle);
}

// Clearing isSelected makes a later Unselect do nothing, so the item isn't pulled back to the
// counter. The chain swells the image from 0.9 to 1.2 and back, then slides the item off and hides
// it, 0.82 s in all.
void MinimartPuchaseItem::Complete()
{
    Rest();
    isComplete = true;
    isSelected = false;
    Node& image = _myImg->GetNode();
    image.TweenScale(POP_SCALE, POP_TIME, Ease::InOutSine).OnComplete(this, [this] {
        _myImg->GetNode().TweenScale(FIXED_SIZE, SETTLE_TIME, Ease::InOutSine).OnComplete(this, [this] {
            const Vec2 away{Ui().UI_Width, Ui().UI_Height / 3};
            GetBox()
                .TweenAnchoredPosition(GetBox().AnchoredPosition() + away, LEAVE_TIME, Ease::InSine)
                .OnComplete(this, [this] { SetNodeActive(false); });
        });
    });
    Sounds().PlaySound("Scan");
}

void MinimartPuchaseItem::Describe(Fields& fields)
{
    fields("myImg", _myImg);
}

// Strips the markers wherever they occur and turns hyphens into spaces: "Milk-Tea_B" becomes "Milk
// Tea".
std::string MinimartBillItem::BillName(std::string name)
{
    for (const std::string_view suffix : {"_A", "_B", "_C", "_D"})
        for (size_t at = name.find(suffix); at != std::string::npos; at = name.find(suffix))
            name.erase(at, suffix.size());
    std::ranges::replace(name, '-', ' ');
    return name;
}

void MinimartBillItem::Init(const MinimartItemData& data, int amount)
{
    _nameTxt->SetText(fmt::format("{} x{}", BillName(data.name), amount));
    // The cost is for the whole line: three at 15 print 45.
    _costTxt->SetNumber(data.price * amount);
    SetNodeActive(true);
}

void MinimartBillItem::Describe(Fields& fields)
{
    fields("nameTxt", _nameTxt)("costTxt", _costTxt);
}

} // namespace CoreUI
