/*
 * Stores the choice on show and the list of owned ids for each kind of dress-up item. Choices are
 * written unchecked and tested against the catalogue when read, so an item that leaves the
 * catalogue falls back to the first one.
 */
#include "core/data/Wardrobe.h"

#include "core/data/StoredInt.h"
#include "core/foundation/Config.h"
#include "engine/base/Names.h"
#include "engine/platform/Prefs.h"

#include <fmt/core.h>

#include <array>

namespace DataCore {

namespace {

constexpr int FIRST_ITEM = 1;
constexpr std::string_view FIRST_ITEM_OWNED = ",1,";

constexpr std::array CHARACTERS_NAME{"Streamer", "Dokk Dokk Dokk Marel", "Fizzaro Fizzala", "Sprinkla Vortuna ",
                                     "Zup Zup Glorbo"};

const char* ChoiceKey(TypeDressUp kind)
{
    // The order must follow the enumerators of TypeDressUp, because the kind is used as the index.
    constexpr std::array KEYS{CONFIG::KEY_ID_FOOD_ON_TABLE, CONFIG::KEY_ID_CLOTHES, CONFIG::KEY_ID_WALLPAPER,
                              CONFIG::KEY_ID_TABLE};
    return KEYS.at(static_cast<std::size_t>(kind));
}

std::string OwnedKey(TypeDressUp kind)
{
    return fmt::format("{}{}", CONFIG::KEY_OWNED_DRESS_UP, EnumName(kind));
}

} // namespace

int Wardrobe::CurrentId(TypeDressUp typeDressUp) const
{
    const char* key = ChoiceKey(typeDressUp);
    // No catalogue has it, so a text in its place reads as unknown too.
    constexpr int UNKNOWN = 0;
    const int id = Prefs::GetInt(key, UNKNOWN);
    // Uses the silent Find, since a player who has not chosen yet is no error; a warning follows
    // only if something is stored.
    if (dressUpData->Find(typeDressUp, id))
        return id;
    if (Prefs::Has(key))
        WarnOfStoredValue(key, fmt::format("is not in the catalogue of {}", EnumName(typeDressUp)),
                          std::to_string(FIRST_ITEM));
    return FIRST_ITEM;
}

void Wardrobe::SetCurrentId(TypeDressUp typeDressUp, int id)
{
    Prefs::SetInt(ChoiceKey(typeDressUp), id);
}

std::string Wardrobe::PlayerName() const
{
    // The clothes id is the index itself, so id 1 gives the second name. An id past the array
    // makes at() throw, so a new outfit needs a name here as well.
    return CHARACTERS_NAME.at(CurrentClothesId());
}

std::string Wardrobe::GetOwnedDressUpSkin(TypeDressUp typeDressUp) const
{
    // A damaged list must neither take the first item away nor swallow the next purchase.
    std::string owned = Prefs::GetText(OwnedKey(typeDressUp), FIRST_ITEM_OWNED);
    // A list cut to ",1,3" gets its last comma back; otherwise buying 4 would turn it into
    // ",1,34,".
    if (!owned.ends_with(','))
        owned += ',';
    if (owned.find(FIRST_ITEM_OWNED) == std::string::npos)
        owned.insert(0, FIRST_ITEM_OWNED);
    return owned;
}

void Wardrobe::SetOwnedThisDressUpSkin(TypeDressUp typeDressUp, int id)
{
    // Appends to the mended list, so a purchase also saves the repair. An id bought twice is
    // listed twice, which the ownership check does not mind.
    Prefs::SetText(OwnedKey(typeDressUp), fmt::format("{}{},", GetOwnedDressUpSkin(typeDressUp), id));
}

bool Wardrobe::CheckOwnedThisDressUpSkin(TypeDressUp typeDressUp, int id) const
{
    // The commas on both sides keep id 2 from being found in ",1,12,".
    return GetOwnedDressUpSkin(typeDressUp).find(fmt::format(",{},", id)) != std::string::npos;
}

int Wardrobe::CurrentCharacterId() const
{
    return Prefs::GetInt(CONFIG::KEY_ID_CHARCTER, FIRST_ITEM);
}

void Wardrobe::SetCurrentCharacterId(int id)
{
    Prefs::SetInt(CONFIG::KEY_ID_CHARCTER, id);
}

} // namespace DataCore
