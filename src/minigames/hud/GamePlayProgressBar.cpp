/*
 * Shows the steps of a dish as a row of numbered markers. OnInit activates as many markers as
 * there are steps and selects the first; UpdateBarState then passes the current step to the active
 * ones, which compare it with their own id.
 */
#include "minigames/hud/GamePlayProgressBar.h"

#include "engine/content/Fields.h"
#include "engine/scene/Box.h"
#include "engine/widgets/Text.h"

namespace CoreUI {

void GamePlayProgressItem::UpdateItemState(int currentStep)
{
    // The three tests exclude one another, so exactly one look is active for any step.
    _passed->SetActive(_stepId < currentStep);
    _current->SetActive(_stepId == currentStep);
    _next->SetActive(_stepId > currentStep);
}

void GamePlayProgressItem::Describe(Fields& fields)
{
    fields("stepId", _stepId)("passed", _passed)("current", _current)("next", _next);
}

void GamePlayProgressItem::OnCreate()
{
    for (const Ref<Text>& number : GetNode().GetAllInChildren<Text>())
        number->SetText(std::to_string(_stepId));
}

void GamePlayProgressBar::OnInit(Vec2 pos, int totalStep)
{
    if (std::ssize(_items) < totalStep)
        return;
    GetBox().SetAnchoredPosition(pos);
    for (int i = 0; i < std::ssize(_items); ++i)
        _items[i]->SetNodeActive(i < totalStep);
    // Comes after the activation above, since inactive markers are skipped.
    UpdateBarState(1);
}

void GamePlayProgressBar::UpdateBarState(int currentStep)
{
    for (const Ref<GamePlayProgressItem>& item : _items)
        if (item->IsNodeActive())
            item->UpdateItemState(currentStep);
}

void GamePlayProgressBar::Describe(Fields& fields)
{
    fields("items", _items);
}

} // namespace CoreUI
