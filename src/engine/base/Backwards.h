#pragma once

#include <iterator>

// A range-for from the last element to the first. It stands in for the standard reverse view, which the checker's
// compiler cannot read in this standard library.
template <typename Range>
class Backwards {
public:
    explicit Backwards(Range& range) : _range(range) {}

    auto begin() const { return std::rbegin(_range); }
    auto end() const { return std::rend(_range); }

private:
    Range& _range;
};
