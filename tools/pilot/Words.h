#pragma once

#include <optional>
#include <string_view>

// A command's line, taken apart from left to right. Taking what is not there throws a PilotError.
class Words {
public:
    explicit Words(std::string_view line);

    bool AtEnd() const { return _rest.empty(); }
    void ExpectEnd() const;

    // `what` names the word in the error.
    std::string_view Word(std::string_view what);
    float Number(std::string_view what);
    // All that is left, spaces included.
    std::string_view Rest(std::string_view what);

    // These take the line's last word.
    int LastCount(std::string_view what);
    bool LastSwitch();
    // A duration, if the line ends with one after something else.
    std::optional<float> TrailingSeconds();

private:
    std::string_view _rest;
};

std::optional<int> ParseInt(std::string_view text);
