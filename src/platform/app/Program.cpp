/*
 * Turns the command line into a run of the app and an exit status. The options are declared on a
 * parser with callbacks that write into one AppOptions, and parsing fills it. Those options then
 * go to an Application that runs until it ends, or, with --call, to a short headless run that
 * steps once, calls the method and saves the level edits. Whatever is thrown on the way is caught
 * in one place and becomes a log line and a status.
 */
#include "platform/app/Program.h"

#include "platform/app/Application.h"
#include "platform/app/Operation.h"
#include "platform/assets/levels/LevelEdits.h"
#include "platform/base/Log.h"
#include "platform/base/Screen.h"
#include "platform/base/Text.h"

#include <CLI/CLI.hpp>

namespace Vesk {
namespace {

// The status for a command line that cannot be carried out as written; failures while running give
// EXIT_FAILURE instead.
constexpr int kWrongUsage = 2;
constexpr double kLongestFixedStep = 3600;

// Declares an option whose text `read` takes in, or refuses.
void AddChecked(CLI::App& parser, const std::string& name, const std::string& valueName,
                const std::string& help, const std::string& expected,
                const std::function<bool(const std::string&)>& read) {
    // Captures by copy, since the parser keeps this callback and runs it during parse, after the
    // arguments here are gone.
    const auto take = [=](const std::string& text) {
        if (!read(text)) {
            throw CLI::ValidationError(name,
                                       fmt::format(R"(expected {}, not "{}")", expected, text));
        }
    };
    parser.add_option_function<std::string>(name, take, help)->type_name(valueName);
}

// Accepts "1280x720" but not "1280x0". The sides are written before the check, so a refused size
// leaves its numbers in `options`, which does no harm because the refusal ends the parse.
bool ReadSize(const std::string& text, AppOptions& options) {
    const std::vector<std::string> sides = Text::Split(text, 'x');
    options.width = Text::ParseInt(sides.front()).value_or(0);
    options.height = Text::ParseInt(sides.back()).value_or(0);
    const auto [shorter, longer] = std::minmax(options.width, options.height);
    // The count matters: "1280" alone is both front and back, and would otherwise pass as 1280 by
    // 1280.
    return sides.size() == 2 && shorter > 0 && longer <= Screen::kMaxSize;
}

// The callbacks hold `options` by reference, so it must stay in place until the parse is over.
void DeclareOptions(CLI::App& parser, AppOptions& options) {
    parser.add_option("APP", options.app, "The app package, a folder")->required()->type_name("");
    parser.add_option("--data", options.data, "The persistent folder")->type_name("DIR");
    parser.add_option("--level", options.level, "The level to start in")->type_name("NAME");
    AddChecked(parser, "--size", "WxH", "The window's size in pixels", "a size such as 1280x720",
               [&](const std::string& text) { return ReadSize(text, options); });
    parser.add_flag("--headless", options.headless, "Use no display and no sound device");
    AddChecked(parser, "--frames", "N", "Quit after this many frames", "a positive whole number",
               [&](const std::string& text) {
                   // Text that is not a number leaves this empty, and an empty optional compares
                   // as less than 0, so one test refuses both "abc" and "0".
                   options.frames = Text::ParseInt64(text);
                   return options.frames > 0;
               });
    AddChecked(parser, "--fixed-step", "SECONDS", "Make every frame this long, so that runs repeat",
               "a positive time of at most an hour", [&](const std::string& text) {
                   options.fixedStep = Text::ParseDouble(text);
                   return options.fixedStep > 0 && options.fixedStep <= kLongestFixedStep;
               });
    parser.add_option("--input", options.input, "Replay the input in this file")->type_name("FILE");
    // Only PNG is written, so another name would hold what it does not say.
    AddChecked(parser, "--screenshot", "FILE.png", "Save the last frame",
               "a file name ending in .png", [&](const std::string& text) {
                   options.screenshot = text;
                   return Text::ToLower(options.screenshot.extension().string()) == ".png";
               });
    parser.add_flag("--strict", options.strict, "Exit with status 1 after any warning or error");
    AddChecked(parser, "--call", "OBJECT:METHOD[=VALUE]",
               "Call a component's method headless, and save what it changes in the level",
               "an object and a method, such as Map:Save", [&](const std::string& text) {
                   // Parsed here only to refuse a malformed call early. The text itself is kept,
                   // and RunOperation parses it again.
                   options.call = text;
                   return Operation::Parse(text).has_value();
               });
}

// The level stands alone, as in an editor: the game is not added to it.
int RunOperation(AppOptions options) {
    // Cannot be empty, because the option's check has already parsed the same text.
    const Operation operation = Operation::Parse(options.call).value();
    options.headless = true;
    // Pictures are needed only when one is to be saved.
    options.graphics = !options.screenshot.empty();
    options.populate = {};
    // The frame count is taken out of the options because the loop below does the counting.
    const std::int64_t framesAfter = options.frames.value_or(1);
    options.frames.reset();

    // Copied before the options are moved away, for the error message.
    const std::string call = options.call;
    Application application(std::move(options));
    application.Step();
    // Counted after the first step, so a warning from loading the level is not blamed on the
    // method.
    const int problemsBefore = Log::ProblemCount();
    operation.Run();
    // What a method that carried on past a problem has changed is kept, but the call has failed.
    LevelEdits::Save();
    if (Log::ProblemCount() > problemsBefore) {
        throw Error("{} failed: it gave the warning or error above", call);
    }
    // Starts at 1, so --frames 3 makes two more steps here and the default of 1 makes none, before
    // the quit is forced and Run finishes the program.
    for (std::int64_t frame = 1; frame < framesAfter; ++frame) {
        application.Step();
    }
    application.ForceQuit();
    return application.Run();
}

} // namespace

// The app is built and run inside the try block, so a failure to start is reported like a failure
// to parse. The handlers go from narrow to wide: a call for help is also a ParseError, and a
// WrongValue is also a std::exception, so either would get the wrong status if the wider handler
// came first.
int RunProgram(int argc, const char* const* argv, std::function<void()> populate) {
    AppOptions options{.populate = std::move(populate)};
    CLI::App parser("Runs a Vesk app.", "vesk");
    DeclareOptions(parser, options);
    try {
        parser.parse(argc, argv);
        return options.call.empty() ? Application(std::move(options)).Run()
                                    : RunOperation(std::move(options));
    } catch (const CLI::CallForHelp& help) {
        return parser.exit(help);
    } catch (const CLI::ParseError& error) {
        Log::Error("{}; see --help", error.what());
        return kWrongUsage;
    } catch (const Operation::WrongValue& error) {
        Log::Error("--call: {}", error.what());
        return kWrongUsage;
    } catch (const std::exception& error) {
        Log::Error("{}", error.what());
        return EXIT_FAILURE;
    }
}

} // namespace Vesk
