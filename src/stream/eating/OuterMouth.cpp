#include "stream/eating/OuterMouth.h"

#include "engine/content/Fields.h"
#include "stream/eating/EatingTable.h"

namespace GamePlay {

void OuterMouth::OpenIfFree()
{
    if (FoodInZone() && Eating().isHoldingFood && !_mouth->IsBusy() && !_mouth->IsOpening())
        _mouth->Open();
}

void OuterMouth::OnFoodExit()
{
    // Only an open mouth closes: a face that is chewing or enjoying its drink is left to it.
    if (_mouth->IsOpening())
        _mouth->Close();
}

void OuterMouth::Describe(Fields& fields)
{
    fields("mouth", _mouth);
}

} // namespace GamePlay
