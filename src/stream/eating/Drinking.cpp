/*
 * Advances a drink frame by frame in a coroutine run by the drink's component. The time drunk is
 * kept between runs, so a new start resumes where the last stop left off.
 */
#include "stream/eating/Drinking.h"

#include "engine/base/Time.h"
#include "stream/eating/EatingAnims.h"
#include "ui/flow/UIManager.h"

namespace GamePlay {

void Drinking::Start(Component& drink, float maxTimeDrinking, Callback<float> onSip, Action onEmptied)
{
    _routine.Stop();
    _started = true;
    _routine = drink.Start(Drink(maxTimeDrinking, std::move(onSip), std::move(onEmptied)));
}

void Drinking::Stop(bool runAnim)
{
    if (std::exchange(_started, false) && runAnim)
        Ui().character.CharacterPlayEmotionAnim(EatingAnims::SWEET);
    _routine.Stop();
}

Routine Drinking::Drink(float maxTimeDrinking, Callback<float> onSip, Action onEmptied)
{
    Ui().character.CharacterPlayDrinkingAnim();
    while (_totalTimeDrinking < maxTimeDrinking) {
        // The cap makes the last ratio exactly 1: at 2.95 of 3 seconds, a step of 0.1 gives 3, not
        // 3.05.
        _totalTimeDrinking = std::min(_totalTimeDrinking + Time::Delta(), maxTimeDrinking);
        onSip(_totalTimeDrinking / maxTimeDrinking);
        co_await Wait::NextFrame();
    }
    onEmptied();
}

} // namespace GamePlay
