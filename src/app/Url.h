#pragma once

#include <optional>
#include <string>

// The parts of an address that tell how and where it is reached.
struct Url {
    std::string scheme, host;

    static std::optional<Url> Parse(const std::string& text);

    bool IsLocal() const { return scheme == "file" || host == "localhost" || host == "127.0.0.1" || host == "[::1]"; }
};
