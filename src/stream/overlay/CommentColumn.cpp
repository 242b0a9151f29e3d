/*
 * Runs a column of pooled comment cells as a chat that is pushed up or as a list that is pushed
 * down. Faces and words are drawn at random from the column's bags, and `Release` puts them back
 * as it returns the cell to the pool. `Clear` fills the bags from the audience, so viewers and
 * donors can only appear after it has run. The methods that add a chat line leave the older ones
 * in place, so `MakeRoom` has to come before them.
 */
#include "stream/overlay/CommentColumn.h"

#include "core/foundation/Extensions.h"
#include "core/pool/ObjectPoolManager.h"
#include "engine/content/Fields.h"
#include "stream/overlay/CommentInStream.h"

namespace CoreUI {

namespace {

constexpr float DONATION_STAY_TIME = 3;

} // namespace

using Extensions::RandomAndRemoveElementInList;

void CommentColumn::Clear()
{
    // Goes through the child nodes, because `_listComments` lacks the cells that are still fading.
    for (const Ref<Node>& cell : GetNode().Children())
        ObjectPoolManager::ReturnObjectToPool(*cell);
    _listComments.clear();
    _bags = *_audience;
}

void CommentColumn::MakeRoom(int cap)
{
    for (const Ref<CommentInStream>& cell : _listComments)
        cell->MoveUpComment(LINE_HEIGHT);
    // With a `cap` of 3, two lines only move up, while three also lose the oldest.
    if (IsEmpty() || std::ssize(_listComments) < cap)
        return;
    const Ref<CommentInStream> oldest = _listComments.front();
    // Off the list at once, so that the next call neither counts nor moves it; its face and words
    // stay out of the bags until it has faded.
    _listComments.erase(_listComments.begin());
    oldest->HideComment({this, [this, oldest] { Release(*oldest); }});
}

void CommentColumn::ShowStreamerComment()
{
    Spawn()->ShowComment(TypeCommentOwner::Streamer, {}, "My stream has started", 0, true);
}

void CommentColumn::AddViewerComment()
{
    // Both bags are checked before either is drawn from, or a face would be lost when no message
    // is left.
    if (_bags.avatars.empty() || _bags.messages.empty())
        return;
    const Asset<Sprite> avatar = *RandomAndRemoveElementInList(_bags.avatars);
    const std::string message = *RandomAndRemoveElementInList(_bags.messages);
    Spawn()->ShowComment(TypeCommentOwner::Viewer, avatar, message, 0, true);
}

bool CommentColumn::AddDonation(int donatedMoney)
{
    const auto avatar = RandomAndRemoveElementInList(_bags.avatars);
    if (avatar)
        Spawn()->ShowComment(TypeCommentOwner::DonateViewer, *avatar, "", donatedMoney, true);
    return avatar.has_value();
}

bool CommentColumn::DropDonation(int donatedMoney)
{
    const auto avatar = RandomAndRemoveElementInList(_bags.avatars);
    if (!avatar)
        return false;
    // The older lines move before `Spawn` lists the new cell, which would otherwise move with
    // them.
    for (const Ref<CommentInStream>& older : _listComments)
        older->MoveDownComment(LINE_HEIGHT);

    const Ref<CommentInStream> cell = Spawn();
    const Action release{this, [this, cell] { Release(*cell); }};
    cell->ShowComment(TypeCommentOwner::DonateViewer, *avatar, "", donatedMoney, false,
                      {this, [cell, release] { cell->AutoHideComment(DONATION_STAY_TIME, release); }});
    return true;
}

void CommentColumn::Describe(Fields& fields)
{
    fields("commentInStreamPrefab", _commentInStreamPrefab)("audience", _audience);
}

Ref<CommentInStream> CommentColumn::Spawn()
{
    const Ref<Node> cell = ObjectPoolManager::SpawnObject(*_commentInStreamPrefab, GetNode());
    // The pool is shared, so the cell may come from another column.
    cell->SetParent(GetNode(), Keep::Local);
    return _listComments.emplace_back(cell->Get<CommentInStream>());
}

void CommentColumn::Release(CommentInStream& cell)
{
    // A fade can end after `Clear` has taken the cell back.
    if (!cell.IsNodeActive())
        return;
    const Comment& shown = cell.CommentInfo();
    if (shown.typeCommentOwner != TypeCommentOwner::Streamer)
        _bags.avatars.push_back(shown.avatarSpr);
    // A donation has no words of its own, so only a viewer's message goes back.
    if (shown.typeCommentOwner == TypeCommentOwner::Viewer)
        _bags.messages.push_back(shown.message);
    std::erase(_listComments, Ref<CommentInStream>(cell));
    ObjectPoolManager::ReturnObjectToPool(cell.GetNode());
}

} // namespace CoreUI
