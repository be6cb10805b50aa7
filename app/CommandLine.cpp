/*
 * Turns the process arguments into one CommandLine. parse reads them left to right and stops at
 * the first --help or --version. It records the --content folder and sends any other double-dash
 * word to refused, which builds the usage-error result with the prefixed message. Bare and
 * single-dash words are skipped, so Qt can read them. helpText and versionText give the texts
 * printed for the two early actions.
 */
#include "app/CommandLine.h"

#include "app/BuildInfo.h"

namespace quarnell {

namespace {

constexpr std::string_view kContentOption = "--content";

CommandLine refused(std::string message) {
    CommandLine line;
    line.action = CommandLine::Action::UsageError;
    line.usageError = "quarnell: " + std::move(message) + " (quarnell --help lists the options)";
    return line;
}

bool startsWith(std::string_view text, std::string_view prefix) {
    // substr clamps to the text's length, so a text shorter than the prefix simply compares
    // unequal.
    return text.substr(0, prefix.size()) == prefix;
}

}  // namespace

CommandLine CommandLine::parse(const std::vector<std::string>& args) {
    CommandLine line;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string_view arg = args[i];
        // Help and version take effect at once, whatever follows: "--content x --help" prints the
        // help, but "--bogus --help" is a usage error because --bogus is met first.
        if (arg == "--help" || arg == "-h") {
            line.action = Action::Help;
            return line;
        }
        if (arg == "--version") {
            line.action = Action::Version;
            return line;
        }
        std::string folder;
        if (arg == kContentOption) {
            // The option as the last word has no folder to take.
            if (i + 1 == args.size()) return refused("--content needs a folder");
            // The pre-increment consumes the value, so the loop does not read it again as an
            // argument.
            folder = args[++i];
        } else if (startsWith(arg, std::string(kContentOption) + "=")) {
            // The folder starts after the 10 characters of "--content="; "--content=" alone gives
            // an empty folder, refused below.
            folder = std::string(arg.substr(kContentOption.size() + 1));
        } else if (startsWith(arg, "--")) {
            return refused("unknown option \"" + std::string(arg) + "\"");
        } else {
            continue;  // Qt's own options and their values
        }
        if (folder.empty()) return refused("--content needs a folder");
        // A repeated --content replaces the earlier folder, so the last one counts.
        line.contentFolder = std::filesystem::path(folder);
    }
    return line;
}

std::string CommandLine::helpText() {
    return "usage: quarnell [--content DIR] [Qt options]\n"
           "       quarnell --help | --version\n\n"
           "The Quarnell Exam Simulator for the CCNA certification.\n\n"
           "  --content DIR  read the exams, pictures and help from DIR\n"
           "  -h, --help     print this help and exit\n"
           "  --version      print the version and the build's commit and exit\n\n"
           "Without --content the program reads the application folder beside it, or else the\n"
           "installed share/quarnell folder. Reports and the log are written into the content\n"
           "folder when it is writable, otherwise into $XDG_DATA_HOME/quarnell and\n"
           "$XDG_STATE_HOME/quarnell.\n"
           "Exit status: 0 done, 1 the content could not be loaded, 2 a usage error.\n";
}

std::string CommandLine::versionText() {
    return "quarnell " + std::string(kProgramVersion) + " (commit " + std::string(kBuildCommit) +
           ")\n";
}

}  // namespace quarnell
