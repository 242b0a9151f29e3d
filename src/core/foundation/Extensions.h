#pragma once

#include "engine/base/Names.h"
#include "engine/base/Random.h"
#include "engine/scene/Node.h"

#include <optional>

// Small tools that belong to nothing in particular.
namespace Extensions {

// Ranges.
float ScaleValue(float oldValue, float oldMin, float oldMax, float newMin, float newMax);
float GetDifficultyPercent(float timer, float secondsToMaxDifficulty);
float ValueIncreaseOverTime(float min, float max, float timer, float secondsToMaxDifficulty);

// Text. Parsing takes a whole number with optional blanks around it, and nothing else.
std::optional<int> ConvertStringToInt(std::string_view text);
std::optional<std::vector<int>> ConvertStringToInts(std::string_view text, char separator);
std::string ConvertIntergerToString(int value);
std::string ConvertIntToMoneyStringValue(int money);
std::string ConvertFloatToTimeString(float seconds);
std::string Truncate(std::string_view value, int maxLength);

// The signed angle from one vector to another, and the direction from `startPoint` to `finishPoint`.
float RadAngleBetween(Vec2 vector1, Vec2 vector2);
float EulerAngleBetween(Vec2 vector1, Vec2 vector2);
float GetRadianAngle(Vec2 finishPoint, Vec2 startPoint);
float GetEulerAngle(Vec2 finishPoint, Vec2 startPoint);

// The scene.
std::vector<Ref<Node>> FindObjectsWithTag(const Node& parent, std::string_view tag);
void SetGlobalScale(Node& node, Vec2 globalScale);
void ChangePhysic2DVelocityInteration(int step);
Routine DelayCallBackByTime(Action callback, float time);
Routine DelayCallBackByFrame(Action callback);

// The richest colour format that this device can draw a picture into, from a 64-bit one down to its default.
enum class RenderTextureFormat { ARGB64, ARGB32, ARGBHalf, RGB565, DefaultHDR, ARGBFloat, Default };
RenderTextureFormat GetRenderTextureFormat();

// Chance.
template <typename List>
void Shuffle(List& list)
{
    for (int i = static_cast<int>(list.size()); i > 1; --i)
        std::swap(list[Random::Int(0, i)], list[i - 1]);
}

template <typename Enum>
Enum RandomEnumValue()
{
    std::vector<Enum> values;
    for (std::size_t value = 0; value < ENUM_NAMES<Enum>.size(); ++value)
        if (!ENUM_NAMES<Enum>[value].empty())
            values.push_back(static_cast<Enum>(value));
    return Random::Pick(values);
}

// A draw that takes its result out of the list; nothing from an empty one.
template <typename T>
std::optional<T> RandomAndRemoveElementInList(std::vector<T>& list)
{
    if (list.empty())
        return std::nullopt;
    const auto place = list.begin() + Random::Int(0, static_cast<int>(list.size()));
    T drawn = std::move(*place);
    list.erase(place);
    return drawn;
}

} // namespace Extensions
