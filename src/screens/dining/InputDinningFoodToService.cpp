/*
 * Checks the typed text in full before touching the table, so a bad entry cannot leave a tray half
 * laid. A press of the service button goes through ParseIds to the shared eating table, which is
 * cleared, refilled id by id and then told to spawn the food.
 */
#include "screens/dining/InputDinningFoodToService.h"

#include "core/data/DataBaseManager.h"
#include "core/data/tables/Lookup.h"
#include "engine/content/Fields.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/TextInput.h"
#include "stream/eating/EatingTable.h"

#include <charconv>

namespace CoreUI {

std::optional<std::vector<int>> InputDinningFoodToService::ParseIds(std::string_view text, int count)
{
    std::vector<int> ids;
    const auto& foods = Db().dinningFoodData->dinningFoodsInfos;
    // The `<=` lets a trailing slash be seen: in "9/12/" the start reaches 5, the size of the
    // text, and the empty piece there is refused. Empty text is refused in the same way.
    for (std::size_t start = 0; start <= text.size();) {
        const std::size_t end = std::min(text.find('/', start), text.size());
        const std::string_view piece = text.substr(start, end - start);
        int id = 0;
        const auto [last, error] = std::from_chars(piece.data(), piece.data() + piece.size(), id);
        // from_chars stops at the first character it cannot use, so "12a" gives 12 without an
        // error; comparing `last` with the end of the piece refuses it.
        if (piece.empty() || error != std::errc{} || last != piece.data() + piece.size() ||
            !FindBy(foods, &DataCore::DinningFoodInfos::id, id))
            return std::nullopt;
        ids.push_back(id);
        start = end + 1;
    }
    // The table is laid only for a whole tray.
    if (std::ssize(ids) != count)
        return std::nullopt;
    return ids;
}

void InputDinningFoodToService::OnCreate()
{
    ConnectIfPresent(_btnService, this, &InputDinningFoodToService::OnClickBtnService);
}

void InputDinningFoodToService::OnClickBtnService()
{
    GamePlay::EatingTable& table = Eating();
    const std::optional<std::vector<int>> ids = ParseIds(_idFoodInput->GetText(), table.DiningPlaceCount());
    if (!ids)
        return;
    table.ClearDinningFoodInCart();
    table.ClearDinningFoodOnTable();
    for (const int id : *ids)
        table.AddDinningFoodInCart(id);
    table.SpawnFoodOnTable();
}

void InputDinningFoodToService::Describe(Fields& fields)
{
    fields("idFoodInput", _idFoodInput)("btnService", _btnService);
}

} // namespace CoreUI
