/*
 * Reads the options and a script, plays it with a Driver and turns the outcome into an exit code.
 * It is 0 only if the script ran to its end and nothing was logged as an error.
 */
#include <iostream>

#include "app/command_line.h"
#include "base/files.h"
#include "base/log.h"
#include "driver/driver.h"

namespace {

std::string ReadScript(const std::string& name) {
    if (name == "-") return {std::istreambuf_iterator<char>(std::cin), {}};
    if (const std::optional<std::string> script = ironwake::ReadFile(name)) return *script;
    throw std::runtime_error("There is no script " + name);
}

}  // namespace

int main(int argc, char** argv) {
    using namespace ironwake;

    ApplicationOptions options;
    std::string scriptName;
    CLI::App parser("Plays Ironwake by a script, on a virtual clock.", "ironwake-drive");
    AddGameOptions(parser, options);
    parser.add_option("--seed", options.Seed, "Seed of the random generator [1]")->type_name("N");
    parser.add_flag("!--no-render", options.DrawsFrames, "Draw only the frames that `shot` asks for");
    parser.add_option("SCRIPT", scriptName, "File of script lines, or - for standard input")->required();
    // The script lines were registered before main, so the help can list them here.
    parser.footer(Driver::DescribeLines());
    CLI11_PARSE(parser, argc, argv);

    // Counted here, so that an error during the shutdown fails the run too.
    int errors = 0;
    // Declared after the counter that it refers to, so it is gone before the counter is.
    const Subscription counting = Log::OnMessage().Subscribe([&](LogLevel level, std::string_view) {
        if (level >= LogLevel::Error) ++errors;
    });
    try {
        const std::string script = ReadScript(scriptName);
        // The Driver is a temporary: it is destroyed at the end of this statement, so its shutdown
        // is over before the errors are looked at below.
        Driver(options, std::cout).RunScript(script);
    } catch (const std::exception& exception) {
        std::cerr << "ironwake-drive: " << exception.what() << '\n';
        return 1;
    }
    if (errors > 0) std::cerr << "ironwake-drive: " << errors << " errors were logged\n";
    return errors > 0 ? 1 : 0;
}
