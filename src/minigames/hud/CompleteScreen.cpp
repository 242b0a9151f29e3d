/*
 * Presents the finished dish bobbing above a stand, then pops in one button that leads either to
 * the next dish or to the eating show. Show has to run before ShowBtnAnim: it switches the shared
 * gameplayData to the next dish, whose icon ShowBtnAnim then puts on the button. Both ask
 * HasAnotherDish, so the progress count must not change between the two calls.
 */
#include "minigames/hud/CompleteScreen.h"

#include "core/data/DataBaseManager.h"
#include "engine/content/Fields.h"
#include "engine/render/Texture.h"
#include "engine/scene/Box.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"
#include "minigames/base/BaseGamePlay.h"
#include "ui/effects/ZoomEffects.h"
#include "ui/flow/UIManager.h"

namespace CoreUI {

namespace {

constexpr float FOOD_SCALE = 1.3f;
// A pixel must be more opaque than this to count as dish, so faint edges and shadows don't lower
// the foot.
constexpr int SOLID_ALPHA = 200;
// Any lower and the cake stand would reach the buttons.
constexpr float LOWEST_TABLE_Y = -540;

bool HasAnotherDish()
{
    // The count of finished dishes doubles as the index of the next one: with 1 of 3 done, entry 1
    // is next. At 3 of 3 that index would be past the end.
    return Db().progress.numberTimesMakeFoodComplete < std::ssize(Db().progress.listGpNameInThisPlayTime);
}

// Where the dish ends in its picture, from -0.5 at the bottom edge to 0.5 at the top.
float FootOf(const Picture& picture)
{
    // Rows are searched from the bottom up, and the first solid pixel decides. In a picture 1000
    // high, a hit at y = 800 gives 0.5 - 0.8 = -0.3.
    for (int y = picture.Height() - 1; y >= 0; --y)
        for (int x = 0; x < picture.Width(); ++x)
            if (picture.At(x, y).a > SOLID_ALPHA)
                return 0.5f - static_cast<float>(y) / picture.Size().y;
    // A picture with no solid pixel counts as reaching its bottom edge.
    return -0.5f;
}

void SetPulsing(const Button& button, bool isPulsing)
{
    button.GetNode().Get<AutoZoomUI>()->SetEnabled(isPulsing);
}

} // namespace

void CompleteScreen::Show()
{
    const DayProgress& progress = Db().progress;
    // The finished dish is looked up by gameplayData, so this must come before that is replaced
    // below.
    _foodImg->SetSprite(FinishedDishPicture(Ui().gameplayData->gameplayName));
    // Enlarged by as much as the dish was shrunk for its picture, so that it shows at one size on every screen.
    _foodImg->GetNode().SetScale(FOOD_SCALE * FinishedDishShrink());
    if (HasAnotherDish())
        Ui().gameplayData = LoadGameplayData(progress.listGpNameInThisPlayTime[progress.numberTimesMakeFoodComplete]);

    for (const Ref<Button>& button : {_btnGo, _btnLiveStream}) {
        SetPulsing(*button, false);
        button->SetNodeActive(false);
    }
    SetNodeActive(true);
    // Reads the picture's size and scale, so it follows the scaling above.
    RaiseTable();
    FoodMovingUpDown();
}

void CompleteScreen::ShowBtnAnim()
{
    if (HasAnotherDish()) {
        _foodIconInBtnGo->SetSprite(Stage::ChangeFoodIconByType(Ui().gameplayData->gameplayName, TypeUnlock::Unlocked));
        _foodIconInBtnGo->SetNativeSize();
    }
    Start(PopIn(HasAnotherDish() ? _btnGo : _btnLiveStream));
}

void CompleteScreen::Describe(Fields& fields)
{
    fields("btnGo", _btnGo)("btnLiveStream", _btnLiveStream)("foodImg", _foodImg)("foodIconInBtnGo", _foodIconInBtnGo);
    fields("table", _table)("upTf", _upTf)("downTf", _downTf)("timeMove", _timeMove);
}

void CompleteScreen::OnCreate()
{
    _btnGo->clicked.Connect(this, &CompleteScreen::OnClickBtnGo);
    _btnLiveStream->clicked.Connect(this, &CompleteScreen::OnClickBtnLiveStream);
}

void CompleteScreen::RaiseTable()
{
    if (!Ui().photos.exportTex)
        return;
    const Box& food = _foodImg->GetBox();
    // The foot as a distance from the picture's middle: -0.3 of a box 1000 high at scale 1.3 is
    // -390. Added to _downTf, it puts the stand under the dish at that end of its bobbing.
    const float foot = FootOf(Ui().photos.exportTex->GetPicture()) * food.Size().y * food.Scale().y;
    _table->SetAnchoredPosition({0, std::max(_downTf.y + foot, LOWEST_TABLE_Y)});
}

void CompleteScreen::FoodMovingUpDown()
{
    Box& food = _foodImg->GetBox();
    // A tween left from an earlier Show would go on moving the same box.
    food.KillTweens();
    food.SetAnchoredPosition(_downTf);
    food.TweenAnchoredPosition(_upTf, _timeMove, Ease::InOutSine).Yoyo();
}

// Takes the Ref by value because a coroutine outlives the call, and a reference could dangle after
// the first co_await.
Routine CompleteScreen::PopIn(Ref<Button> button)
{
    Node& node = button->GetNode();
    button->SetEnabled(false);
    node.SetScale(0);
    node.SetActive(true);
    co_await node.TweenScale(1.05f, 0.35f, Ease::InOutSine).Delay(0.5f);
    co_await node.TweenScale(0.95f, 0.2f, Ease::InOutSine);
    button->SetEnabled(true);
    // Pulsing also drives the scale, so it waits until both tweens are done.
    SetPulsing(*button, true);
}

void CompleteScreen::OnClickBtnGo()
{
    // Stops a second tap from spawning the game twice; PopIn enables the button again.
    _btnGo->SetEnabled(false);
    Ui().screens.SpawnGameplay();
}

void CompleteScreen::OnClickBtnLiveStream()
{
    _btnLiveStream->SetEnabled(false);
    Ui().character.SpawnCharacterMukbangAnim(MukbangInMode::MainGamePlay);
    Ui().screens.SpawnMukbangScreen(MukbangInMode::MainGamePlay, {this, [this] { SetNodeActive(false); }}, false);
}

} // namespace CoreUI
