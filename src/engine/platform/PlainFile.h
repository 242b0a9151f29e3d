#pragma once

#include <optional>
#include <string>
#include <string_view>

// An open descriptor of a plain file on disk, closed when this goes.
// A pipe, a device or a folder where a file is expected could stop the only thread for good, so it is refused.
class PlainFile {
public:
    // Opens without ever waiting, with the flags of open(2). On failure the file reads as false and `failure`
    // says why, as "it is not a regular file" for anything but a plain file.
    PlainFile(const std::string& path, int flags, std::string& failure);
    PlainFile(const PlainFile&) = delete;
    PlainFile& operator=(const PlainFile&) = delete;
    ~PlainFile();

    explicit operator bool() const { return _descriptor >= 0; }
    int Descriptor() const { return _descriptor; }

    // Writes all of `bytes`, however the system splits them; nothing when it did, and otherwise what it said.
    std::string WriteAll(std::string_view bytes) const;

    // The whole file if it holds at most `maxBytes`; nothing, with the reason, otherwise.
    static std::optional<std::string> Read(const std::string& path, std::size_t maxBytes, std::string& failure);
    // Whether what stands at the path is something other than a plain file. Nothing there is fine.
    static bool IsOtherThanPlain(const std::string& path);

    static constexpr const char* NOT_PLAIN = "it is not a regular file";
    static constexpr const char* TOO_LARGE = "it is too large";

private:
    int _descriptor = -1;
};
