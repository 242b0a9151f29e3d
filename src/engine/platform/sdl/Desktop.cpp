#include "engine/platform/sdl/Desktop.h"

#include "engine/base/Log.h"

#include <dlfcn.h>
#include <ifaddrs.h>
#include <malloc.h>
#include <net/if.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <thread>
#include <vector>

namespace {

// False when the program is not installed.
bool Launch(std::vector<std::string> command)
{
    std::vector<char*> arguments;
    arguments.reserve(command.size() + 1);
    for (std::string& word : command)
        arguments.push_back(word.data());
    arguments.push_back(nullptr);

    // The program may outlive the game, so it must not inherit the lock on the data folder.
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addclosefrom_np(&actions, STDERR_FILENO + 1);
    pid_t child = 0;
    const bool started = posix_spawnp(&child, arguments[0], &actions, nullptr, arguments.data(), environ) == 0;
    posix_spawn_file_actions_destroy(&actions);

    if (started)
        std::thread([child] { waitpid(child, nullptr, 0); }).detach();
    return started;
}

bool IsConnected(const ifaddrs& entry)
{
    const bool hasAddress =
        entry.ifa_addr && (entry.ifa_addr->sa_family == AF_INET || entry.ifa_addr->sa_family == AF_INET6);
    return hasAddress && (entry.ifa_flags & IFF_RUNNING) && !(entry.ifa_flags & IFF_LOOPBACK);
}

void IgnoreAlsaError(const char*, int, const char*, int, const char*, ...) {}

} // namespace

bool Desktop::HasNetwork()
{
    ifaddrs* interfaces = nullptr;
    // Not being allowed to look is no reason to lock the player out.
    if (getifaddrs(&interfaces) != 0)
        return true;
    bool connected = false;
    for (const ifaddrs* entry = interfaces; entry && !connected; entry = entry->ifa_next)
        connected = IsConnected(*entry);
    freeifaddrs(interfaces);
    return connected;
}

bool Desktop::OpenUrl(const std::string& url)
{
    if ((url.starts_with("https://") || url.starts_with("http://")) && Launch({"xdg-open", url}))
        return true;
    Log::Warning("Nothing on this desktop opens {}", url);
    return false;
}

bool Desktop::OpenNetworkSettings()
{
    if (Launch({"gnome-control-center", "wifi"}) || Launch({"systemsettings", "kcm_networkmanagement"}) ||
        Launch({"nm-connection-editor"}))
        return true;
    Log::Warning("This desktop has no network settings that the game knows how to open");
    return false;
}

void Desktop::HushSoundDriver()
{
    // Looked up, not linked: it is there only if SDL has brought it in.
    using SetHandler = int (*)(decltype(&IgnoreAlsaError));
    if (const auto setHandler = reinterpret_cast<SetHandler>(dlsym(RTLD_DEFAULT, "snd_lib_error_set_handler")))
        setHandler(IgnoreAlsaError);
}

void Desktop::ReturnLargeBlocks()
{
#ifdef __GLIBC__
    constexpr int LARGE_BLOCK_BYTES = 1 << 20;
    mallopt(M_MMAP_THRESHOLD, LARGE_BLOCK_BYTES);
#endif
}
