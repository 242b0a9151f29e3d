/*
 * Builds a SkeletonData out of a document and the documents it includes, merged into one rig.
 * `From` hands the document to a Reader, which fills the lists in a fixed order, because later
 * stages look up what earlier ones defined: slots name bones, skins name slots, mixes name
 * animations. Names become indices into lists that only grow during reading, so an index once
 * taken stays right. Includes are read in full before the document's own entries, which may
 * therefore refer to them.
 */
#include "engine/skeleton/SkeletonData.h"

#include "engine/content/Fields.h"
#include "engine/render/Sprite.h"
#include "engine/skeleton/Reading.h"

#include <algorithm>

using namespace SkeletonReading;

namespace {

constexpr std::string_view FOLDER = "skeletons";
constexpr std::string_view PARAMETER = "{n}";

template <typename T>
void ReadIfGiven(const Data& map, std::string_view key, T& value)
{
    if (const Data* given = map.Find(key))
        value = ReadValue<T>(*given);
}

Placement ReadPlacement(const Data& map)
{
    Placement placement;
    ReadIfGiven(map, "position", placement.position);
    ReadIfGiven(map, "rotation", placement.rotation);
    ReadIfGiven(map, "scale", placement.scale);
    return placement;
}

std::string Substitute(std::string text, std::string_view value)
{
    // The search goes on behind the inserted value, so a value that itself holds "{n}" is not
    // replaced again and the loop ends.
    for (auto at = text.find(PARAMETER); at != std::string::npos; at = text.find(PARAMETER, at + value.size()))
        text.replace(at, PARAMETER.size(), value);
    return text;
}

// Builds one skeleton from a file and the files it includes.
class Reader {
public:
    // Takes index 0 for the root and for both defaults before any file is read: top-level bones
    // are given parent 0, and slots put their sprites in the first skin.
    explicit Reader(SkeletonData& skeleton) : _skeleton(skeleton)
    {
        skeleton.bones.push_back({"root"});
        skeleton.setup.bones.emplace_back();
        skeleton.skins.emplace_back().name = SkeletonData::DEFAULT;
        skeleton.animations.emplace_back().name = SkeletonData::DEFAULT;
    }

    void ReadFile(const Data& file)
    {
        RefuseOtherKeys(file, {"include", "mix", "mixes", "bones", "slots", "skins", "animations"});
        if (const Data* includes = file.Find("include"))
            for (const Data* path : OneOrMany(*includes))
                Include(*path);
        for (const Data& bone : EntriesOf(file, "bones"))
            ReadBone(bone, 0);
        for (const Data& slot : EntriesOf(file, "slots"))
            ReadSlot(slot);
        for (const Data& skin : EntriesOf(file, "skins"))
            ReadSkins(skin);
        // Only now are all attachment names known.
        for (const Data& slot : EntriesOf(file, "slots"))
            ReadSetupAttachment(slot);
        for (const Data& animation : EntriesOf(file, "animations")) {
            RequireNew(_skeleton.animations, animation.Key(), "animation", animation);
            _skeleton.animations.push_back(ReadAnimation(animation, _skeleton));
        }
        ReadMixes(file);
    }

private:
    void Include(const Data& path)
    {
        if (std::ranges::find(_included, path.Text()) != _included.end())
            path.Fail(fmt::format("\"{}\" is included twice", path.Text()));
        if (!SkeletonData::Exists(path.Text()))
            path.Fail(fmt::format("there is no skeleton \"{}\"", path.Text()));
        // Noted before reading, so that a circle ends: if a includes b and b includes a, a is read
        // once more and its second include of b fails. The list serves all levels, so two files
        // cannot include the same third one either.
        _included.push_back(path.Text());
        ReadFile(Content::ReadDocument(FOLDER, path.Text()));
    }

    // A bare [x, y], or a map in which every key but the placement's is a child bone.
    void ReadBone(const Data& data, int parent)
    {
        RequireNew(_skeleton.bones, data.Key(), "bone", data);
        // The bone goes in before its children, with its setup placement at the same index in the
        // other list.
        const int index = static_cast<int>(_skeleton.bones.size());
        _skeleton.bones.push_back({data.Key(), parent});
        _skeleton.setup.bones.push_back(data.IsList() ? Placement{ReadValue<Vec2>(data)} : ReadPlacement(data));
        if (data.IsList())
            return;
        for (const Data& entry : data.Entries())
            if (entry.Key() != "position" && entry.Key() != "rotation" && entry.Key() != "scale")
                ReadBone(entry, index);
    }

    void ReadSlot(const Data& data)
    {
        RefuseOtherKeys(
            data, {"bone", "sprite", "sprites", "show", "order", "color", "alpha", "position", "rotation", "scale"});
        RequireNew(_skeleton.slots, data.Key(), "slot", data);
        const Data* bone = data.Find("bone");

        SkeletonData::Slot slot;
        slot.name = data.Key();
        // Without a "bone", the slot hangs on the bone that shares its name.
        slot.bone = Require(_skeleton.bones, bone ? bone->Text() : slot.name, "bone", data);
        slot.placement = ReadPlacement(data);
        // Index 0 is the slot's own name, which `ReadSetupAttachment` shows by default.
        slot.attachments = {slot.name};
        ReadIfGiven(data, "order", slot.order);

        SlotLook& look = _skeleton.setup.slots.emplace_back();
        ReadIfGiven(data, "color", look.color);
        // Read after the colour, whose alpha it replaces.
        ReadIfGiven(data, "alpha", look.color.a);

        const int index = static_cast<int>(_skeleton.slots.size());
        // The slot must be in the list by now, as `ReadAttachment` adds names to it there.
        _skeleton.slots.push_back(std::move(slot));
        auto& shared = _skeleton.skins.front().attachments;
        if (const Data* sprite = data.Find("sprite"))
            shared.push_back(ReadAttachment(index, data.Key(), *sprite));
        for (const Data& sprite : EntriesOf(data, "sprites"))
            shared.push_back(ReadAttachment(index, sprite.Key(), sprite));
    }

    void ReadSetupAttachment(const Data& data)
    {
        const int slot = *IndexOfName(_skeleton.slots, data.Key());
        const Data* shown = data.Find("show");
        _skeleton.setup.slots[slot].attachment = shown ? ReadShown(_skeleton.slots[slot], *shown) : 0;
    }

    // A sprite's path, or {sprite, position, rotation, scale}.
    SkeletonData::Attachment ReadAttachment(int slot, const std::string& name, const Data& data,
                                            std::string_view parameter = PARAMETER)
    {
        auto& names = _skeleton.slots[slot].attachments;
        // A new name gets the index at the end, where it is then added. A known one keeps its
        // index, so the same attachment of a slot has one number in all skins.
        const int index = static_cast<int>(std::ranges::find(names, name) - names.begin());
        if (index == std::ssize(names))
            names.push_back(name);

        Affine toBone = _skeleton.slots[slot].placement.ToParent();
        if (data.IsMap()) {
            RefuseOtherKeys(data, {"sprite", "position", "rotation", "scale"});
            // The attachment's placement lies within the slot's: it acts on the sprite first, then
            // the slot's does.
            toBone = toBone * ReadPlacement(data).ToParent();
        }
        // Under a slot, or in a skin without "for", `parameter` is "{n}" itself and the path stays
        // as written.
        const std::string path = Substitute((data.IsMap() ? data.At("sprite") : data).Text(), parameter);
        Asset<Sprite> sprite = Content::Find<Sprite>(path);
        if (!sprite)
            data.Fail(fmt::format("there is no sprite \"{}\"", path));
        return {slot, index, std::move(sprite), toBone};
    }

    // With "for", the one entry makes a skin for each value: "hero{n}" for [1, 2] gives "hero1"
    // and "hero2", with the same number put in their sprite paths.
    void ReadSkins(const Data& data)
    {
        const Data* values = data.Find("for");
        if (!values)
            return ReadSkin(data, PARAMETER);
        for (const Data& value : values->Items())
            ReadSkin(data, value.Text());
    }

    // Its keys are "slot" or "slot.attachment". A skin that is named again is added to.
    void ReadSkin(const Data& data, std::string_view parameter)
    {
        const std::string name = Substitute(data.Key(), parameter);
        if (!IndexOfName(_skeleton.skins, name))
            _skeleton.skins.emplace_back().name = name;
        auto& attachments = _skeleton.skins[*IndexOfName(_skeleton.skins, name)].attachments;

        for (const Data& entry : data.Entries()) {
            const std::string& key = entry.Key();
            if (key == "for")
                continue;
            // "hat.red" is attachment "red" of slot "hat", and plain "hat" is the slot's own
            // attachment. Only the first dot divides.
            const std::size_t dot = key.find('.');
            const int slot = Require(_skeleton.slots, key.substr(0, dot), "slot", entry);
            const std::string attachment = dot == std::string::npos ? key : key.substr(dot + 1);
            attachments.push_back(ReadAttachment(slot, attachment, entry, parameter));
        }
    }

    void ReadMixes(const Data& file)
    {
        // What is read later wins, so a file's own time replaces that of its includes.
        if (const Data* mix = file.Find("mix"))
            _skeleton.defaultMix = ReadSeconds(*mix);
        for (const Data& from : EntriesOf(file, "mixes")) {
            Require(_skeleton.animations, from.Key(), "animation", from);
            for (const Data& to : from.Entries()) {
                Require(_skeleton.animations, to.Key(), "animation", to);
                // Added behind those of the includes. `Tracks` searches from the back, so the pair
                // read last counts.
                _skeleton.mixes.push_back({from.Key(), to.Key(), ReadSeconds(to)});
            }
        }
    }

    SkeletonData& _skeleton;
    std::vector<std::string> _included;
};

} // namespace

bool SkeletonData::Exists(const std::string& path)
{
    return Content::HasDocument(FOLDER, path);
}

Asset<SkeletonData> SkeletonData::Read(const std::string& path)
{
    return From(Content::ReadDocument(FOLDER, path));
}

// Should reading throw, the half-built skeleton goes with its only pointer and no caller sees it.
Asset<SkeletonData> SkeletonData::From(const Data& document)
{
    auto skeleton = std::make_shared<SkeletonData>();
    Reader(*skeleton).ReadFile(document);
    return skeleton;
}
