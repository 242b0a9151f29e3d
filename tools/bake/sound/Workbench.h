#pragma once

#include "bake/sound/Clip.h"

#include <filesystem>

namespace bake::sound {

// A temporary folder in which the outside sound tools are run and their files exchanged.
// Tools are started directly, never through a shell, and the folder goes with the object.
class Workbench {
public:
    Workbench();
    ~Workbench();
    Workbench(const Workbench&) = delete;
    Workbench& operator=(const Workbench&) = delete;

    std::string Path(const std::string& name) const { return _folder / name; }

    // Returns all that the tool printed. Throws when it cannot be started or reports failure.
    std::string Run(std::vector<std::string> command) const;

    // Clips as bare 32-bit floats, which every tool reads and writes without loss.
    void WriteRaw(const std::string& name, const Clip& clip) const;
    Clip ReadRaw(const std::string& name, int channels) const;

private:
    std::filesystem::path _folder;
};

} // namespace bake::sound
