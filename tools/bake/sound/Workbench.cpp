/*
 * Gives each use of an outside tool its own temporary folder, starts the tool there by argument
 * list, and passes clips in and out as raw floats. Run waits for the tool to end, so its output
 * files can be read as soon as it returns.
 */
#include "bake/sound/Workbench.h"

#include "bake/Files.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <system_error>
#include <unistd.h>

namespace bake::sound {

Workbench::Workbench()
{
    // mkdtemp writes the final name over the X's, so it needs a string it may change.
    std::string pattern = std::filesystem::temp_directory_path() / "feasto-sound-XXXXXX";
    if (!mkdtemp(pattern.data()))
        throw std::system_error(errno, std::generic_category(), "cannot make a temporary folder");
    _folder = pattern;
}

Workbench::~Workbench()
{
    // Taking an error code keeps a failed removal from throwing out of the destructor.
    std::error_code ignored;
    std::filesystem::remove_all(_folder, ignored);
}

std::string Workbench::Run(std::vector<std::string> command) const
{
    // The pointers lead into the strings of `command`, which must stay unchanged until the spawn;
    // the list has to end in null.
    std::vector<char*> arguments;
    arguments.reserve(command.size() + 1);
    for (std::string& word : command)
        arguments.push_back(word.data());
    arguments.push_back(nullptr);

    const std::string log = Path("log");
    posix_spawn_file_actions_t streams;
    posix_spawn_file_actions_init(&streams);
    posix_spawn_file_actions_addopen(&streams, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&streams, STDOUT_FILENO, log.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    // Comes after stdout is opened, so that errors land in the same log.
    posix_spawn_file_actions_adddup2(&streams, STDOUT_FILENO, STDERR_FILENO);
    pid_t child = 0;
    const int failure = posix_spawnp(&child, arguments[0], &streams, nullptr, arguments.data(), environ);
    posix_spawn_file_actions_destroy(&streams);
    // posix_spawnp returns its error number and does not set errno for it.
    if (failure)
        throw std::system_error(failure, std::generic_category(), "cannot run " + command[0]);

    int status = 0;
    // A signal may interrupt the wait, which is then taken up again.
    while (waitpid(child, &status, 0) < 0)
        if (errno != EINTR)
            throw std::system_error(errno, std::generic_category(), "lost track of " + command[0]);

    std::string printed = ReadFile(log);
    // Not zero for a failing exit code and for death by a signal alike. Only the first printed
    // line goes into the message.
    if (status != 0)
        throw std::runtime_error(command[0] + " failed: " + printed.substr(0, printed.find('\n')));
    return printed;
}

void Workbench::WriteRaw(const std::string& name, const Clip& clip) const
{
    WriteFile(Path(name), {reinterpret_cast<const char*>(clip.samples.data()), clip.samples.size() * sizeof(float)});
}

Clip Workbench::ReadRaw(const std::string& name, int channels) const
{
    const std::string bytes = ReadFile(Path(name));
    // Rounds down to whole frames: 30 bytes in 2 channels hold 7 floats, of which 6 are kept.
    Clip clip{std::vector<float>(bytes.size() / sizeof(float) / channels * channels), channels};
    if (!clip.samples.empty())
        std::memcpy(clip.samples.data(), bytes.data(), clip.samples.size() * sizeof(float));
    return clip;
}

} // namespace bake::sound
