#pragma once

#include "engine/scene/Component.h"
#include "stream/overlay/AudienceData.h"

class Template;

namespace CoreUI {

class CommentInStream;

// A scrolling column of pooled comments. Each takes its face and words out of the column's bags, and they go back
// with its cell once it has faded. While a bag is empty, nothing is added.
class CommentColumn : public Component {
public:
    static constexpr float LINE_HEIGHT = 120;

    void Clear();
    bool IsEmpty() const { return _listComments.empty(); }

    // A chat that grows upwards. Making room fades the oldest line if `cap` of them show.
    void MakeRoom(int cap);
    void ShowStreamerComment();
    void AddViewerComment();
    bool AddDonation(int donatedMoney);

    // A list that grows downwards, whose lines leave by themselves.
    bool DropDonation(int donatedMoney);

    void Describe(Fields& fields) override;

private:
    Ref<CommentInStream> Spawn();
    void Release(CommentInStream& cell);

    Asset<Template> _commentInStreamPrefab;
    Asset<AudienceData> _audience;

    AudienceData _bags;
    // Oldest first, without those that are fading.
    std::vector<Ref<CommentInStream>> _listComments;
};

} // namespace CoreUI
