/*
 * Helpers without state of their own. The parsers answer nothing for bad input instead of a
 * partial result, and the list parser fails as soon as one of its parts does. Money text is built
 * on the thousands grouping, and every angle function comes down to RadAngleBetween, in radians or
 * converted to degrees.
 */
#include "core/foundation/Extensions.h"

#include "engine/physics/Physics.h"
#include "engine/render/RenderFormats.h"

#include <fmt/core.h>

#include <algorithm>
#include <charconv>
#include <cmath>

namespace Extensions {

float ScaleValue(float oldValue, float oldMin, float oldMax, float newMin, float newMax)
{
    // 5 in 0 to 10 becomes 150 in 100 to 200. Values outside the old range are carried on, not
    // clamped, and the old range must not be empty.
    return (oldValue - oldMin) * (newMax - newMin) / (oldMax - oldMin) + newMin;
}

float GetDifficultyPercent(float timer, float secondsToMaxDifficulty)
{
    return std::clamp(timer / secondsToMaxDifficulty, 0.0f, 1.0f);
}

float ValueIncreaseOverTime(float min, float max, float timer, float secondsToMaxDifficulty)
{
    return Lerp(min, max, GetDifficultyPercent(timer, secondsToMaxDifficulty));
}

std::optional<int> ConvertStringToInt(std::string_view text)
{
    // For text of blanks alone the search gives npos, which min turns into the whole length.
    text.remove_prefix(std::min(text.find_first_not_of(' '), text.size()));
    // With nothing left, npos + 1 wraps to 0 and the text stays empty, which from_chars rejects.
    text = text.substr(0, text.find_last_not_of(' ') + 1);
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The end must be reached too, or "12a" would pass as 12. A number too large for int comes
    // back as an error.
    if (error != std::errc() || end != text.data() + text.size())
        return std::nullopt;
    return value;
}

std::optional<std::vector<int>> ConvertStringToInts(std::string_view text, char separator)
{
    std::vector<int> values;
    // `<=` lets an empty last part be parsed, and so refused: "1,2," fails, and so does an empty
    // text.
    for (std::size_t start = 0; start <= text.size();) {
        const std::size_t end = std::min(text.find(separator, start), text.size());
        const std::optional<int> value = ConvertStringToInt(text.substr(start, end - start));
        if (!value)
            return std::nullopt;
        values.push_back(*value);
        start = end + 1;
    }
    return values;
}

std::string ConvertIntergerToString(int value)
{
    if (value < 1000)
        return std::to_string(value);
    // 1234567 recurses with 1234, giving "1,234", and then adds ",567"; the padding keeps 1005
    // from becoming "1,5".
    return fmt::format("{},{:03}", ConvertIntergerToString(value / 1000), value % 1000);
}

std::string ConvertIntToMoneyStringValue(int money)
{
    if (money < 1000)
        return std::to_string(money);
    // Rounds up to whole tens: 1234 gives 124, shown as "1.24K".
    const int tens = money / 10 + (money % 10 != 0 ? 1 : 0);
    std::string decimals = fmt::format(".{:02}", tens % 100);
    // Drops trailing zeros and a bare point: ".20" becomes ".2", and ".00" vanishes, so 1000 reads
    // "1K".
    decimals.erase(decimals.find_last_not_of(".0") + 1);
    return ConvertIntergerToString(tens / 100) + decimals + "K";
}

std::string ConvertFloatToTimeString(float seconds)
{
    // Counts the second in progress as a full one: 59.2 shows "01:00", and 0 shows "00:01".
    const int whole = std::max(static_cast<int>(seconds) + 1, 0);
    return fmt::format("{:02}:{:02}", whole / 60, whole % 60);
}

std::string Truncate(std::string_view value, int maxLength)
{
    // Characters, not bytes: a UTF-8 sequence is never cut in two.
    const auto startsCharacter = [](char byte) { return (byte & 0xC0) != 0x80; };
    // The limit is counted down only at a character's first byte, so the cut falls just before the
    // first character too many.
    const auto end = std::ranges::find_if(value, [&](char byte) { return startsCharacter(byte) && maxLength-- <= 0; });
    return {value.begin(), end};
}

float RadAngleBetween(Vec2 vector1, Vec2 vector2)
{
    // Cross and dot product give the signed angle without normalising: from (1, 0) to (0, 1) is
    // plus a quarter turn.
    return std::atan2(vector1.x * vector2.y - vector1.y * vector2.x, vector1.x * vector2.x + vector1.y * vector2.y);
}

float EulerAngleBetween(Vec2 vector1, Vec2 vector2)
{
    return RadAngleBetween(vector1, vector2) / RADIANS_PER_DEGREE;
}

float GetRadianAngle(Vec2 finishPoint, Vec2 startPoint)
{
    return RadAngleBetween({1, 0}, finishPoint - startPoint);
}

float GetEulerAngle(Vec2 finishPoint, Vec2 startPoint)
{
    return GetRadianAngle(finishPoint, startPoint) / RADIANS_PER_DEGREE;
}

std::vector<Ref<Node>> FindObjectsWithTag(const Node& parent, std::string_view tag)
{
    std::vector<Ref<Node>> found;
    for (const Ref<Node>& child : parent.Children()) {
        // Depth first, each match before its own descendants; `parent` itself is not tested.
        if (child->Tag() == tag)
            found.push_back(child);
        std::ranges::copy(FindObjectsWithTag(*child, tag), std::back_inserter(found));
    }
    return found;
}

void SetGlobalScale(Node& node, Vec2 globalScale)
{
    // At scale 1 the world scale is what the ancestors contribute: under a parent of 2, a wanted 3
    // becomes a local 1.5.
    node.SetScale(1);
    node.SetScale(globalScale / node.WorldScale());
}

void ChangePhysic2DVelocityInteration(int step)
{
    Physics::SetVelocityIterations(step);
}

Routine DelayCallBackByTime(Action callback, float time)
{
    co_await Wait::Seconds(time);
    callback();
}

Routine DelayCallBackByFrame(Action callback)
{
    co_await Wait::FrameEnd();
    callback();
}

RenderTextureFormat GetRenderTextureFormat()
{
    // The first format that the device accepts wins, so the order is the preference.
    constexpr std::pair<RenderFormat, RenderTextureFormat> PREFERRED[] = {
        {RenderFormat::Rgba16, RenderTextureFormat::ARGB64},
        {RenderFormat::Rgba8, RenderTextureFormat::ARGB32},
        {RenderFormat::Rgba16F, RenderTextureFormat::ARGBHalf},
        {RenderFormat::Rgb565, RenderTextureFormat::RGB565},
        {RenderFormat::R11G11B10F, RenderTextureFormat::DefaultHDR},
        {RenderFormat::Rgba32F, RenderTextureFormat::ARGBFloat},
    };
    for (const auto& [format, answer] : PREFERRED)
        if (CanRenderTo(format))
            return answer;
    return RenderTextureFormat::Default;
}

} // namespace Extensions
