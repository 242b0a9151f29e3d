/*
 * Opens the minimart's purchase screen and the eating that follows it. Each copies its item list
 * into the callback that runs after loading, so the caller's vector need not outlive the call. The
 * eating chains two loads, the streamer first, because laying the table needs both.
 */
#include "core/data/tables/MinimartData.h"
#include "engine/render/SpriteRenderer.h"
#include "screens/minimart/MinimartPurchaseScreen.h"
#include "screens/minimart/MinimartScreen.h"
#include "stream/eating/MinimartMukbangGameplay.h"
#include "ui/flow/UIManager.h"
#include "ui/spawner/UISpawner.h"

namespace CoreUI {

namespace {

constexpr Vec2 MINIMART_STREAMER{-0.14f, 0.3f};
constexpr float MINIMART_TABLE_Y = -7.9f;

} // namespace

void ScreenChanges::SpawnMinimartPurchaseScreen(const std::vector<MinimartItemData>& data)
{
    const auto show = [data] {
        if (!Ui().minimartPurScr)
            return;
        Ui().minimartPurScr->Show(data);
        if (Ui().minimartScr)
            Ui().minimartScr->SetNodeActive(false);
    };
    // The minimart screen is kept through this load; `show` deactivates it once the purchase
    // screen is up.
    Spawner().Spawn(Ui().minimartPurScr, {this, show}, {.needReleaseAll = false});
}

void ScreenChanges::SpawnMinimartMukbang(const std::vector<MinimartItemData>& data)
{
    const auto lay = [data] {
        if (!Ui().characterAnim || !Ui().minimartMukbang)
            return;
        Ui().character.Place(MINIMART_STREAMER);
        Ui().stage.ShowTableInMinimart(MINIMART_TABLE_Y);
        Ui().minimartMukbang->SetData(data);
    };
    const auto play = [lay] {
        // Looked up only after the streamer has loaded; without a table the parent stays null.
        const Ref<Node> table = Ui().stage.table ? &Ui().stage.table->GetNode() : Ref<Node>{};
        Spawner().Spawn(Ui().minimartMukbang, {&Ui(), lay}, {.parent = table});
    };
    Spawner().SpawnCharacterAnim({this, play});
}

} // namespace CoreUI
