/*
 * Fetches one URL in either of two ways. A file: URL is read completely in the constructor, which
 * leaves no handles behind, so the first Poll already reports the end. Any other URL becomes a
 * curl transfer that advances only inside Poll, with Receive collecting the body as it arrives.
 * Both ways obey the same size limit and leave their outcome in the result, which is complete once
 * Poll returns true.
 */
#include "sdk/clients/local/Download.h"

#include "engine/platform/PlainFile.h"

#include <curl/curl.h>

#include <filesystem>
#include <optional>

namespace KestovaSDK {

namespace {

constexpr long MAX_REDIRECTS = 3;

// The path that a file: URL names, or nothing for any other URL. The library would open the file inside its
// transfer, where no time limit holds, and a pipe there would hold the game for ever.
std::optional<std::string> LocalPath(const std::string& url, std::string& failure)
{
    const std::unique_ptr<CURLU, decltype(&curl_url_cleanup)> parsed(curl_url(), curl_url_cleanup);
    char* scheme = nullptr;
    // A URL that cannot be parsed also yields nothing here, and so is left to the transfer.
    if (curl_url_set(parsed.get(), CURLUPART_URL, url.c_str(), 0) != CURLUE_OK ||
        curl_url_get(parsed.get(), CURLUPART_SCHEME, &scheme, 0) != CURLUE_OK)
        return std::nullopt;
    const bool isFile = std::string_view(scheme) == "file";
    curl_free(scheme);
    if (!isFile)
        return std::nullopt;

    char* host = nullptr;
    char* path = nullptr;
    // A file: URL that fails still returns a value, an empty path with the failure set. Returning
    // nothing instead would send it on to the transfer.
    std::string result;
    if (curl_url_get(parsed.get(), CURLUPART_HOST, &host, 0) == CURLUE_OK && std::string_view(host) != "localhost")
        failure = "A file: URL cannot name another machine";
    else if (curl_url_get(parsed.get(), CURLUPART_PATH, &path, CURLU_URLDECODE) != CURLUE_OK)
        failure = "The URL names no file";
    else
        result = path;
    // Each pointer is still null if its part was not obtained, and curl_free accepts null.
    curl_free(host);
    curl_free(path);
    return result;
}

} // namespace

// Members are destroyed in reverse order, so the easy handle is freed before the multi handle. The
// destructor of Download has detached it by then.
struct Download::Handles {
    std::unique_ptr<CURLM, decltype(&curl_multi_cleanup)> multi{curl_multi_init(), curl_multi_cleanup};
    std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> easy{curl_easy_init(), curl_easy_cleanup};
};

Download::Download(const std::string& url, Limits limits) : _limits(limits)
{
    std::string failure;
    if (const auto path = LocalPath(url, failure)) {
        if (failure.empty()) {
            // The read gets the same byte limit as a transfer, and a file beyond it gets the same
            // message that Receive gives.
            if (auto body = PlainFile::Read(*path, limits.bytes, failure))
                _result.body = std::move(*body);
            else
                failure =
                    failure == PlainFile::TOO_LARGE ? "The answer is too large" : "The file cannot be read: " + failure;
        }
        _result.failure = failure;
        return;
    }

    _handles = std::make_unique<Handles>();
    CURL* easy = _handles->easy.get();
    curl_easy_setopt(easy, CURLOPT_URL, url.c_str());
    curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "file,http,https");
    // A status of 400 or above then counts as a failure instead of delivering the error page as
    // the body.
    curl_easy_setopt(easy, CURLOPT_FAILONERROR, 1L);
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &Download::Receive);
    // The transfer keeps this address, so the object must stay where it is. Its unique_ptr member
    // rules out copying, and its declared destructor means that no move is generated.
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, this);

    // A server may send the game elsewhere, but never to a local file or from a checked connection to a plain one.
    curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(easy, CURLOPT_MAXREDIRS, MAX_REDIRECTS);
    curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, url.starts_with("http:") ? "http,https" : "https");

    // Without the quick exit, giving up would wait for a name lookup that hangs.
    curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, static_cast<long>(limits.seconds * 1000));
    curl_easy_setopt(easy, CURLOPT_QUICK_EXIT, 1L);
    curl_multi_add_handle(_handles->multi.get(), easy);
}

Download::~Download()
{
    // The transfer may still be under way here, and curl wants it detached before either handle is
    // freed.
    if (_handles)
        curl_multi_remove_handle(_handles->multi.get(), _handles->easy.get());
}

std::string Download::UrlOfFile(const std::string& path)
{
    std::string url = "file://";
    for (const auto& part : std::filesystem::absolute(path).relative_path()) {
        const std::unique_ptr<char, decltype(&curl_free)> escaped(curl_easy_escape(nullptr, part.c_str(), 0),
                                                                  curl_free);
        url.append("/").append(escaped.get());
    }
    return url;
}

bool Download::Poll()
{
    if (!_handles)
        return true;
    int count = 0;
    if (const CURLMcode code = curl_multi_perform(_handles->multi.get(), &count); code != CURLM_OK) {
        _result.failure = curl_multi_strerror(code);
        return true;
    }
    // Curl hands out the closing message once. Stop polling after true, because another call would
    // find no message and return false.
    const CURLMsg* done = curl_multi_info_read(_handles->multi.get(), &count);
    if (!done)
        return false;

    // If Receive stopped the transfer, it has already stored the reason, which says more than
    // curl's general write error.
    if (done->data.result != CURLE_OK && _result.failure.empty())
        _result.failure = curl_easy_strerror(done->data.result);
    curl_off_t retryAfter = 0;
    curl_easy_getinfo(done->easy_handle, CURLINFO_RETRY_AFTER, &retryAfter);
    // The status is read after failures too, so a caller can tell a 404 from a lost connection,
    // where it is 0.
    curl_easy_getinfo(done->easy_handle, CURLINFO_RESPONSE_CODE, &_result.httpStatus);
    _result.retryAfterSeconds = static_cast<long>(retryAfter);
    return true;
}

// Taking fewer bytes than were offered ends the transfer.
std::size_t Download::Receive(char* bytes, std::size_t size, std::size_t count, void* self)
{
    auto& download = *static_cast<Download*>(self);
    // A body of exactly the limit passes: with a limit of 100 and 90 bytes held, 10 more are
    // taken, but 11 end the transfer.
    if (download._result.body.size() + size * count > download._limits.bytes) {
        download._result.failure = "The answer is too large";
        return 0;
    }
    download._result.body.append(bytes, size * count);
    return size * count;
}

} // namespace KestovaSDK
