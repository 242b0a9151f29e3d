/*
 * Adds reward money in step with a coin effect and keeps the sums still owed in `_inTheAir`.
 * AddMoneyEffect lists a value and launches the coins; the effect's pay action, or the quitting
 * signal once Connect has run, then takes it off the list and adds it to the wallet.
 */
#include "ui/flow/Rewards.h"

#include "core/data/DataBaseManager.h"
#include "engine/widgets/Canvas.h"
#include "ui/effects/RewardEffectController.h"
#include "ui/flow/UIManager.h"
#include "ui/widgets/MoneyUIController.h"

#include <algorithm>

namespace CoreUI {

namespace {

// Where the money label is on the screens that have one, from the top right corner.
constexpr Vec2 USUAL_LABEL_PLACE{-455, -118};

Vec2 LandingPoint()
{
    const auto labels = Rewards::FindMoneyUiControllerInScene(false);
    if (!labels.empty())
        return labels.back()->moneyIcon->WorldPosition();
    // Canvas points count from the centre, so half the size is the top right corner: on 1080 by
    // 1920 this gives (85, 842).
    return Ui().uiCanvas->CanvasToWorld(Ui().uiCanvas->Size() / 2.0f + USUAL_LABEL_PLACE);
}

} // namespace

void Rewards::Connect()
{
    Db().quitting.Connect(this, &Rewards::PayAllInTheAir);
    Db().wallet.changedWithoutLabel.Connect(this, [](float seconds, int from, int to) {
        for (const auto& label : FindMoneyUiControllerInScene(false))
            label->StartChangingMoney(seconds, from, to);
    });
}

void Rewards::AddMoneyEffect(int value, const Ref<Node>& startTf, const Ref<Node>& finishTf,
                             const Action& actionOnComplete)
{
    _inTheAir.push_back(value);
    rewardEffectController->StartEffect(startTf ? startTf->WorldPosition() : Vec2(0),
                                        finishTf ? finishTf->WorldPosition() : LandingPoint(),
                                        {this, [this, value](float, int, int) { Pay(value); }}, actionOnComplete);
}

std::vector<Ref<MoneyUIController>> Rewards::FindMoneyUiControllerInScene(bool objectsInactive)
{
    auto labels = Scene::FindAll<MoneyUIController>();
    if (!objectsInactive)
        std::erase_if(labels, [](const auto& label) { return !label->IsActive(); });
    return labels;
}

void Rewards::Pay(int value)
{
    // Equal values are interchangeable, so the first match will do. No match means that quitting
    // has paid it already, and a late callback must not pay twice.
    const auto owed = std::ranges::find(_inTheAir, value);
    if (owed == _inTheAir.end())
        return;
    _inTheAir.erase(owed);
    Db().wallet.AddMoney(value);
}

void Rewards::PayAllInTheAir()
{
    // Each round removes one entry, though perhaps an earlier equal one, so the loop ends.
    while (!_inTheAir.empty())
        Pay(_inTheAir.back());
}

} // namespace CoreUI
