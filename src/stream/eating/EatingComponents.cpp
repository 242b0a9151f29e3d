/*
 * Hands the concrete component types of the eating scene to the registry in one call. Shared bases
 * such as FoodDriver are left out; the subclasses that fix a tag are added instead.
 */
#include "stream/eating/EatingComponents.h"

#include "engine/content/Registry.h"
#include "stream/eating/BobaTeaFood.h"
#include "stream/eating/ClickedDiningFood.h"
#include "stream/eating/DinningFood.h"
#include "stream/eating/EatingTable.h"
#include "stream/eating/FoodDriver.h"
#include "stream/eating/MinimartFood.h"
#include "stream/eating/MinimartMukbangGameplay.h"
#include "stream/eating/OuterMouth.h"
#include "stream/eating/TanghuluFood.h"
#include "stream/eating/UseMaskFood.h"

using namespace GamePlay;

// A component type that content should name needs its header above and an entry here.
void RegisterEatingComponents()
{
    Registry::Add<EatingTable, BiteView, BobaTeaFood>();
    Registry::Add<TanghuluFood, ClickedTanghuluFood, MovedTanghuluFood>();
    Registry::Add<UseMaskFood, ClickedUseMaskFood, MovedUseMaskFood>();
    Registry::Add<MukbangGamePlay, NewMouth, AroundNewMouth>();
    Registry::Add<DinningFood, ClickedDiningFood, DinningMukbangGamePlay, Mouth, AroundMouth>();
    Registry::Add<MinimartMukbangGameplay, MinimartFood>();
}
