#pragma once

#include "core/data/tables/DressUpData.h"

namespace DataCore {

// What the player owns of the dress-up shop, and what is on show.
// A stored choice that the catalogue does not have reads as item 1, which everyone owns.
class Wardrobe {
public:
    Asset<DressUpData> dressUpData;

    int CurrentId(TypeDressUp typeDressUp) const;
    void SetCurrentId(TypeDressUp typeDressUp, int id);
    int CurrentClothesId() const { return CurrentId(TypeDressUp::Clothes); }
    int CurrentWallpaperId() const { return CurrentId(TypeDressUp::Wallpaper); }
    int CurrentTableId() const { return CurrentId(TypeDressUp::Table); }
    int CurrentFoodOnTableId() const { return CurrentId(TypeDressUp::Food); }

    // Each outfit is a streamer with a name of its own.
    std::string PlayerName() const;

    // The ids between commas: ",1,3,".
    std::string GetOwnedDressUpSkin(TypeDressUp typeDressUp) const;
    void SetOwnedThisDressUpSkin(TypeDressUp typeDressUp, int id);
    bool CheckOwnedThisDressUpSkin(TypeDressUp typeDressUp, int id) const;

    int CurrentCharacterId() const;
    void SetCurrentCharacterId(int id);
};

} // namespace DataCore
