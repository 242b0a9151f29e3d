#pragma once

#include "bake/art/Palette.h"
#include "bake/art/Parameters.h"
#include "bake/art/Xml.h"

#include <deque>

namespace bake {

struct ArtFile;

// One sprite waiting to be drawn: its element, and the parameters of its row if it is a variant.
struct SpriteSource {
    enum class Kind { Drawn, BiteMask, BiteEdge };

    std::string name;
    const ArtFile* file = nullptr;
    const Element* element = nullptr;
    Parameters parameters;
    Kind kind = Kind::Drawn;
    size_t bites = 0;
};

// One SVG file. Its id is its path below the art folder, without the extension.
struct ArtFile {
    std::string id;
    Element root;
    double density = 1;
    std::string ink;
    Parameters constants;
    std::map<std::string, const Element*> parts;
    std::deque<SpriteSource> sprites;

    std::string Folder() const { return id.substr(0, id.rfind('/') + 1); }
};

// Every art file, parsed, with its parts and sprites indexed by name.
// Once filled it is only read, so sprites can be composed from it in parallel.
class Library {
public:
    struct Part {
        const ArtFile* file;
        const Element* element;
    };

    Palette palette;

    // Throws an error naming file and line.
    void Add(std::string id, Element root);

    const std::deque<ArtFile>& Files() const { return _files; }
    const SpriteSource& FindSprite(const std::string& name) const;

    // Looks in the same file, then its folder, then parts/, then everywhere.
    Part FindPart(const std::string& name, const ArtFile& from) const;

private:
    void Declare(ArtFile& file, const Element& element);
    void DeclareSprites(ArtFile& file, const Element& element, const Parameters& parameters);
    void Register(ArtFile& file, SpriteSource sprite);

    std::deque<ArtFile> _files;
    std::map<std::string, const SpriteSource*> _sprites;
};

// The parameters of each copy of an element that its "each" and "if" ask for.
std::vector<Parameters> Copies(const Element& element, const Parameters& parameters);

// Sets each of the element's attributes as a parameter, in order, so that one can build on another.
void Assign(const Element& element, Parameters& parameters);

} // namespace bake
