/*
 * Looks up the dress-up catalogue by kind and then by id. Find is the silent search for callers
 * that expect misses, and GetDressUpInfos adds an error log on top of it. The pointers lead into
 * the catalogue's own vectors, so they hold only while those stay unchanged.
 */
#include "core/data/tables/DressUpData.h"

#include "core/data/tables/Lookup.h"
#include "engine/base/Log.h"
#include "engine/content/Fields.h"
#include "engine/render/Sprite.h"

namespace DataCore {

namespace {

void LogMiss()
{
    Log::Error("Has error about dress up data");
}

} // namespace

void DressUpInfos::Describe(Fields& fields)
{
    fields("id", id)("priceMoney", priceMoney);
    fields("lockedThumbnails", lockedThumbnails)("unlockedThumbnails", unlockedThumbnails);
}

void DressUpInfosPerType::Describe(Fields& fields)
{
    fields("typeDressUp", typeDressUp)("dressUpsInfos", dressUpsInfos);
}

// Returns a copy of the whole list; an unknown kind gives an empty one.
std::vector<DressUpInfos> DressUpData::GetDressUpsInfos(TypeDressUp typeDressUp) const
{
    if (const auto* kind = FindBy(dressUpsInfosPerType, &DressUpInfosPerType::typeDressUp, typeDressUp))
        return kind->dressUpsInfos;
    LogMiss();
    return {};
}

const DressUpInfos* DressUpData::GetDressUpInfos(TypeDressUp typeDressUp, int id) const
{
    const DressUpInfos* item = Find(typeDressUp, id);
    if (!item)
        LogMiss();
    return item;
}

const DressUpInfos* DressUpData::Find(TypeDressUp typeDressUp, int id) const
{
    for (const DressUpInfosPerType& kind : dressUpsInfosPerType)
        if (const auto* item = FindBy(kind.dressUpsInfos, &DressUpInfos::id, id);
            item && kind.typeDressUp == typeDressUp)
            return item;
    return nullptr;
}

void DressUpData::Describe(Fields& fields)
{
    fields("dressUpsInfosPerType", dressUpsInfosPerType);
}

} // namespace DataCore
