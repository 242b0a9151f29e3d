/*
 * Takes one product from wrapped through its numbered bites to finished, and picks the picture for
 * each stage. Init reads the way of eating from which pictures exist, and a press then either
 * unwraps the product or hands it to the play's OnClickFood. The play moves status on while a
 * piece is carried and calls CancelMoving when the carry ends, which turns the status back into a
 * picture on the table.
 */
#include "stream/eating/MinimartFood.h"

#include "core/sound/SoundManager.h"
#include "engine/base/Log.h"
#include "engine/content/Fields.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Node.h"
#include "stream/eating/MinimartMukbangGameplay.h"
#include "ui/flow/UIManager.h"

#include <fmt/core.h>

namespace CoreUI {

namespace {

constexpr int PICTURE_ORDER = 50;
constexpr int LEFTOVER_ORDER = 60;

constexpr Vec2 PEEL_TALL{0.95f, 1.1f};
constexpr Vec2 PEEL_WIDE{1.1f, 0.95f};

} // namespace

Asset<Sprite> MinimartFood::TableSprite(std::string_view stage) const
{
    return Content::Find<Sprite>(fmt::format("Minimart/Table/{}_{}", myData.name, stage));
}

Asset<Sprite> MinimartFood::SpoonSprite(std::string_view stage) const
{
    return Content::Find<Sprite>(fmt::format("Minimart/Spoon/{}_{}", myData.name, stage));
}

void MinimartFood::Init(int index, const MinimartItemData& data, Vec2 position)
{
    myData = data;
    // A second spoon stage means that something is carried bite by bite, so without it the product
    // is TH1. A table picture "99", the emptied container, then tells TH3 from TH2.
    const bool hasSpoonStages = static_cast<bool>(SpoonSprite("2"));
    myType = !hasSpoonStages      ? MinimartItemType::TH1
             : !TableSprite("99") ? MinimartItemType::TH2
                                  : MinimartItemType::TH3;

    // A product without picture "0" has no wrapping: it starts at stage 1, and its first press
    // already picks it up.
    Asset<Sprite> picture = TableSprite("0");
    status = WRAPPED;
    if (!picture) {
        picture = TableSprite("1");
        status = 1;
    }
    _mySp->SetSprite(picture);
    _mySp->SetOrder(PICTURE_ORDER + index);
    _lastSp->SetOrder(LEFTOVER_ORDER + index);
    _lastSp->SetNodeActive(false);

    Node& node = GetNode();
    node.SetActive(true);
    node.SetScale(MinimartMukbangGameplay::FIXED_FOOD_SIZE);
    node.SetPosition(Ui().CalculateAdjustedLocalPosition(picture, position));
    _restPosition = node.Position();
    _restMiddle = picture->Bounds(1 / PIXELS_PER_UNIT).Center();
    _lastSp->GetNode().SetPosition(Vec2(0));
    LIFE_TIME = 0;
}

void MinimartFood::OnPress(const PointerEvent&)
{
    LIFE_TIME = 0;
    HandleClick();
}

void MinimartFood::HandleClick()
{
    if (status == WRAPPED) {
        status = 1;
        if (const Asset<Sprite> opened = TableSprite("1")) {
            _mySp->SetSprite(opened);
            Sounds().PlaySound("Misc");
            PeelEffect();
        } else {
            GetNode().SetActive(false);
        }
        return;
    }
    if (IsFinished()) {
        Log::Info("{} is finished and cannot be picked up", myData.name);
        return;
    }

    // The table changes before the play is told, while status still holds the stage about to be
    // eaten: a TH1 product at stage 2 previews picture "3", or "99" if there is none.
    switch (myType) {
        case MinimartItemType::TH3:
            _mySp->SetSprite(TableSprite("99"));
            _lastSp->SetNodeActive(false);
            GetNode().SetActive(true);
            break;
        case MinimartItemType::TH2:
            // In the hand.
            GetNode().SetActive(false);
            break;
        case MinimartItemType::TH1: {
            // What stays on the table once a piece is taken.
            Asset<Sprite> rest = TableSprite(std::to_string(status + 1));
            _mySp->SetSprite(rest ? rest : TableSprite("99"));
            GetNode().SetActive(true);
            break;
        }
    }
    if (Ui().minimartMukbang)
        Ui().minimartMukbang->OnClickFood(*this);
}

void MinimartFood::CancelMoving(const Asset<Sprite>& movingSp)
{
    switch (myType) {
        case MinimartItemType::TH3:
            _lastSp->SetSprite(movingSp);
            _lastSp->GetNode().SetPosition(FromMiddle(movingSp));
            _lastSp->SetNodeActive(true);
            GetNode().SetActive(true);
            break;
        case MinimartItemType::TH2:
            _mySp->SetSprite(movingSp);
            // The offset is in the picture's own units, so it is scaled before it is added to a
            // position in the parent's space.
            GetNode().SetPosition(_restPosition + FromMiddle(movingSp) * GetNode().Scale());
            _lastSp->SetNodeActive(false);
            // An empty bottle stays; an eaten treat is gone.
            GetNode().SetActive(!IsFinished() || IsDrink());
            break;
        // An unbitten piece brings back the picture from before the press; a bitten one shows the
        // stage after it, as status has moved on by then.
        case MinimartItemType::TH1: ShowTable(status); break;
    }
}

Vec2 MinimartFood::FromMiddle(const Asset<Sprite>& carried) const
{
    // With the table picture's middle at height 0.2 and the carried one's at -1, the result is 1.2
    // upwards.
    return carried ? _restMiddle - carried->Bounds(1 / PIXELS_PER_UNIT).Center() : Vec2(0);
}

void MinimartFood::ShowTable(int stage)
{
    _mySp->SetSprite(TableSprite(stage == FINISHED ? "99" : std::to_string(stage)));
    _lastSp->SetNodeActive(false);
    GetNode().SetActive(true);
}

void MinimartFood::PeelEffect()
{
    // Stretches tall, then wide, then settles, in 0.25 seconds altogether. The targets are
    // absolute, 0.855 by 0.99 first, so a restart halfway still ends at the fixed size.
    constexpr float SIZE = MinimartMukbangGameplay::FIXED_FOOD_SIZE;
    Node& node = GetNode();
    node.KillTweens();
    node.TweenScale(PEEL_TALL * SIZE, 0.07f, Ease::InOutSine).OnComplete(this, [this] {
        GetNode().TweenScale(PEEL_WIDE * SIZE, 0.08f, Ease::InOutSine).OnComplete(this, [this] {
            GetNode().TweenScale(SIZE, 0.1f, Ease::OutSine);
        });
    });
}

void MinimartFood::Describe(Fields& fields)
{
    fields("mySp", _mySp)("lastSp", _lastSp);
}

} // namespace CoreUI
