/*
 * Wraps a command in a shell script with its own home and runtime folders, waits for it, and
 * returns its exit code with its two output streams split into lines.
 */
#include "support/RunShell.h"

#include "app/Installation.h"
#include "engine/platform/TemporaryFolder.h"

#include <fmt/core.h>
#include <sys/wait.h>

#include <cstdlib>
#include <fstream>

namespace {

std::vector<std::string> LinesOf(const std::string& file)
{
    std::vector<std::string> lines;
    std::ifstream stream(file);
    for (std::string line; std::getline(stream, line);)
        lines.push_back(line);
    return lines;
}

} // namespace

ShellResult RunShell(const std::string& command)
{
    // Output goes to a second folder, so the command finds its home empty. Both folders last until
    // the result has been read.
    const TemporaryFolder home, output;
    const std::string script = fmt::format("cd '{0}'; export HOME='{0}' XDG_RUNTIME_DIR='{1}' PATH='{2}':$PATH\n"
                                           "unset DISPLAY WAYLAND_DISPLAY SDL_VIDEODRIVER XDG_DATA_HOME\n"
                                           "({3}) </dev/null >'{1}/out' 2>'{1}/err'",
                                           home.Path(), output.Path(), Installation::ProgramFolder(), command);
    const int status = std::system(script.c_str());
    return {WEXITSTATUS(status), LinesOf(output.Path() + "/out"), LinesOf(output.Path() + "/err")};
}
