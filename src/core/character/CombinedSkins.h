#pragma once

#include <string>
#include <vector>

class Skeleton;

namespace GamePlay {

// The skins that one skeleton wears together, in the order they were put on.
class CombinedSkins {
public:
    // A skin that the skeleton does not have is logged and left out.
    void TurnOn(Skeleton& skeleton, const std::vector<std::string>& skins);
    void Clear(Skeleton& skeleton);

    const std::vector<std::string>& Names() const { return _names; }

private:
    void Apply(Skeleton& skeleton) const;

    std::vector<std::string> _names;
};

} // namespace GamePlay
