/*
 * Looks sounds up in an index read from sounds.json and held once per run. Read builds a new Sound
 * from its entry and leaves the samples alone.
 */
#include "engine/audio/Sound.h"

#include "engine/base/PerRun.h"

#include <nlohmann/json.hpp>

#include <fstream>
#include <map>

namespace {

// Every baked sound, by resource path.
struct SoundIndex {
    SoundIndex()
    {
        const std::string fileName = Content::FileName("sounds.json");
        std::ifstream file(fileName);
        // Without the file the index stays empty, and Exists is false for every path.
        if (!file)
            return;
        try {
            const auto index = nlohmann::json::parse(file);
            for (const auto& [path, entry] : index.items())
                sounds[path] = {path, Content::FileName(entry.at("file").get<std::string>()), entry.at("seconds")};
        } catch (const nlohmann::json::exception& failure) {
            // An entry without "file" or "seconds" ends up here as well.
            throw ContentError(fileName + ": " + failure.what());
        }
    }

    std::map<std::string, Sound> sounds;
};

} // namespace

bool Sound::Exists(const std::string& path)
{
    return PerRun<SoundIndex>().sounds.contains(path);
}

Asset<Sound> Sound::Read(const std::string& path)
{
    // An unknown path makes at throw, so check Exists first.
    return std::make_shared<Sound>(PerRun<SoundIndex>().sounds.at(path));
}
