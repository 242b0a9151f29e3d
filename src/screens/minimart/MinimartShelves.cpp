/*
 * Fills one shelf unit from its data and runs the fridge doors and the claw machine. SetData sizes
 * the picture, hands each row its products and puts the doors and the claw in their starting
 * state, so a cell can be filled again with another unit. A round of the claw is a chain of tween
 * callbacks: OnClickClawBtn asks for the ad, Clawing lowers the claw, GrabPrize draws the prize
 * and raises it, and DropPrize gives it to the cart and restarts the sweep through MoveClaw. From
 * Clawing to DropPrize the button stays disabled, and the place held in the cart at the start is
 * filled at the end.
 */
#include "screens/minimart/MinimartShelves.h"

#include "core/foundation/Extensions.h"
#include "core/sound/SoundManager.h"
#include "engine/content/Fields.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Box.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/layout/LayoutElement.h"
#include "engine/widgets/layout/LineLayout.h"
#include "screens/minimart/MinimartItem.h"
#include "screens/minimart/MinimartScreen.h"
#include "sdk/MediationManager.h"
#include "ui/effects/RotationEffects.h"
#include "ui/effects/ZoomEffects.h"
#include "ui/flow/UIManager.h"

#include <algorithm>
#include <cmath>
#include <fmt/core.h>

namespace CoreUI {

namespace {

// The x is where the right door ends up; OpenDoors negates it for the left one, and both share the
// y.
constexpr Vec2 DOOR_OPEN{1228, 8};
constexpr float DOOR_TIME = 0.5f;

constexpr float FINGER_GRAB = 15;
constexpr float FINGER_CLOSE_TIME = 0.15f;
constexpr float FINGER_OPEN_DELAY = 0.4f;
constexpr float FINGER_OPEN_TIME = 0.1f;
constexpr float DROP_TIME = 0.5f;
constexpr Vec2 PRIZE_SIZE{500, 300};
constexpr float PRIZE_WIDTH = 500;
constexpr float PRIZE_SCALE = 0.8f;
// The claw machine is watched while it grabs, so it is never wider than the screen less this on each side.
constexpr float CLAW_MACHINE_MARGIN = 40;

} // namespace

// Spreads the row over its n products: what is left after n - 1 gaps is divided equally. With
// rowWid 1256 and three products, each gets (1256 - 30) / 3, about 408.7. A row without products
// is hidden before that division by n, and slots beyond n are switched off, because the row may
// have shown more products before.
void MinimartShelvesRow::Init(int shelvesIndex, const ShelvesRowData& data, float rowWid)
{
    _myData = data;
    const int n = static_cast<int>(data.items.size());
    if (n == 0) {
        SetNodeActive(false);
        return;
    }
    if (const Ref<RowLayout> layout = GetNode().Get<RowLayout>())
        layout->spacing = SPACING;
    for (int j = 0; j < std::ssize(_items); ++j) {
        if (j >= n) {
            _items[j]->SetNodeActive(false);
            continue;
        }
        _items[j]->Init(shelvesIndex, data.items[j],
                        (rowWid - SPACING * static_cast<float>(n - 1)) / static_cast<float>(n));
        // The claw machine's products are only won.
        if (shelvesIndex == CLAW_SHELF)
            _items[j]->SetNodeActive(false);
    }
    SetNodeActive(true);
}

void MinimartShelvesRow::Describe(Fields& fields)
{
    fields("items", _items);
}

void MinimartShelves::OnCreate()
{
    ConnectIfPresent(_doorBtn, this, &MinimartShelves::OpenDoors);
    ConnectIfPresent(_clawBtn, this, &MinimartShelves::OnClickClawBtn);
}

// A unit whose picture is not found, or that has no rows, is hidden and keeps its previous
// _myData.
void MinimartShelves::SetData(const MinimartShelvesScrollData& data)
{
    const Asset<Sprite> sprite = Content::Find<Sprite>(fmt::format("Minimart/Shelves/{}", data.index + 1));
    if (!sprite || data.shelvesData.rows.empty()) {
        SetNodeActive(false);
        return;
    }
    _myData = data;
    _bg->SetSprite(sprite);
    _bg->SetNativeSize();
    _bg->GetBox().SetAnchoredPosition(Vec2(0));
    float scale = data.mul;
    // A unit with a claw button takes the smaller of the two scales. On a screen 1080 wide a
    // picture of 1416 gets at most (1080 - 80) / 1416, about 0.71, even when mul is 1.
    if (_clawBtn)
        scale = std::min(scale, (Ui().UI_Width - 2 * CLAW_MACHINE_MARGIN) / sprite->Size().x);
    _bg->GetNode().SetScale(scale);
    // The layout is given the scaled size, so the space kept for the cell matches the picture as
    // drawn.
    if (const Ref<LayoutElement> cell = GetNode().Get<LayoutElement>())
        cell->minSize = sprite->Size() * scale;

    // Rows are measured in the picture's unscaled width, less DECREA_WID on both sides: 1416
    // leaves 1256.
    const float w = sprite->Size().x;
    const auto& rowPosY = data.index == FREEZER_SHELF ? _rowPosYSh04 : _rowPosY;
    for (int r = 0; r < std::ssize(_rows); ++r) {
        if (r < std::ssize(data.shelvesData.rows)) {
            _rows[r]->Init(data.index, data.shelvesData.rows[r], w - 2 * DECREA_WID);
            _rows[r]->GetBox().SetAnchoredPosition({0, rowPosY[r]});
        } else {
            _rows[r]->SetNodeActive(false);
        }
    }
    if (_lDoor && _rDoor) {
        _lDoor->SetActive(true);
        _rDoor->SetActive(true);
        _doorBtn->SetNodeActive(true);
    }
    if (_clawBtn)
        SetupShelves05();
    SetNodeActive(true);
}

void MinimartShelves::OpenDoors()
{
    _doorBtn->SetNodeActive(false);
    // The callback takes its own copy of the door, since the list being looped over is gone by the
    // time the slide ends.
    for (const auto& [door, x] : {std::pair{_lDoor, -DOOR_OPEN.x}, {_rDoor, DOOR_OPEN.x}}) {
        door->KillTweens();
        door->TweenAnchoredPosition({x, DOOR_OPEN.y}, DOOR_TIME, Ease::InOutSine).OnComplete(this, [door = door] {
            door->SetActive(false);
        });
    }
    Sounds().PlaySound("Pick");
}

void MinimartShelves::SetupShelves05()
{
    SetClawLength(TRUE_SIZE_CLAW);
    _knob->GetNode().Get<Image>()->SetSprite(_redKnob);
    _knob->SetEnabled(true);
    MoveClaw();
    _clawBtn->SetInteractable(true);
    _clawBtn->SetNodeActive(true);
    _clawItem->SetNodeActive(false);
}

void MinimartShelves::SetClawLength(float length)
{
    _claw->SetSize({CLAW_WIDTH, length});
}

// Sweeps to one end, then turns round and calls itself again, without end until the claw's tweens
// are killed. The time follows from the distance left, so a sweep resumed halfway keeps the usual
// pace: from -240 to 240 takes 480 / 200 = 2.4 seconds, from the middle 1.2. The direction changes
// on arrival, in the completion callback.
void MinimartShelves::MoveClaw()
{
    _claw->KillTweens();
    _lClaw->SetEnabled(true);
    _rClaw->SetEnabled(true);
    const float target = _isClawMoveLeft ? -CLAW_REACH : CLAW_REACH;
    const float seconds = std::abs(target - _claw->AnchoredPosition().x) / CLAW_SPEED;
    _claw->TweenAnchoredX(target, seconds, Ease::InOutSine).OnComplete(this, [this] {
        _isClawMoveLeft = !_isClawMoveLeft;
        MoveClaw();
    });
}

// The cart is checked before the ad, so nobody watches one for a prize that has no room.
void MinimartShelves::OnClickClawBtn()
{
    if (Ui().minimartScr && Ui().minimartScr->IsCartFull()) {
        Ui().minimartScr->ShowNotification("Cart is full", MinimartScreen::NOTICE_TIME);
        return;
    }
    KestovaSDK::MediationManager::ShowRewarded({this, [this](bool rewarded) {
                                                    if (rewarded)
                                                        Clawing();
                                                }});
}

void MinimartShelves::Clawing()
{
    // The ad is watched: the prize has its place in the cart from now on.
    if (Ui().minimartScr)
        Ui().minimartScr->HoldPlace();
    _clawBtn->SetInteractable(false);
    _knob->SetEnabled(false);
    _knob->GetNode().Get<Image>()->SetSprite(_greyKnob);
    _knob->GetNode().KillTweens();
    // The sweep has to stop here, so that the claw drops straight down from where it stands.
    _claw->KillTweens();
    _lClaw->SetEnabled(false);
    _rClaw->SetEnabled(false);
    // Each finger turns to its grab angle, waits and then swings to the opposite one: the left
    // goes to -15 and later to 15. That ends after 0.15 + 0.4 + 0.1 = 0.65 seconds, when the claw,
    // down at 0.5, is already on its way up. Their AutoRotatingZ components are off meanwhile;
    // MoveClaw switches them on again.
    for (const auto& [finger, z] : {std::pair{_lClaw, -FINGER_GRAB}, {_rClaw, FINGER_GRAB}}) {
        Node& node = finger->GetNode();
        node.KillTweens();
        node.TweenRotation(z, FINGER_CLOSE_TIME, Ease::InOutSine).OnComplete(this, [&node, z = z] {
            node.TweenRotation(-z, FINGER_OPEN_TIME, Ease::InOutSine).Delay(FINGER_OPEN_DELAY);
        });
    }
    Tween::Value(*_claw, TRUE_SIZE_CLAW, MAX_SIZE_CLAW, DROP_TIME, Ease::OutSine, [this](float length) {
        SetClawLength(length);
    }).OnComplete(this, &MinimartShelves::GrabPrize);
}

// Prizes are drawn from a shuffled list of indices that is refilled once it is empty, so none
// comes twice within a pass: with four prizes, four grabs win each of them once. The indices point
// into the first row, whose own slots are filled but hidden.
void MinimartShelves::GrabPrize()
{
    const auto& prizes = _myData.shelvesData.rows.front().items;
    if (_lstRandomClawItem.empty()) {
        for (int i = 0; i < std::ssize(prizes); ++i)
            _lstRandomClawItem.push_back(i);
        Extensions::Shuffle(_lstRandomClawItem);
    }
    const int drawn = _lstRandomClawItem.front();
    _lstRandomClawItem.erase(_lstRandomClawItem.begin());

    _clawItem->GetBox().SetSize(PRIZE_SIZE);
    _clawItem->Init(_myData.index, prizes.at(drawn), PRIZE_WIDTH);
    _clawItem->GetNode().SetScale(PRIZE_SCALE);
    Tween::Value(*_claw, MAX_SIZE_CLAW, TRUE_SIZE_CLAW, DROP_TIME, Ease::InSine, [this](float length) {
        SetClawLength(length);
    }).OnComplete(this, &MinimartShelves::DropPrize);
}

// The prize goes to the cart before its node is hidden, and only then does the claw start sweeping
// and accept another press.
void MinimartShelves::DropPrize()
{
    if (Ui().minimartScr)
        Ui().minimartScr->AddHeldItem(*_clawItem);
    _clawItem->SetNodeActive(false);
    MoveClaw();
    _clawBtn->SetInteractable(true);
    _knob->GetNode().Get<Image>()->SetSprite(_redKnob);
    _knob->SetEnabled(true);
}

void MinimartShelves::Describe(Fields& fields)
{
    fields("bg", _bg)("rows", _rows)("lDoor", _lDoor)("rDoor", _rDoor)("doorBtn", _doorBtn);
    fields("claw", _claw)("lClaw", _lClaw)("rClaw", _rClaw)("clawItem", _clawItem)("clawBtn", _clawBtn);
    fields("knob", _knob)("redKnob", _redKnob)("greyKnob", _greyKnob);
}

} // namespace CoreUI
