#pragma once

#include "engine/scene/Component.h"
#include "stream/overlay/AudienceData.h"

class Template;

namespace CoreUI {

class ViewerAvatarInStream;

// A short row of portraits that keeps moving along as viewers join.
// Nobody joins an empty row, so it shows only after `ShowInitViewersAvatar`.
class ViewerAvatarRow : public Component {
public:
    void Clear();
    void ShowInitViewersAvatar();
    void ShowViewersAvatar() { Start(KeepJoining()); }

    void Describe(Fields& fields) override;

private:
    Routine KeepJoining();
    bool Add(bool hasAnim);
    void MoveAlong();

    Asset<Template> _avatarInStreamPrefab;
    Asset<AudienceData> _audience;
    int _numberAvatarOnInit = 3;
    int _maxNumberAvatars = 1000;
    int _maxNumberAvatarsCanShow = 3;
    float _minTimeWaitAvatar = 2;
    float _maxTimeWaitAvatar = 4;

    std::vector<Asset<Sprite>> _bag;
    std::vector<Ref<ViewerAvatarInStream>> _listAvatars;
    int _currentNumberAvatars = 0;
};

} // namespace CoreUI
