/*
 * Splits an address into scheme and host with libcurl's URL parser, giving nothing when libcurl
 * rejects the text.
 */
#include "app/Url.h"

#include <curl/curl.h>

#include <memory>

namespace {

std::string PartOf(CURLU* url, CURLUPart part)
{
    char* text = nullptr;
    curl_url_get(url, part, &text, 0);
    // libcurl allocates the part, so it is freed here with curl_free. A missing part leaves null
    // and is answered as an empty string.
    const std::unique_ptr<char, void (*)(void*)> owned(text, curl_free);
    return text ? text : "";
}

} // namespace

std::optional<Url> Url::Parse(const std::string& text)
{
    const std::unique_ptr<CURLU, void (*)(CURLU*)> url(curl_url(), curl_url_cleanup);
    if (curl_url_set(url.get(), CURLUPART_URL, text.c_str(), 0) != CURLUE_OK)
        return std::nullopt;
    return Url{PartOf(url.get(), CURLUPART_SCHEME), PartOf(url.get(), CURLUPART_HOST)};
}
