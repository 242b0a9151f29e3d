/*
 * Adds the core components to the engine's registry, grouped as foundation, data and pooling, then
 * sound, then skeleton controllers. A component missing from these lists is not registered here,
 * so a new core component belongs in one of them as well as among the includes.
 */
#include "core/CoreComponents.h"

#include "core/character/SkeletonAnimController.h"
#include "core/character/SkeletonGraphicController.h"
#include "core/character/SkeletonStateController.h"
#include "core/data/DataBaseManager.h"
#include "core/foundation/LoadingScene.h"
#include "core/foundation/SystemCheck.h"
#include "core/foundation/VibrationController.h"
#include "core/pool/ObjectPoolManager.h"
#include "core/sound/PlayingSound.h"
#include "core/sound/PlayingSoundClickInBtn.h"
#include "core/sound/SoundManager.h"
#include "engine/content/Registry.h"

void RegisterCoreComponents()
{
    using namespace GamePlay;
    Registry::Add<LoadingScene, SystemCheck, VibrationController, DataBaseManager, ObjectPoolManager>();
    Registry::Add<SoundManager, PlayingSound, PlayingSoundClickInBtn>();
    Registry::Add<SkeletonAnimController, SkeletonGraphicController, SkeletonStateController>();
}
