/*
 * Turns SVG path data and transform lists into the baker's own Path and Matrix. The parser eats
 * its text from the front: Parse picks the command, sets the base point that its coordinates count
 * from, and Follow reads the numbers and draws. Reflected looks at the command before the current
 * one, so _previous changes only after Follow is done. Malformed data throws BadValue.
 */
#include "bake/art/Path.h"
#include "bake/art/Text.h"

#include <fmt/core.h>

namespace bake {

namespace {

// Reads SVG path data one command at a time.
// It keeps the last handle, which the smooth commands reflect.
class PathParser {
public:
    explicit PathParser(std::string_view data) : _rest(data) {}

    Path Parse()
    {
        char command = 0;
        while (!(_rest = Trim(_rest)).empty()) {
            if (std::isalpha(static_cast<unsigned char>(_rest.front()))) {
                command = _rest.front();
                _rest.remove_prefix(1);
            } else if (_previous == 'M' || _previous == 'Z') {
                // Numbers without a letter repeat the last command, but after a move they mean
                // lines. Z reads no numbers, so repeating it would never end; 0 makes Follow fail
                // instead.
                command = command == 'M' ? 'L' : command == 'm' ? 'l' : 0;
            }
            const char kind = static_cast<char>(std::toupper(command));
            if (_path.Empty() && kind != 'M')
                Fail("it must start with M");
            // Capital letters count from the origin, small ones from the pen. The base is fixed
            // before drawing, so all points of one curve count from its start.
            _base = command == kind ? Point{} : _path.Pen();
            Follow(kind);
            _previous = kind;
        }
        return _path;
    }

private:
    [[noreturn]] void Fail(std::string_view why) const
    {
        throw BadValue(fmt::format("bad path: {} at \"{}\"", why, _rest.empty() ? "the end" : _rest.substr(0, 24)));
    }

    double Number()
    {
        const std::optional<double> number = TakeNumber(_rest);
        if (!number)
            Fail("a number is missing");
        return *number;
    }

    // Braces make the two reads run from left to right; as plain call arguments, x and y could
    // swap.
    Point Place() { return _base + Point{Number(), Number()}; }

    Point Reflected(std::string_view after) const
    {
        // Mirrors the last handle through the pen: pen (10, 0) and handle (8, 3) give (12, -3).
        // After a command of another family the pen itself serves as the handle.
        return after.find(_previous) == after.npos ? _path.Pen() : _path.Pen() * 2 - _handle;
    }

    void Cubic(Point first)
    {
        _handle = Place();
        _path.CurveTo(first, _handle, Place());
    }

    void Quadratic(Point handle)
    {
        // The quadratic handle is kept, not the cubic ones made from it, because a following T
        // reflects this one.
        _handle = handle;
        const Point end = Place();
        // The same curve as a cubic: each handle lies two thirds of the way from its end to the
        // quadratic handle.
        _path.CurveTo((_path.Pen() + handle * 2) * (1.0 / 3), (end + handle * 2) * (1.0 / 3), end);
    }

    void Arc()
    {
        const Point radius{Number(), Number()};
        const double tilt = Number();
        const bool large = Number() != 0;
        const bool clockwise = Number() != 0;
        _path.ArcTo(radius, tilt, large, clockwise, Place());
    }

    void Follow(char kind)
    {
        switch (kind) {
            case 'M': return _path.MoveTo(Place());
            case 'L': return _path.LineTo(Place());
            case 'H': return _path.LineTo({_base.x + Number(), _path.Pen().y});
            case 'V': return _path.LineTo({_path.Pen().x, _base.y + Number()});
            case 'C': return Cubic(Place());
            case 'S': return Cubic(Reflected("CS"));
            case 'Q': return Quadratic(Place());
            case 'T': return Quadratic(Reflected("QT"));
            case 'A': return Arc();
            case 'Z': return _path.Close();
            default: Fail("unknown command");
        }
    }

    std::string_view _rest;
    Path _path;
    Point _base;
    Point _handle;
    char _previous = 0;
};

Matrix TransformStep(std::string_view name, std::vector<double> v)
{
    const size_t given = v.size();
    // Numbers left out become 0, so translate(5) moves along x only and rotate(30) turns about the
    // origin. `given` still tells scale(2) from scale(2 0).
    v.resize(6);
    if (name == "translate")
        return Matrix::Move({v[0], v[1]});
    if (name == "scale")
        return Matrix::Scale({v[0], given > 1 ? v[1] : v[0]});
    if (name == "rotate")
        return Matrix::Move({v[1], v[2]}) * Matrix::Turn(v[0]) * Matrix::Move({-v[1], -v[2]});
    if (name == "skewX")
        return {.down = {std::tan(Radians(v[0])), 1}};
    if (name == "skewY")
        return {.right = {1, std::tan(Radians(v[0]))}};
    if (name == "matrix")
        return {{v[0], v[1]}, {v[2], v[3]}, {v[4], v[5]}};
    throw BadValue(fmt::format("unknown transform \"{}\"", name));
}

} // namespace

Path ParsePath(std::string_view data)
{
    return PathParser(data).Parse();
}

Matrix ParseTransform(std::string_view text)
{
    Matrix matrix;
    for (const std::string_view step : Split(text, ')')) {
        const size_t open = step.find('(');
        if (open == step.npos)
            throw BadValue(fmt::format("bad transform \"{}\"", text));
        // The step written last acts on a point first: "translate(10 0) scale(2)" takes (1, 0) to
        // (12, 0).
        matrix = matrix * TransformStep(Trim(step.substr(0, open)), Numbers(step.substr(open + 1), 1, 6));
    }
    return matrix;
}

} // namespace bake
