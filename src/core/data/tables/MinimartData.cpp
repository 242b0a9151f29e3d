/*
 * Binds the minimart's tables to their content keys, level by level: the units hold rows, the rows
 * hold items, and only the items carry plain values.
 */
#include "core/data/tables/MinimartData.h"

#include "engine/content/Fields.h"

namespace DataCore {

void MinimartItemData::Describe(Fields& fields)
{
    fields("shelves", shelves)("name", name)("amount", amount)("price", price)("emoji", emoji)("sideBySide",
                                                                                               sideBySide);
}

void ShelvesRowData::Describe(Fields& fields)
{
    fields("items", items);
}

void MinimartShelvesData::Describe(Fields& fields)
{
    fields("rows", rows);
}

void MinimartData::Describe(Fields& fields)
{
    fields("shelves", shelves);
}

} // namespace DataCore
