#pragma once

#include "core/foundation/Namespaces.h"
#include "engine/base/Math.h"
#include "engine/content/Content.h"

class Fields;
class Sprite;

namespace DataCore {

// The dishes. Their names (`EnumName`) are part of resource paths and stored keys.
enum class GameplayName { Unknown, Tanghulu, Burger, SpicyNoodle, Curry, IceCream, Bingsu, BobaTea };

// The two looks of a dish's icon.
enum class TypeUnlock { Locked, Unlocked };

struct SkeletonAnimData {
    bool isLoop = false;
    std::string name;

    void Describe(Fields& fields);
};

// One choice in a step of a minigame. The game tells options apart by their thumbnail.
struct GameplayOptionData {
    // Never named by a viewer's request.
    bool isAds = false;
    Asset<Sprite> thumbnail;
    Asset<Sprite> miniThumbnail;
    Asset<Sprite> image;
    std::string skin;
    Color baseColor;
    Color lineColor;
    int dayUnlock = 1;
    // Options with a cost are listed last.
    int cost = 0;

    void Describe(Fields& fields);
};

struct GameplayStep {
    std::vector<SkeletonAnimData> anims;
    std::vector<GameplayOptionData> options;

    void Describe(Fields& fields);
};

// The table of one minigame.
struct GameplayDataSO {
    GameplayName gameplayName = GameplayName::Unknown;
    std::vector<GameplayStep> steps;

    void Describe(Fields& fields);
};

// Nothing for a dish without a table.
Asset<GameplayDataSO> LoadGameplayData(GameplayName gameplayName);

// What the player picked: the step's number, from 1, and the option's index in it.
struct OptionChosenData {
    int step = 0;
    int index = 0;
};

} // namespace DataCore
