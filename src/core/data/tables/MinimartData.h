#pragma once

#include "core/foundation/Namespaces.h"

#include <string>
#include <vector>

class Fields;

namespace DataCore {

// One product of the minimart. Its name is the key of its pictures and of its bill line; a price of 0 or less makes it
// a prize of the claw machine.
struct MinimartItemData {
    // The shelf unit it was last laid out on, counted from 0.
    int shelves = 0;
    std::string name;
    // How many icons its stack on the shelf shows, 1 to 4.
    int amount = 1;
    int price = 0;
    // The streamer's face when it is finished: 1 cold, 2 spicy, 3 sweet, anything else none.
    int emoji = 0;
    // Layout only: in the freezer, its icons stand side by side rather than piled up.
    bool sideBySide = false;

    MinimartItemData() = default;
    MinimartItemData(int shelves, std::string name, int amount, int price, int emoji)
        : shelves(shelves), name(std::move(name)), amount(amount), price(price), emoji(emoji)
    {
    }

    void Describe(Fields& fields);
};

struct ShelvesRowData {
    std::vector<MinimartItemData> items;

    void Describe(Fields& fields);
};

// One shelf unit, top row first.
struct MinimartShelvesData {
    std::vector<ShelvesRowData> rows;

    void Describe(Fields& fields);
};

// The shelf units of the minimart, left to right.
struct MinimartData {
    std::vector<MinimartShelvesData> shelves;

    void Describe(Fields& fields);
};

} // namespace DataCore
