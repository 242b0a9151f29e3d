/*
 * Fills one recycled row of the grid. SetData() fits the tiles to the screen, then counts up the
 * ids and gives each tile a post or an empty place. OnRefresh() looks for the newest post among
 * them and hands its tile to the screen as currentPost.
 */
#include "screens/collection/CollectionRowItem.h"

#include "core/data/DataBaseManager.h"
#include "engine/content/Fields.h"
#include "engine/widgets/layout/LineLayout.h"
#include "screens/collection/CollectionScreen.h"
#include "screens/collection/PostInCollection.h"
#include "ui/flow/UIManager.h"

namespace CoreUI {

namespace {

constexpr float ITEM_SIZE = 300;
constexpr float ITEM_SPACING = 24;

} // namespace

void CollectionRowItem::SetData(CollectionRowData row)
{
    FitToScreen();
    const int newest = Db().channel.NumberPosts.Get();
    int id = row.firstPost;
    for (const Ref<PostInCollection>& post : _posts) {
        // With 7 posts and a row that starts at 7, the first tile shows post 7 and the next is
        // emptied as 8.
        if (id <= newest)
            post->Show(id);
        else
            post->Hide(id);
        ++id;
    }
}

void CollectionRowItem::OnRefresh()
{
    for (const Ref<PostInCollection>& post : _posts) {
        if (post->Id() == Db().channel.NumberPosts.Get() && Ui().collectionScr) {
            post->AwaitPhoto();
            Ui().collectionScr->currentPost = post;
        }
    }
}

void CollectionRowItem::Describe(Fields& fields)
{
    fields("layout", _layout)("posts", _posts);
}

void CollectionRowItem::FitToScreen()
{
    // Rows are as high on a wide screen as on any other, so a tile grows only until it would crowd the next row.
    const float widening = Ui().UI_Width / UIManager::true_wid;
    // At a widening of 1.2 the side would be 360, but 340 - 24 holds it at 316.
    for (const Ref<PostInCollection>& post : _posts)
        post->SetSize(std::min(ITEM_SIZE * widening, HEIGHT - ITEM_SPACING));
    _layout->spacing = ITEM_SPACING * widening;
}

} // namespace CoreUI
