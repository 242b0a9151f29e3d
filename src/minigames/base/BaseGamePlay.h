#pragma once

#include "minigames/base/BaseGameplayOptionItem.h"

class Button;
class Canvas;
class SpriteRenderer;

namespace CoreUI {
class TapGuide;
}

namespace GamePlay {

class OptionBar;

// A cooking minigame. It walks the steps of its dish's table: on most the player picks an option and confirms it.
// A dish says what its steps and picks look like; the bar, the confirm button and the ending are here.
class BaseGamePlay : public Component {
public:
    static constexpr float DISH_SCALE = 0.86f;

    // The one started last, for as long as it is loaded.
    static Ref<BaseGamePlay> Running();

    void OnStart(Asset<GameplayDataSO> data, GameplayOptionData suggest);
    virtual void OnTapTool() {}

    // Steps count from 1. The selected item is the pick of this step, if there is one yet.
    int Step() const { return _step; }
    const Ref<BaseGameplayOptionItem>& SelectedItem() const { return _selectedItem; }
    const std::vector<OptionChosenData>& ChosenOptions() const { return _lstOptionChosenId; }

    // Overrides call their base's.
    void Describe(Fields& fields) override;

protected:
    void OnCreate() override;

    // What a dish fills in. `Prepare` hides its parts, before it shows. `BeginStep` sets up the step just reached,
    // and ends the dish on the one after the last.
    virtual void MultiScreen() { FitTo(DISH_SCALE); }
    virtual void Prepare() {}
    virtual void BeginStep() = 0;
    virtual void ShowPick(const BaseOptionFullData& pick) = 0;
    // After the confirm button's own work. Slides the bar away and goes on, unless a dish picks several times a step.
    virtual void OnConfirmed();

    // Steps.
    void NextStep();
    const GameplayDataSO& MyData() const { return *_myData; }
    const GameplayStep& StepData() const { return _myData->steps.at(_step - 1); }
    bool IsPastLastStep() const { return _step > std::ssize(_myData->steps); }
    void OfferOptions();
    void ClearPick();

    // Shows the confirm button when it is run, if the pick of this moment still stands then.
    Action ShowConfirmBtn();
    void HideConfirmBtn();
    void ActiveCover();
    void InactiveCover();
    // Scales the dish and the shared skeleton, less on a narrow screen.
    void FitTo(float scale);

    // Ways to show a pick; each shows the confirm button when it is done.
    void DropIn(SpriteRenderer& part, Asset<Sprite> sprite, Vec2 pos);
    void AppearanceEffect(Node& go, Vec2 pos, float delayTime, bool showsConfirm = true);
    void PlaySkin(const std::string& skin);
    // The first half of that: the last pick's skin and animations make way for this one's.
    void ChangeSkin(const std::string& skin);

    // Tools. `PlayStepAnim` plays one of this step's animations on the shared skeleton, and `FindTool` looks under it.
    void PlayStepAnim(int index, const Action& completedAct = {}) const;
    static Node& FindTool(std::string_view name);
    // Hides the tap hand and lets the tapped tool come to rest.
    Tween SettleTool(Node& tool, float scale = 1);

    // Endings. `Finish` captures the dish and opens the completion screen shortly after;
    // `FinishMaskedDish` also hands the capture over to be eaten in bites.
    void CoverAndSlideBarAway();
    // What the result camera shows decides the picture; the shared skeleton is in it only with `includeAnim`.
    // A dish is pictured as the kitchen shows it, smaller on a narrow screen, unless it is posed at its 9:16 size.
    enum class Posed { AsShown, AtKitchenSize };
    static void ResultCapture(bool includeAnim, Posed posed = Posed::AsShown);
    void Finish(bool includeAnim, int extraFrameEnds = 0, Posed posed = Posed::AsShown);
    void FinishMaskedDish(bool includeAnim, int extraFrameEnds = 0, Posed posed = Posed::AsShown);
    // That, taken at the kitchen's own size on every screen so that the picture fits its place on the eating table.
    void FinishMaskedAtKitchenSize(bool includeAnim, int extraFrameEnds = 0);

    Ref<Node> gameplay;
    Ref<Canvas> myCanvas;
    Ref<OptionBar> itemsRect;
    Ref<TapGuide> tapGuide;
    // What the pick of a skin step has turned on and started; both are emptied at every step.
    std::string currentSkin;
    std::vector<SkeletonAnimData> currentAnims;

private:
    void OnClickItem(BaseGameplayOptionItem& item);
    void OnClickConfirmBtn();
    void RecordChoice(int index);

    Ref<Node> _cover;
    Ref<Button> _confirmBtn;

    Asset<GameplayDataSO> _myData;
    GameplayOptionData _suggestData;
    int _step = 0;
    std::vector<OptionChosenData> _lstOptionChosenId;
    Ref<BaseGameplayOptionItem> _selectedItem;
    // Tells a pick's delayed work that it has been overtaken.
    int _pickNumber = 0;
};

// The picture of the dish just made: its capture, or a stock picture if there is none. And how many times smaller than
// on a 9:16 screen it shows the dish.
Asset<Sprite> FinishedDishPicture(GameplayName dish);
float FinishedDishShrink();

} // namespace GamePlay
