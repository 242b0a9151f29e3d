/*
 * Opens files without blocking and keeps the descriptor only if it turns out to be a regular file.
 * A constructor that fails leaves the descriptor at -1, which is what the bool conversion tests,
 * so callers check that before reading or writing. Read builds on the same constructor, and reads
 * and writes interrupted by a signal are repeated.
 */
#include "engine/platform/PlainFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <utility>

PlainFile::PlainFile(const std::string& path, int flags, std::string& failure)
{
    constexpr mode_t NEW_FILE_MODE = 0644;
    // Without O_NONBLOCK, opening a pipe that has no other end would wait here.
    _descriptor = open(path.c_str(), flags | O_NONBLOCK | O_CLOEXEC | O_NOCTTY, NEW_FILE_MODE);
    if (_descriptor < 0) {
        // A pipe with no reader refuses a writer with a reason that would only puzzle. Looking changes errno.
        const int refusal = errno;
        failure = IsOtherThanPlain(path) ? NOT_PLAIN : std::strerror(refusal);
        return;
    }
    // Asks about the open descriptor, as the path may lead to something else by now.
    struct stat status {};
    if (fstat(_descriptor, &status) != 0 || !S_ISREG(status.st_mode)) {
        failure = NOT_PLAIN;
        // The destructor still runs after this early return, so -1 keeps it from closing the
        // descriptor twice.
        close(std::exchange(_descriptor, -1));
        return;
    }
    // A plain file never waits anyway, and its writes should be whole.
    fcntl(_descriptor, F_SETFL, fcntl(_descriptor, F_GETFL) & ~O_NONBLOCK);
}

PlainFile::~PlainFile()
{
    if (_descriptor >= 0)
        close(_descriptor);
}

std::string PlainFile::WriteAll(std::string_view bytes) const
{
    while (!bytes.empty()) {
        const ssize_t written = write(_descriptor, bytes.data(), bytes.size());
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0)
            return std::strerror(errno);
        // If 4 of 10 bytes were written, the next round writes the other 6.
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return {};
}

std::optional<std::string> PlainFile::Read(const std::string& path, std::size_t maxBytes, std::string& failure)
{
    const PlainFile file(path, O_RDONLY, failure);
    if (!file)
        return std::nullopt;
    std::string bytes;
    char buffer[1 << 16];
    for (;;) {
        const ssize_t count = read(file.Descriptor(), buffer, sizeof buffer);
        if (count < 0 && errno == EINTR)
            continue;
        if (count < 0) {
            failure = std::strerror(errno);
            return std::nullopt;
        }
        if (count == 0)
            return bytes;
        // Counted while reading, so a file that grows meanwhile is stopped too. Exactly maxBytes
        // still passes.
        if (bytes.size() + static_cast<std::size_t>(count) > maxBytes) {
            failure = TOO_LARGE;
            return std::nullopt;
        }
        bytes.append(buffer, static_cast<std::size_t>(count));
    }
}

bool PlainFile::IsOtherThanPlain(const std::string& path)
{
    // Links are followed, so a link to nothing makes stat fail and answers false.
    struct stat status {};
    return stat(path.c_str(), &status) == 0 && !S_ISREG(status.st_mode);
}
