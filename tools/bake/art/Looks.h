#pragma once

#include "bake/art/Shapes.h"
#include "bake/art/Style.h"

namespace bake {

// The versions that are derived from a drawing instead of drawn: locked, coated, bordered, bitten.
// Some change the colours before anything is painted, the others rework the result.
class Looks {
public:
    explicit Looks(Attributes& attributes);

    void Prepare(Style& style) const;
    void Finish(Drawing& drawing, const Style& style) const;

private:
    bool _locked = false;
    std::optional<std::string> _silhouette;
    double _sugar = 0;
    double _sticker = 0;
    double _blur = 0;
    double _opacity = 1;
    std::optional<Bitten> _bitten;
};

// White wherever food is left, and a white line along the food's side of the bites.
Drawing BiteMask(const Bitten& bitten, const Bounds& frame);
Drawing BiteEdge(const Bitten& bitten, double width);

} // namespace bake
