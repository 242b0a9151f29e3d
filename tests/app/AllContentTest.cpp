/*
 * Checks that the listed templates, scenes, skeletons and tables load or build without an
 * exception. LoadEach lists the documents of one kind and applies a loader to each path. For
 * tables that loader is LoadTable, which picks the record type from TABLE_KINDS by the start of
 * the path. New documents are covered without a change here, except for a table that fits no row.
 */
#include "core/data/DataBaseManager.h"
#include "core/data/tables/MinimartData.h"
#include "engine/content/Fields.h"
#include "engine/content/Template.h"
#include "engine/skeleton/SkeletonData.h"
#include "sdk/KS_RemoteConfig.h"
#include "stream/overlay/AudienceData.h"
#include "support/GameTest.h"

namespace {

// The tables whose paths start with `prefix` hold one kind of record.
struct TableKind {
    std::string_view prefix;
    void (*load)(const std::string& path);
};

// Dropping the result gives loads of different types one signature, which TableKind and LoadEach
// need for their function pointers.
template <typename T>
void Load(const std::string& path)
{
    Content::Load<T>(path);
}

// Every table needs a row, such as {"GameplayData/", Load<GameplayDataSO>}. The first that fits counts.
const std::vector<TableKind> TABLE_KINDS = {
    {"GameplayData/GamePlayEachDayData", Load<DataCore::GamePlayEachDayData>},
    {"GameplayData/UseMaskData", Load<DataCore::UseMaskData>},
    {"GameplayData/DinningFoodData", Load<DataCore::DinningFoodData>},
    {"GameplayData/", Load<DataCore::GameplayDataSO>},
    {"Minimart/MinimartData", Load<DataCore::MinimartData>},
    {"RemoteConfig/", Load<KestovaSDK::KS_RemoteConfig>},
    {"UIData/DontedMoneyInDiningMukbagnData", Load<DataCore::DonatedMoneyInDiningMukbagnData>},
    {"UIData/UnlockItemByDayData", Load<DataCore::UnlockItemByDayData>},
    {"UIData/AudienceData", Load<CoreUI::AudienceData>},
    {"UIData/DressUpData", Load<DataCore::DressUpData>},
};

void LoadTable(const std::string& path)
{
    // "GameplayData/UseMaskData" also starts with "GameplayData/", so the row with the longer
    // prefix has to stand before the general one, or the table would be loaded as the wrong type.
    for (const TableKind& kind : TABLE_KINDS)
        if (path.starts_with(kind.prefix))
            return kind.load(path);
    // This records a failure without throwing, so LoadEach goes on to the remaining tables.
    ADD_FAILURE() << "TABLE_KINDS has no row for the table " << path;
}

void LoadEach(std::string_view kind, void (*load)(const std::string& path))
{
    // EXPECT_NO_THROW does not end the test, so one run reports each document that throws, with
    // its kind and path.
    for (const std::string& path : Content::ListDocuments(kind))
        EXPECT_NO_THROW(load(path)) << kind << '/' << path;
}

} // namespace

using AllContent = GameTest;

TEST_F(AllContent, EveryTemplateBuilds)
{
    LoadEach("templates", [](const std::string& path) { Content::Load<Template>(path)->Build(); });
}

TEST_F(AllContent, EverySceneBuilds)
{
    LoadEach("scenes", [](const std::string& path) { Template(Content::ReadDocument("scenes", path)).Build(); });
}

TEST_F(AllContent, EverySkeletonLoads)
{
    LoadEach("skeletons", Load<SkeletonData>);
}

TEST_F(AllContent, EveryTableLoads)
{
    LoadEach("tables", LoadTable);
}
