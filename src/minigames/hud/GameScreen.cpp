/*
 * Runs the display around a minigame: step progress and a button that opens the donation popup.
 * ShowUi looks up the dish's step count and restarts the counting, and each RunProgress call then
 * moves the slider and the markers one step on. Both depend on the count set by ShowUi.
 */
#include "minigames/hud/GameScreen.h"

#include "core/data/tables/Lookup.h"
#include "engine/content/Fields.h"
#include "engine/scene/Box.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Slider.h"
#include "minigames/hud/GamePlayProgressBar.h"
#include "ui/flow/UIManager.h"

namespace CoreUI {

namespace {

constexpr Vec2 BAR_POS{0, -235.2f};
// Out of the way of the tall skewer.
constexpr Vec2 TANGHULU_BAR_POS{-60, -124.6f};

} // namespace

void NumberStagesPerGameplay::Describe(Fields& fields)
{
    fields("gameplayName", gameplayName)("numberSteps", numberSteps);
}

void GameScreen::ShowUi(GameplayName gameplayName)
{
    // Puts the button at its hidden place, so that the slide below starts from there.
    HideUi();
    const bool isTanghulu = gameplayName == GameplayName::Tanghulu;
    _bg->SetActive(isTanghulu);

    const auto* stages = FindBy(_numberStagesPerGameplays, &NumberStagesPerGameplay::gameplayName, gameplayName);
    // A dish missing from the table counts as having one step, which also keeps the division in
    // RunProgress valid.
    _numberSteps = stages ? stages->numberSteps : 1;
    _currentStageDone = 0;
    _progressBar->OnInit(isTanghulu ? TANGHULU_BAR_POS : BAR_POS, _numberSteps);

    SetNodeActive(true);
    _btnRequest->GetBox().TweenAnchoredPosition(_btnRequestShowPos, _timeAnimShow, Ease::InOutSine);
}

void GameScreen::HideUi()
{
    _btnRequest->GetBox().SetAnchoredPosition(_btnRequestHidePos);
}

void GameScreen::RunProgress()
{
    ++_currentStageDone;
    // The casts avoid integer division: 2 of 5 steps gives 0.4, not 0.
    const float progress = static_cast<float>(_currentStageDone) / static_cast<float>(_numberSteps);
    _progressSlider->TweenValue(progress, _timeAnimRunProgress, Ease::InOutSine);
    // Steps count from 1, so with 2 done the third is current. After the last, the number exceeds
    // every shown marker and all look passed.
    _progressBar->UpdateBarState(_currentStageDone + 1);
}

void GameScreen::Describe(Fields& fields)
{
    fields("bg", _bg)("btnRequest", _btnRequest)("progressSlider", _progressSlider)("progressBar", _progressBar);
    fields("numberStagesPerGameplays", _numberStagesPerGameplays);
    fields("btnRequestHidePos", _btnRequestHidePos)("btnRequestShowPos", _btnRequestShowPos);
    fields("timeAnimShow", _timeAnimShow)("timeAnimRunProgress", _timeAnimRunProgress);
}

void GameScreen::OnCreate()
{
    _btnRequest->clicked.Connect(this, &GameScreen::OnClickBtnRequest);
}

void GameScreen::OnClickBtnRequest()
{
    // A tap may cut short the slide or an earlier punch.
    Box& button = _btnRequest->GetBox();
    button.KillTweens();
    button.SetAnchoredPosition(_btnRequestShowPos);
    // A punch begun from a half-finished scale could leave the button off size.
    button.SetScale(1);
    button.PunchScale(Vec2(0.35f), 0.2f, 1, 0.1f);
    Ui().screens.SpawnDonationPopup();
}

} // namespace CoreUI
