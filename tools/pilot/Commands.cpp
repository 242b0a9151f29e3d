/*
 * Carries out one line of text on the Pilot and answers with one line of JSON. Answer wraps the
 * line in a Call, Run finds the command by its first word, and the handler reads the remaining
 * words, acts, and may add fields to the answer. Any standard exception on the way turns into an
 * answer with "ok" false and the message, so a failed command does not end the session.
 */
#include "pilot/Commands.h"

#include "engine/platform/Prefs.h"
#include "engine/render/Texture.h"
#include "engine/scene/Scene.h"
#include "pilot/Monkey.h"
#include "pilot/Pilot.h"
#include "pilot/Words.h"
#include "pilot/bot/Bot.h"

#include <nlohmann/json.hpp>

#include <cmath>

namespace {

using Json = nlohmann::ordered_json;

// A command reads all its words before it acts, so a bad line changes nothing. It may add to the answer.
struct Call {
    Pilot& pilot;
    // Used up from the front as they are read, so handlers must ask for them in the order of the
    // line.
    Words words;
    // Holds "ok" as true from the start; a failure replaces the whole object.
    Json answer;
};

// Keeps three decimals, so 0.12345 is reported as 0.123.
double Rounded(double value)
{
    return std::round(value * 1000) / 1000;
}

Vec2 LastPoint(Words& words)
{
    // Braces fix the order of evaluation from left to right, so X is read before Y; plain function
    // arguments would not promise that.
    const Vec2 point{words.Number("X Y"), words.Number("X Y")};
    words.ExpectEnd();
    return point;
}

void Set(Call& call)
{
    const std::string_view key = call.words.Word("KEY VALUE");
    const std::string_view value = call.words.Rest("KEY VALUE");
    // The type follows from the text: a value that parses as a whole number is stored as an
    // integer, and anything else as text.
    if (const auto number = ParseInt(value))
        Prefs::SetInt(key, *number);
    else
        Prefs::SetText(key, value);
}

void Until(Call& call)
{
    // The optional time is taken off the end first, because the name is whatever remains and may
    // hold spaces: "until Shop door 5" waits for "Shop door" for 5 seconds.
    const float seconds = call.words.TrailingSeconds().value_or(Pilot::DEFAULT_PATIENCE);
    call.pilot.Until(call.words.Rest("NAME [SECONDS]"), seconds);
}

void State(Call& call)
{
    call.words.ExpectEnd();
    Json targets = Json::array();
    for (const auto& [name, position, node] : call.pilot.Targets())
        targets.push_back({{"name", name}, {"x", Rounded(position.x)}, {"y", Rounded(position.y)}});
    Json prefs = Json::object();
    // Each preference keeps its own type, so integers appear as JSON numbers and texts as strings.
    for (const auto& [key, value] : Prefs::All())
        prefs[key] = std::visit([](const auto& held) { return Json(held); }, value);

    // Merged into the answer, next to the "ok" that is already there.
    call.answer.update({
        {"frame", Time::Frame()},
        {"timeScale", Rounded(Time::Scale())},
        {"active", call.pilot.ActiveTypes()},
        {"targets", targets},
        {"texts", call.pilot.Texts()},
        {"sounds", call.pilot.Sounds()},
        {"prefs", prefs},
        {"errors", call.pilot.Errors()},
        {"nodes", Scene::NodeCount()},
        {"tweens", Tween::RunningCount()},
        {"textureBytes", Texture::TotalBytes()},
    });
}

// Sums up a list of times by its median, its 99th percentile and its largest value.
Json Spread(const std::vector<double>& samples)
{
    const auto at = [&](double share) { return Rounded(Percentile(samples, share)); };
    return {{"p50", at(0.5)}, {"p99", at(0.99)}, {"max", at(1)}};
}

void Stats(Call& call)
{
    call.words.ExpectEnd();
    const FrameStats stats = call.pilot.TakeStats();
    call.answer.update(
        {{"logicMs", Spread(stats.logicMs)}, {"frameMs", Spread(stats.frameMs)}, {"drawCallsMax", stats.drawCallsMax}});
}

void Home(Call& call)
{
    call.words.ExpectEnd();
    Bot(call.pilot).GoHome();
}

// Throws on an unknown word, which its callers rely on: the mode is settled before a play begins.
PlayMode ParseMode(std::string_view word)
{
    constexpr std::pair<std::string_view, PlayMode> MODES[] = {
        {"main", PlayMode::Main}, {"dining", PlayMode::Dining}, {"minimart", PlayMode::Minimart}};
    for (const auto& [name, mode] : MODES)
        if (name == word)
            return mode;
    throw PilotError("unknown mode " + std::string(word));
}

// Takes three forms: "play main" plays that mode through, "play on NAME" goes on with the current
// play, and "play main NAME" starts one and then goes on as far as NAME.
void Play(Call& call)
{
    Bot bot(call.pilot);
    const std::string_view word = call.words.Word("main, dining, minimart or on");
    if (word == "on")
        return bot.PlayOn(call.words.Rest("NAME"));
    if (call.words.AtEnd())
        return bot.Play(ParseMode(word));
    // AtEnd has already shown that words remain, so the play is not started only to find the name
    // absent.
    bot.StartPlay(ParseMode(word));
    bot.PlayOn(call.words.Rest("NAME"));
}

// The method is a template argument, so each use is an ordinary function that fits Command::run
// without capturing anything.
template <void (Pilot::*operation)()>
void WithoutWords(Call& call)
{
    call.words.ExpectEnd();
    (call.pilot.*operation)();
}

struct Command {
    std::string_view name;
    void (*run)(Call&);
};

// Lambdas here must not capture, or they could not turn into the plain function pointers of the
// table. A new command needs only a row.
constexpr Command COMMANDS[] = {
    {"set", Set},
    {"step", [](Call& call) { call.pilot.Step(call.words.LastCount("a number of frames")); }},
    {"down", [](Call& call) { call.pilot.Down(LastPoint(call.words)); }},
    {"move", [](Call& call) { call.pilot.Move(LastPoint(call.words)); }},
    {"up", WithoutWords<&Pilot::Up>},
    {"tap", [](Call& call) { call.pilot.Tap(call.words.Rest("NAME")); }},
    {"until", Until},
    {"state", State},
    {"shot", [](Call& call) { call.pilot.Shot(std::string(call.words.Rest("FILE"))); }},
    {"network", [](Call& call) { call.pilot.SetNetwork(call.words.LastSwitch()); }},
    {"pause", WithoutWords<&Pilot::Pause>},
    {"resume", WithoutWords<&Pilot::Resume>},
    {"home", Home},
    {"play", Play},
    {"monkey", [](Call& call) { Monkey(call.pilot).Run(static_cast<float>(call.words.LastCount("SECONDS"))); }},
    {"draw", [](Call& call) { call.pilot.SetDrawing(call.words.LastSwitch()); }},
    {"stats", Stats},
};

void Run(Call& call)
{
    const std::string_view name = call.words.Word("a command");
    // Names must match in full and in case; the first match runs and ends the search.
    for (const Command& command : COMMANDS)
        if (command.name == name)
            return command.run(call);
    throw PilotError("unknown command " + std::string(name));
}

} // namespace

std::string Answer(Pilot& pilot, std::string_view line)
{
    // The JSON type keeps the order of insertion, so "ok" comes first in the answer.
    Call call{pilot, Words(line), {{"ok", true}}};
    try {
        Run(call);
    } catch (const std::exception& error) {
        // Assigned, not merged, so fields that the handler had already added are dropped.
        call.answer = {{"ok", false}, {"error", error.what()}};
    }
    // What is echoed from the line need not be UTF-8.
    return call.answer.dump(-1, ' ', false, Json::error_handler_t::replace);
}
