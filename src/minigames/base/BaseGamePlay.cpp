/*
 * Drives a dish from its first step to the completion screen. `OnStart` resets the run and calls
 * `NextStep`, which raises the step number and lets the dish set the step up in `BeginStep`. A tap
 * on an option becomes the selected item and goes to the dish's `ShowPick`, whose effect ends by
 * showing the confirm button; confirming leads back to `NextStep`. Delayed effects are tied to
 * their pick by a number that `ClearPick` raises. Past the last step the dish calls one of the
 * finishing methods, which ask for the picture before they schedule the screen.
 */
#include "minigames/base/BaseGamePlay.h"

#include "core/character/SkeletonAnimController.h"
#include "core/data/DataBaseManager.h"
#include "engine/base/Log.h"
#include "engine/base/PerRun.h"
#include "engine/content/Fields.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Canvas.h"
#include "minigames/base/OptionBar.h"
#include "minigames/hud/CompleteScreen.h"
#include "minigames/hud/GameScreen.h"
#include "stream/eating/EatingTable.h"
#include "ui/flow/UIManager.h"
#include "ui/guides/TapGuide.h"
#include "ui/spawner/UISpawner.h"

namespace GamePlay {

namespace {

constexpr float DROP_HEIGHT = 10;
constexpr float DROP_FADE_SECONDS = 0.3f;
constexpr float DROP_SECONDS = 0.35f;
// A little shorter than the fall, so the squash sets in 0.03 seconds before the part lands.
constexpr float SQUASH_DELAY = 0.32f;
constexpr Vec2 SQUASH{1.1f, 0.9f};
constexpr float TOOL_SETTLE_SECONDS = 0.25f;
constexpr float COMPLETION_DELAY = 0.5f;

struct RunningMinigame {
    Ref<BaseGamePlay> minigame;
};

// Counts the dish as made, then opens the screen. Animations and minigames are released only in
// the callback, and the screen's buttons come after that.
void OpenCompleteScreen()
{
    ++Db().progress.numberTimesMakeFoodComplete;
    Ui().screens.SpawnCompleteScreen({}, [] {
        Spawner().ReleaseAllAnims();
        Spawner().ReleaseAllGameplays();
        if (Ui().completeScr)
            Ui().completeScr->ShowBtnAnim();
    });
}

} // namespace

Ref<BaseGamePlay> BaseGamePlay::Running()
{
    return PerRun<RunningMinigame>().minigame;
}

void BaseGamePlay::OnStart(Asset<GameplayDataSO> data, GameplayOptionData suggest)
{
    PerRun<RunningMinigame>().minigame = this;
    _myData = std::move(data);
    _suggestData = std::move(suggest);
    // `NextStep` raises this to 1 before the dish sees it.
    _step = 0;
    _lstOptionChosenId.clear();

    myCanvas->SetCamera(Ui().gameplayUICam);
    InactiveCover();
    itemsRect->PutAway();
    tapGuide->Hide(true);
    MultiScreen();
    // Parts are hidden while the node is not yet switched on here, so nothing of an earlier dish
    // flashes up.
    Prepare();
    SetNodeActive(true);
    NextStep();
}

void BaseGamePlay::Describe(Fields& fields)
{
    fields("gameplay", gameplay)("myCanvas", myCanvas)("itemsRect", itemsRect)("tapGuide", tapGuide);
    fields("cover", _cover)("confirmBtn", _confirmBtn);
}

// An override has to call this, or neither the options nor the confirm button are listened to.
void BaseGamePlay::OnCreate()
{
    _confirmBtn->clicked.Connect(this, &BaseGamePlay::OnClickConfirmBtn);
    for (const Ref<BaseGameplayOptionItem>& item : itemsRect->items)
        item->clicked.Connect(this, &BaseGamePlay::OnClickItem);
}

void BaseGamePlay::OnConfirmed()
{
    itemsRect->SlideAway().OnComplete(this, &BaseGamePlay::InactiveCover);
    NextStep();
}

void BaseGamePlay::NextStep()
{
    // Forgotten, not turned off: what was confirmed stays on the dish, and `ChangeSkin` will only
    // undo picks of the new step.
    currentSkin.clear();
    currentAnims.clear();
    // The frame stays lit while the bar slides away.
    _selectedItem = {};
    ClearPick();
    // The first step completes nothing. A table of four steps moves the progress four times, the
    // last time on reaching step 5, where `StepData` would throw.
    if (++_step > 1 && Ui().gameScr)
        Ui().gameScr->RunProgress();
    BeginStep();
}

void BaseGamePlay::OfferOptions()
{
    itemsRect->SetItemData(_step, StepData().options, _suggestData);
}

void BaseGamePlay::ClearPick()
{
    if (_selectedItem)
        _selectedItem->SetActivedFrame();
    _selectedItem = {};
    // Makes every confirm action handed out so far stale, even if the same item is picked again
    // later.
    ++_pickNumber;
    HideConfirmBtn();
}

// The pick number is taken when the action is made, so make it after `ClearPick`. If a drop was
// started under number 3 and another option is tapped, the number is 4 and the first drop's end
// shows nothing.
Action BaseGamePlay::ShowConfirmBtn()
{
    return {this, [this, pickNumber = _pickNumber] {
                if (_selectedItem && pickNumber == _pickNumber)
                    _confirmBtn->SetNodeActive(true);
            }};
}

void BaseGamePlay::HideConfirmBtn()
{
    _confirmBtn->SetNodeActive(false);
}

void BaseGamePlay::ActiveCover()
{
    _cover->SetActive(true);
}

void BaseGamePlay::InactiveCover()
{
    _cover->SetActive(false);
}

// With a `NarrowFit` of 1.25 a scale of 0.86 becomes 0.688.
void BaseGamePlay::FitTo(float scale)
{
    gameplay->SetScale(scale / Ui().NarrowFit());
    if (Ui().anim)
        Ui().anim->GetNode().SetScale(gameplay->Scale());
}

void BaseGamePlay::DropIn(SpriteRenderer& part, Asset<Sprite> sprite, Vec2 pos)
{
    // The sprite goes in first, because `AppearanceEffect` works out the landing place from it.
    part.SetSprite(std::move(sprite));
    AppearanceEffect(part.GetNode(), pos, 0);
}

// Drops a node from above, fading it in if it has a sprite, and squashes it on landing. Without a
// delay the squash starts at 0.32 seconds and the confirm button follows at about 0.52.
void BaseGamePlay::AppearanceEffect(Node& go, Vec2 pos, float delayTime, bool showsConfirm)
{
    if (const Ref<SpriteRenderer> part = go.Get<SpriteRenderer>()) {
        part->KillTweens();
        part->SetColor(Color::White(0));
        part->TweenAlpha(1, DROP_FADE_SECONDS, Ease::InOutSine).Delay(delayTime);
        pos = UIManager::CalculateAdjustedLocalPosition(part->GetSprite(), pos);
    }
    // The fade belongs to the renderer and the fall to the node, so each is stopped on its own.
    // Otherwise a quick second pick would have two effects pulling at one part.
    go.KillTweens();
    go.SetScale(1);
    go.SetPosition(pos + Vec2(0, DROP_HEIGHT));
    go.SetActive(true);
    go.TweenY(pos.y, DROP_SECONDS, Ease::InQuad).Delay(delayTime);

    Sequence(go)
        .Pause(delayTime + SQUASH_DELAY)
        .Call([] { Sounds().PlaySound("Scale"); })
        .Then(go.TweenScale(SQUASH, 0.12f, Ease::InSine))
        .Then(go.TweenScale(1, 0.08f, Ease::InOutSine))
        .OnComplete(showsConfirm ? ShowConfirmBtn() : Action());
}

void BaseGamePlay::PlaySkin(const std::string& skin)
{
    ChangeSkin(skin);
    Ui().props.PlayAnims(currentAnims, ShowConfirmBtn());
}

// The old skin goes off before the new one comes on, so picking the same skin twice still leaves
// it on.
void BaseGamePlay::ChangeSkin(const std::string& skin)
{
    if (!currentSkin.empty())
        Ui().props.TurnOffSkins({currentSkin});
    if (!currentAnims.empty() && Ui().anim) {
        Ui().props.StopAmims(currentAnims);
        Ui().anim->ClearState();
    }
    Ui().props.TurnOnSkins({skin});
    currentSkin = skin;
    currentAnims = StepData().anims;
}

// The index must be within the step's animations, as `at` throws otherwise.
void BaseGamePlay::PlayStepAnim(int index, const Action& completedAct) const
{
    Ui().props.PlayAnims({StepData().anims.at(index)}, completedAct);
}

// The shared skeleton must be there, with a node of this name below it.
Node& BaseGamePlay::FindTool(std::string_view name)
{
    return *Ui().anim->GetNode().Find(name);
}

Tween BaseGamePlay::SettleTool(Node& tool, float scale)
{
    tapGuide->Hide(false);
    tool.KillTweens();
    return tool.TweenScale(scale, TOOL_SETTLE_SECONDS, Ease::OutQuad);
}

void BaseGamePlay::CoverAndSlideBarAway()
{
    ActiveCover();
    itemsRect->SlideAway().OnComplete(this, &BaseGamePlay::InactiveCover);
}

// Asks for the picture at once, so a caller may pose the dish just before and put it back after.
// The screen follows half a second later, plus the frame ends asked for.
void BaseGamePlay::Finish(bool includeAnim, int extraFrameEnds, Posed posed)
{
    Log::Info("Gameplay completed!!!");
    ResultCapture(includeAnim, posed);

    const auto open = [extraFrameEnds] {
        Ui().StartDelayAction(UIManager::FrameEnds{extraFrameEnds}, OpenCompleteScreen);
    };
    Ui().StartDelayAction(COMPLETION_DELAY, {this, open});
}

void BaseGamePlay::ResultCapture(bool includeAnim, Posed posed)
{
    // The layer decides whether the result camera sees the skeleton, so it is set before the
    // capture.
    if (Ui().anim)
        Ui().anim->GetNode().SetLayer(includeAnim ? "Result" : "Animations");
    // Passes on how much the dish is shrunk: 1 when it is posed without the narrow screen's
    // reduction.
    Ui().photos.Capture(posed == Posed::AtKitchenSize ? 1 : Ui().NarrowFit());
}

void BaseGamePlay::FinishMaskedDish(bool includeAnim, int extraFrameEnds, Posed posed)
{
    // Comes first, because the picture and the shrink below are read from what the capture leaves
    // in `photos`.
    Finish(includeAnim, extraFrameEnds, posed);
    Eating().SetUseMaskFoodInfos(_myData->gameplayName, FinishedDishPicture(_myData->gameplayName), _lstOptionChosenId,
                                 FinishedDishShrink());
}

void BaseGamePlay::FinishMaskedAtKitchenSize(bool includeAnim, int extraFrameEnds)
{
    // `FitTo` divides by the same factor, so the two cancel and the dish stands at exactly 0.86.
    FitTo(DISH_SCALE * Ui().NarrowFit());
    FinishMaskedDish(includeAnim, extraFrameEnds, Posed::AtKitchenSize);
    // Back to the size for this screen, once the capture has been asked for.
    MultiScreen();
}

void BaseGamePlay::OnClickItem(BaseGameplayOptionItem& item)
{
    // A bar that is sliding away still holds the last step's buttons.
    if (item.Option().step != _step || _selectedItem.Get() == &item)
        return;
    // Gives the old button its plain frame back, so it has to run before the new item is stored.
    ClearPick();
    _selectedItem = item;
    item.SetSelectedFrame();
    Ui().Vibrate();
    RecordChoice(item.Option().index);
    ShowPick(item.Option());
}

void BaseGamePlay::OnClickConfirmBtn()
{
    if (!_selectedItem)
        return;
    // Missions are checked on confirming, so options that were only tried out do not count.
    Db().requests.CheckIsChooseOptionInMission(_selectedItem->Option().data);
    Sounds().PlaySound("UI");
    HideConfirmBtn();
    OnConfirmed();
}

void BaseGamePlay::RecordChoice(int index)
{
    // One choice is kept per step: option 0 and then option 3 in step 2 leave only {2, 3}.
    std::erase_if(_lstOptionChosenId, [this](const OptionChosenData& chosen) { return chosen.step == _step; });
    _lstOptionChosenId.push_back({_step, index});
}

Asset<Sprite> FinishedDishPicture(GameplayName dish)
{
    if (Ui().photos.exportTex)
        return Sprite::FromTexture(Ui().photos.exportTex);
    return Content::Find<Sprite>(fmt::format("DefaultFood/{}", EnumName(dish)));
}

// Tests the same texture as `FinishedDishPicture`, so picture and shrink belong together.
float FinishedDishShrink()
{
    // The stock picture has one size everywhere.
    return Ui().photos.exportTex ? Ui().photos.exportShrink : 1;
}

} // namespace GamePlay
