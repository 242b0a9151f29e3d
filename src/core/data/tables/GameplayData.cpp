/*
 * Binds each minigame table, step and option to the keys of its content data, and finds a dish's
 * table by name.
 */
#include "core/data/tables/GameplayData.h"

#include "engine/content/Fields.h"
#include "engine/render/Sprite.h"

namespace DataCore {

void SkeletonAnimData::Describe(Fields& fields)
{
    fields("isLoop", isLoop)("name", name);
}

void GameplayOptionData::Describe(Fields& fields)
{
    fields("thumbnail", thumbnail)("miniThumbnail", miniThumbnail)("image", image)("skin", skin);
    fields("baseColor", baseColor)("lineColor", lineColor);
    fields("isAds", isAds)("dayUnlock", dayUnlock)("cost", cost);
}

void GameplayStep::Describe(Fields& fields)
{
    fields("anims", anims)("options", options);
}

void GameplayDataSO::Describe(Fields& fields)
{
    fields("gameplayName", gameplayName)("steps", steps);
}

Asset<GameplayDataSO> LoadGameplayData(GameplayName gameplayName)
{
    // The enumerator's spelling is the resource name: Burger asks for "GameplayData/Burger", so
    // renaming one means renaming its table too.
    return Content::Find<GameplayDataSO>("GameplayData/" + std::string(EnumName(gameplayName)));
}

} // namespace DataCore
