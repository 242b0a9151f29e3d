/*
 * Deals portraits from a bag into a row and sends the oldest away as new ones join. Clear refills
 * the bag from the audience, so it has to run before the row is filled. ShowInitViewersAvatar then
 * adds the first portraits without animation, and KeepJoining tries to add one more after each
 * random wait until the joined total reaches its maximum.
 */
#include "stream/overlay/ViewerAvatarRow.h"

#include "core/foundation/Extensions.h"
#include "core/pool/ObjectPoolManager.h"
#include "engine/content/Fields.h"
#include "stream/overlay/ViewerAvatarInStream.h"

namespace CoreUI {

void ViewerAvatarRow::Clear()
{
    for (const Ref<Node>& cell : GetNode().Children())
        cell->Destroy();
    _listAvatars.clear();
    _currentNumberAvatars = 0;
    _bag = _audience->avatars;
}

void ViewerAvatarRow::ShowInitViewersAvatar()
{
    for (int i = 0; i < _numberAvatarOnInit; ++i)
        Add(false);
}

void ViewerAvatarRow::Describe(Fields& fields)
{
    fields("avatarInStreamPrefab", _avatarInStreamPrefab)("audience", _audience);
    fields("numberAvatarOnInit", _numberAvatarOnInit)("maxNumberAvatars", _maxNumberAvatars);
    fields("maxNumberAvatarsCanShow", _maxNumberAvatarsCanShow);
    fields("minTimeWaitAvatar", _minTimeWaitAvatar)("maxTimeWaitAvatar", _maxTimeWaitAvatar);
}

Routine ViewerAvatarRow::KeepJoining()
{
    while (_currentNumberAvatars < _maxNumberAvatars) {
        if (!_listAvatars.empty() && Add(true))
            MoveAlong();
        co_await Wait::Seconds(Random::Float(_minTimeWaitAvatar, _maxTimeWaitAvatar) * CHAT_PACE);
    }
}

bool ViewerAvatarRow::Add(bool hasAnim)
{
    // Drawing takes the entry out of the bag, so it cannot be drawn again while it shows. With
    // nothing drawn the count stays as it was.
    const auto sprite = Extensions::RandomAndRemoveElementInList(_bag);
    if (!sprite)
        return false;
    const Ref<Node> cell = ObjectPoolManager::SpawnObject(*_avatarInStreamPrefab, GetNode());
    cell->MakeFirstSibling();
    const auto index = static_cast<int>(_listAvatars.size());
    _listAvatars.emplace_back(cell->Get<ViewerAvatarInStream>())->Show(*sprite, hasAnim, index);
    ++_currentNumberAvatars;
    return true;
}

void ViewerAvatarRow::MoveAlong()
{
    for (const Ref<ViewerAvatarInStream>& avatar : _listAvatars)
        avatar->MoveLeft();
    // The count covers all who joined since Clear and does not fall when one leaves. With 3 at the
    // start and a limit of 3, the next makes it 4 and the oldest goes.
    if (_currentNumberAvatars < _maxNumberAvatarsCanShow)
        return;
    const Ref<ViewerAvatarInStream> oldest = _listAvatars.front();
    _listAvatars.erase(_listAvatars.begin());
    oldest->Hide({this, [this, oldest] {
                      _bag.push_back(oldest->GetAvatarSprite());
                      ObjectPoolManager::ReturnObjectToPool(oldest->GetNode());
                  }});
}

} // namespace CoreUI
