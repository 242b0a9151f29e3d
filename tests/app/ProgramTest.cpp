/*
 * Runs the programs through a shell and checks exit codes and output lines for refused options,
 * accepted limits, help, version and starts that lack something they need. Refusals go through one
 * helper, which wants nothing on standard output and a single line on standard error. The network
 * test starts no process and asks Options directly.
 */
#include "app/Options.h"
#include "support/RunShell.h"

#include <gmock/gmock.h>

using namespace testing;

namespace {

void ExpectRefusal(const std::string& command, int exitCode, const std::string& reason)
{
    SCOPED_TRACE(command);
    const ShellResult result = RunShell(command);
    EXPECT_EQ(result.exitCode, exitCode);
    EXPECT_THAT(result.out, IsEmpty());
    EXPECT_THAT(result.err, ElementsAre(HasSubstr(reason)));
}

} // namespace

TEST(Program, ABadOptionGetsOneLineAndExitCode2)
{
    // The accepted 450x1050 and 720x960 have shapes of 3:7 and 3:4. 721x960 is just wider than
    // that and 411x960 just narrower, since 960 * 3 / 7 is 411.4. 9000x16000 has a fitting shape
    // and is refused for its size.
    for (const char* size :
         {"big", "540", "540x", "540x960x2", "0x0", "-540x-960", "960x540", "721x960", "411x960", "9000x16000"})
        ExpectRefusal(std::string("feasto --size=") + size, 2, "--size");
    ExpectRefusal("feasto --size", 2, "--size");
    ExpectRefusal("feasto --network sometimes", 2, "auto, online or offline");
    ExpectRefusal("feasto --remote-config ftp://example.org/a.json", 2, "--remote-config");
    ExpectRefusal("feasto --data-dir ''", 2, "--data-dir");
    ExpectRefusal("feasto --seed 1", 2, "--seed");
    ExpectRefusal("feasto-pilot --seed=-1", 2, "--seed");
    ExpectRefusal("feasto-pilot --date 2025-02-29", 2, "--date");
}

TEST(Program, AcceptsTheLimitsOfEachOption)
{
    for (const char* options : {"--size 720x960 --date 2024-02-29", "--size 450x1050 --network offline --seed 0",
                                "--remote-config file:///a.json", "--remote-config https://example.org/a.json"})
        EXPECT_EQ(RunShell(std::string("feasto-pilot ") + options).exitCode, 0) << options;
}

TEST(Program, HelpAndVersionNeedNoDisplay)
{
    const ShellResult help = RunShell("feasto --help"), version = RunShell("feasto --version");
    EXPECT_EQ(help.exitCode + version.exitCode, 0);
    EXPECT_THAT(help.out, Contains(HasSubstr("--data-dir")));
    EXPECT_THAT(version.out, ElementsAre(MatchesRegex("feasto [0-9.]+")));
}

TEST(Program, WhatItCannotRunWithoutGetsOneLineAndExitCode1)
{
    // A start that hangs is ended by timeout with code 124, which fails the check for 1.
    ExpectRefusal("SDL_VIDEODRIVER=x11,offscreen timeout 20 feasto", 1, "no display");
    ExpectRefusal("cp \"$(command -v feasto)\" . && ./feasto", 1, "content is missing");
    ExpectRefusal("touch file && feasto --data-dir file/data", 1, "data folder");
}

TEST(Program, AutomaticNetworkAsksTheSystemOnlyForARemoteServer)
{
    for (const char* url : {"", "file:///a.json", "http://127.0.0.1:8080/a.json"})
        EXPECT_EQ(Options{.remoteConfigUrl = url}.NetworkReachable(), true) << url;
    // A host that merely begins with localhost is remote, so the options alone give no answer.
    EXPECT_EQ(Options{.remoteConfigUrl = "https://localhost.example.org/"}.NetworkReachable(), std::nullopt);
    EXPECT_EQ(Options{.network = NetworkMode::Offline}.NetworkReachable(), false);
}
