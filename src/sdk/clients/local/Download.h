#pragma once

#include <memory>
#include <string>

namespace KestovaSDK {

// One GET of a file:, http: or https: URL that never blocks. Poll it each frame until it is done;
// destroying it gives up. A file is read at once, and only if it is a plain one.
class Download {
public:
    struct Limits {
        float seconds;
        std::size_t bytes;
    };

    struct Result {
        // Empty when the whole body came, with no error status.
        std::string failure;
        std::string body;
        long httpStatus = 0;
        // 0 when the server did not say.
        long retryAfterSeconds = 0;
    };

    Download(const std::string& url, Limits limits);
    ~Download();

    static std::string UrlOfFile(const std::string& path);

    // Does whatever can be done without waiting, and tells whether the download is over.
    bool Poll();
    const Result& GetResult() const { return _result; }

private:
    struct Handles;

    static std::size_t Receive(char* bytes, std::size_t size, std::size_t count, void* self);

    Limits _limits;
    Result _result;
    std::unique_ptr<Handles> _handles;
};

} // namespace KestovaSDK
