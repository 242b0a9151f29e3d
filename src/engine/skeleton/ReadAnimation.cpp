/*
 * Turns one entry of a skeleton's file into an Animation. Animations named under "use" are spliced
 * in first, then come the events, then the entry's own curves, which replace spliced ones for the
 * same target and property. The length grows with all of these until an explicit "length"
 * overrides it. Text is split into words, words become keys, and keys are kept in rising order of
 * time, as Curve::ValueAt needs for its search.
 */
#include "engine/base/Time.h"
#include "engine/content/Fields.h"
#include "engine/skeleton/Reading.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace SkeletonReading {
namespace {

using Property = Curve::Property;

// In the order of Curve::Property, since ReadCurves turns an index here straight into that enum.
constexpr std::array<std::string_view, 6> PROPERTY_NAMES{"move", "rotate", "scale", "color", "alpha", "show"};

// Several spaces in a row yield no empty words. The words are views into `text`, which must
// outlive them.
std::vector<std::string_view> SplitWords(std::string_view text)
{
    std::vector<std::string_view> words;
    while (!text.empty()) {
        const std::string_view word = text.substr(0, text.find(' '));
        if (!word.empty())
            words.push_back(word);
        // The last word has no space after it, so the step is capped: for "move" it is 4, not 5.
        text.remove_prefix(std::min(text.size(), word.size() + 1));
    }
    return words;
}

float ReadNumber(std::string_view word, const Data& where)
{
    float number = 0;
    const auto [end, error] = std::from_chars(word.begin(), word.end(), number);
    // The whole word must be used up, so "12px" is refused. from_chars also accepts "inf" and
    // "nan", hence the test for finite numbers.
    if (error != std::errc() || end != word.end() || !std::isfinite(number))
        where.Fail(fmt::format("\"{}\" is neither a number nor an ease", word));
    return number;
}

float ReadKeyTime(const Data& entry, float earliest)
{
    const float time = ReadNumber(entry.Key(), entry);
    // Equal times are allowed, which lets two keys make a sudden jump.
    if (time < earliest)
        entry.Fail("times must rise from 0");
    return time;
}

Curve::Value ReadNumbers(Property property, const std::vector<std::string_view>& words, const Data& where)
{
    const std::size_t least = property == Property::Move ? 2 : 1;
    const std::size_t most = property == Property::Scale ? 2 : least;
    if (words.size() < least || words.size() > most)
        where.Fail(fmt::format("expected {} and perhaps an ease", most == 1 ? "one number" : "\"x y\""));
    // With a single word, front and back are the same: a scale of "1.5" becomes {1.5, 1.5}, and "1
    // 2" becomes {1, 2}. For rotate and alpha the copy in the second place does no harm, as
    // Curve::Apply reads only the first.
    return {ReadNumber(words.front(), where), ReadNumber(words.back(), where)};
}

// "12", "0 40 OutBack", "#FFC247" or an attachment's name.
Curve::Key ReadKey(const Curve& curve, float time, const Data& data, const SkeletonData& skeleton)
{
    Curve::Key key{time};
    if (curve.property == Property::Show) {
        key.value[0] = static_cast<float>(ReadShown(skeleton.slots[curve.target], data));
    } else if (curve.property == Property::Color) {
        const auto color = ReadValue<Color>(data);
        key.value = {color.r, color.g, color.b};
    } else {
        auto words = SplitWords(data.Text());
        const auto& eases = ENUM_NAMES<Ease>;
        // Only the last word can be an ease, and it is taken off before the numbers are counted:
        // "0 40 OutBack" leaves "0 40". Without one the key keeps its default ease.
        if (const auto ease = words.empty() ? eases.end() : std::ranges::find(eases, words.back());
            ease != eases.end()) {
            key.ease = static_cast<Ease>(ease - eases.begin());
            words.pop_back();
        }
        key.value = ReadNumbers(curve.property, words, data);
    }
    return key;
}

// The result points into `curves` and holds only until a curve is added there.
Curve* FindCurve(Animation& animation, const Curve& like)
{
    const auto found = std::ranges::find_if(animation.curves, [&](const Curve& curve) {
        return curve.property == like.property && curve.target == like.target;
    });
    return found == animation.curves.end() ? nullptr : &*found;
}

// "earLeft earRight.rotate: {0: 0, 1: 8}". These keys replace any that `use` brought for the same property.
void ReadCurves(const Data& data, const SkeletonData& skeleton, Animation& animation)
{
    const std::string_view heading = data.Key();
    const std::size_t dot = heading.rfind('.');
    // Without a dot, `dot + 1` wraps round to 0 and the whole heading is looked up, so the test
    // for a missing dot can wait until the next line.
    const auto named = std::ranges::find(PROPERTY_NAMES, heading.substr(dot + 1));
    if (dot == std::string_view::npos || named == PROPERTY_NAMES.end())
        data.Fail(fmt::format("\"{}\" should end in .move, .rotate, .scale, .color, .alpha or .show", heading));

    for (const std::string_view target : SplitWords(heading.substr(0, dot))) {
        Curve curve;
        curve.property = static_cast<Property>(named - PROPERTY_NAMES.begin());
        // Relies on the order of the enum: the properties before Color belong to bones, the others
        // to slots.
        curve.target = curve.property < Property::Color ? Require(skeleton.bones, target, "bone", data)
                                                        : Require(skeleton.slots, target, "slot", data);
        // A lone value is a single key at 0, which holds throughout.
        if (data.IsScalar())
            curve.keys.push_back(ReadKey(curve, 0, data, skeleton));
        else
            for (const Data& entry : data.Entries()) {
                const float time = ReadKeyTime(entry, curve.keys.empty() ? 0 : curve.keys.back().time);
                curve.keys.push_back(ReadKey(curve, time, entry, skeleton));
            }
        if (curve.keys.empty())
            data.Fail("a property needs at least one key");

        // Never shortens: the length of a spliced animation stays even where its curve is
        // replaced.
        animation.length = std::max(animation.length, curve.keys.back().time);
        if (Curve* used = FindCurve(animation, curve))
            *used = std::move(curve);
        else
            animation.curves.push_back(std::move(curve));
    }
}

// Copies another animation in. From `start` on, its keys take over from those already there.
void Splice(const Animation& source, float start, float speed, Animation& animation)
{
    for (const Curve& curve : source.curves) {
        Curve* own = FindCurve(animation, curve);
        if (!own)
            own = &animation.curves.emplace_back(Curve{curve.property, curve.target, {}});
        // The source's time scaled and shifted: with a start of 1 and a speed of 2, a first key at
        // 0.5 lands at 1.25. Keys of the same curve beyond that are dropped, while other curves
        // are left alone.
        const float first = start + curve.keys.front().time / speed;
        std::erase_if(own->keys, [&](const Curve::Key& key) { return key.time > first + Time::TOLERANCE; });
        for (Curve::Key key : curve.keys) {
            // A key kept by the tolerance may lie slightly after the new one, so the new time is
            // raised to it and times never fall.
            key.time = std::max(start + key.time / speed, own->keys.empty() ? 0 : own->keys.back().time);
            own->keys.push_back(key);
        }
    }
    // Added unsorted; ReadAnimation sorts once all events are in.
    for (const Animation::Event& event : source.events)
        animation.events.push_back({start + event.time / speed, event.name});
    animation.length = std::max(animation.length, start + source.length / speed);
}

struct Use {
    std::string name;
    float at = 0;
    float speed = 1;
    int times = 1;

    void Describe(Fields& fields) { fields("name", name)("at", at)("speed", speed)("times", times); }
};

void ReadUse(const Data& data, const SkeletonData& skeleton, Animation& animation)
{
    const Use use = data.IsScalar() ? Use{data.Text()} : ReadValue<Use>(data);
    // Splice divides by the speed, so 0 has to be refused here.
    if (use.at < 0 || use.speed <= 0 || use.times < 1)
        data.Fail("\"speed\" and \"times\" must be above 0, and \"at\" not below");
    // Only animations already read can be found, so one cannot use itself or run in a circle.
    const Animation& source = skeleton.animations[Require(skeleton.animations, use.name, "earlier animation", data)];
    // Repeats lie end to end: a source of length 2 used at 1 with speed 2, three times, starts at
    // 1, 2 and 3 and ends at 4.
    for (int i = 0; i < use.times; ++i)
        Splice(source, use.at + static_cast<float>(i) * source.length / use.speed, use.speed, animation);
}

} // namespace

Animation ReadAnimation(const Data& data, const SkeletonData& skeleton)
{
    Animation animation;
    animation.name = data.Key();
    if (const Data* uses = data.Find("use"))
        for (const Data* use : OneOrMany(*uses))
            ReadUse(*use, skeleton, animation);

    for (const Data& event : EntriesOf(data, "events")) {
        animation.events.push_back({ReadKeyTime(event, 0), event.Text()});
        animation.length = std::max(animation.length, animation.events.back().time);
    }
    // Stable, so events at the same time keep the order in which they were added, with spliced
    // ones first.
    std::ranges::stable_sort(animation.events, {}, &Animation::Event::time);

    for (const Data& entry : data.Entries()) {
        if (entry.Key() == "whole")
            animation.whole = entry.Bool();
        else if (entry.Key() != "use" && entry.Key() != "events" && entry.Key() != "length")
            ReadCurves(entry, skeleton, animation);
    }
    if (const Data* length = data.Find("length"))
        animation.length = ReadSeconds(*length);
    // An explicit length may be shorter than what was read. Events after it go, one exactly at the
    // end stays, and keys are left as they are.
    std::erase_if(animation.events, [&](const auto& event) { return event.time > animation.length; });
    return animation;
}

} // namespace SkeletonReading
