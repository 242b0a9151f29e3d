/*
 * Decides when the streamer bites or drinks, and which animation and emotion go with it.
 * BiteIfFree takes the food in the zone and marks the mouth as busy. A bite frees the mouth by a
 * timer, a drink when it leaves the zone.
 */
#include "stream/eating/InnerMouth.h"

#include "engine/content/Fields.h"
#include "stream/eating/EatingAnims.h"
#include "stream/eating/EatingTable.h"
#include "stream/eating/GamePlayFood.h"
#include "stream/overlay/MukbangScreen.h"
#include "ui/flow/UIManager.h"

namespace GamePlay {

namespace {

const char* EmotionAfter(GameplayName kind)
{
    switch (kind) {
        case GameplayName::SpicyNoodle:
        case GameplayName::Curry: return EatingAnims::SPICY;
        case GameplayName::IceCream:
        case GameplayName::Bingsu: return EatingAnims::COLD;
        default: return EatingAnims::SWEET;
    }
}

std::string EatingAnimOf(const GamePlayFood& food)
{
    if (food.Kind() != GameplayName::SpicyNoodle)
        return EatingAnims::BITE;
    return food.NoodleAnimName().empty() ? EatingAnims::SLURP : food.NoodleAnimName();
}

} // namespace

bool InnerMouth::IsBusy() const
{
    // The table's flag is shared, so in the main mode a bite at one mouth blocks the others too.
    // In other modes only the mouth's own flag is set.
    return _isEating || Eating().isEatingInMainGp;
}

void InnerMouth::SetEating(bool eating)
{
    _isEating = eating;
    Eating().isEatingInMainGp = eating && Ui().mukbangInMode == MukbangInMode::MainGamePlay;
}

void InnerMouth::Open()
{
    _isOpening = true;
    Ui().character.CharacterPlayOpenMouthAnim();
}

void InnerMouth::Close()
{
    _isOpening = false;
    if (Ui().mukbangScr && Ui().mukbangScr->CheckIsInSwipeFoodGuide())
        Ui().character.CharacterPlayEmotionSad();
    else
        Ui().character.CharacterStopOpenMouthAnim();
}

void InnerMouth::BiteIfFree()
{
    const Ref<GamePlayFood> food = FoodInZone();
    if (!food || food->IsFinished() || IsBusy())
        return;

    _isOpening = false;
    SetEating(true);
    if (Ui().mukbangScr)
        Ui().mukbangScr->ShowSwipeFoodGuide(false);

    if (food->Kind() == GameplayName::BobaTea) {
        // A drink gets no timer: the mouth stays busy until OnFoodExit takes this reference back.
        _drink = food;
    } else {
        After(_eatingDuration, {this, [this] { SetEating(false); }});
        PlayEatingAnim(*food);
    }
    food->OnEatenEvent();
}

void InnerMouth::PlayEatingAnim(const GamePlayFood& food)
{
    const auto react = [this, emotion = EmotionAfter(food.Kind())] {
        // By the time the animation ends, the mouth may be biting again or open for the next food,
        // and an emotion would interrupt that.
        if (!IsBusy() && !_isOpening)
            Ui().character.CharacterPlayEmotionAnim(emotion);
    };
    Ui().character.CharacterPlayEatingAnim(EatingAnimOf(food), {this, react});
}

void InnerMouth::OnFoodExit()
{
    // Only a drink is ended by leaving; a bite runs on until its timer.
    const Ref<GamePlayFood> drink = std::exchange(_drink, {});
    if (!drink)
        return;
    SetEating(false);

    // Later, when the zone around has had its chance to open the mouth again; by then the drink may be back.
    const auto stopDrink = [this, drink] {
        // If the same drink was taken up again in the meantime, it equals _drink and goes on.
        // Otherwise it stops, with an emotion only if the mouth has not reopened.
        if (drink && drink != _drink)
            drink->StopDrink(!_isOpening);
    };
    AfterFrameEnds(1, {this, stopDrink});
}

void InnerMouth::OnDisable()
{
    // A bite's timer ends with the streamer, who is kept for the next stream.
    _isEating = _isOpening = false;
    _drink = {};
}

void InnerMouth::Describe(Fields& fields)
{
    fields("eatingDuration", _eatingDuration);
}

} // namespace GamePlay
