#pragma once

#include "core/data/tables/GameplayData.h"

namespace DataCore {

// `Food` is the decoration on the table. The names are part of stored keys.
enum class TypeDressUp { Food, Clothes, Wallpaper, Table };

struct DressUpInfos {
    int id = 0;
    Asset<Sprite> lockedThumbnails;
    Asset<Sprite> unlockedThumbnails;
    int priceMoney = 0;

    void Describe(Fields& fields);
};

struct DressUpInfosPerType {
    TypeDressUp typeDressUp = TypeDressUp::Food;
    std::vector<DressUpInfos> dressUpsInfos;

    void Describe(Fields& fields);
};

// The catalogue of the dress-up shop.
struct DressUpData {
    std::vector<DressUpInfosPerType> dressUpsInfosPerType;

    // The two getters log an error for what is not there.
    std::vector<DressUpInfos> GetDressUpsInfos(TypeDressUp typeDressUp) const;
    const DressUpInfos* GetDressUpInfos(TypeDressUp typeDressUp, int id) const;
    const DressUpInfos* Find(TypeDressUp typeDressUp, int id) const;

    void Describe(Fields& fields);
};

} // namespace DataCore
