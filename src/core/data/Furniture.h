#pragma once

#include "core/data/StoredInt.h"
#include "core/foundation/Config.h"

#include <array>

namespace DataCore {

// The streamer's room: how many of its items are bought, in their fixed order, and which variant of each.
class Furniture {
public:
    static constexpr std::array roomItemCost{0, 300, 800, 1500, 2300, 4000, 4000, 6200, 8000, 8000, 10000, 10000};
    static constexpr int ITEM_COUNT = roomItemCost.size();
    static constexpr int VARIANT_COUNT = 3;

    int GetAmountItemsFurnitureRoom() const { return _amount.Get(); }
    void SetAmountItemsFurnitureRoom(int amount) { _amount.Set(amount); }

    // Items and variants count from 1; 0 is no choice yet.
    int GetChoosedFurnitureItemId(int itemId) const { return Variant(itemId).Get(); }
    void SetChoosedFurnitureItemId(int itemId, int value) { Variant(itemId).Set(value); }

    // 1 once the player has followed the guide.
    int GetClickRoomItemGuide() const { return _clickGuide.Get(); }
    void SetClickRoomItemGuide() { _clickGuide.Set(1); }
    int GetGuideFurniture() const { return _guide.Get(); }
    void SetGuideFurniture(int value) { _guide.Set(value); }

private:
    static StoredInt Variant(int itemId)
    {
        return {CONFIG::KEY_CHOOSED_FURNITURE_ITEM_ID + ("_" + std::to_string(itemId)), 0, 0, VARIANT_COUNT};
    }

    StoredInt _amount{CONFIG::KEY_ITEMS_FURNITURE_ROOM, 0, 0, ITEM_COUNT};
    StoredInt _clickGuide{CONFIG::KEY_CLICK_ROOM_ITEM_GUIDE, 0, 0, 1};
    StoredInt _guide{CONFIG::KEY_GUIDE_FURNITURE, 0, 0, StoredInt::MAX_COUNT};
};

} // namespace DataCore
