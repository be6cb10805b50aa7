/*
 * Implements the pack and unpack commands as one run with a direction. The input file is read
 * whole and transformed in memory by either the stretch codec or the word scrambler. The output
 * file is written only after the transformation returns.
 */
#include "tools/qbank/PackCommand.h"

#include "content/ContentSettings.h"
#include "content/StretchCodec.h"
#include "content/clsCryptAPI.h"
#include "tools/qbank/Arguments.h"
#include "tools/qbank/ToolError.h"
#include "tools/qbank/ToolFiles.h"

namespace quarnell::qbank {

namespace {

enum class Direction { Pack, Unpack };

// The direction matters only for the stretch codec. The scrambler is called the same way both
// ways. With no --word, the scrambler uses the default content word of ContentSettings.
std::string transformed(std::string bytes, const Arguments& args, Direction direction) {
    const auto word = args.passWord("--word");
    if (args.has("--stretch")) {
        // --stretch takes no word, so giving both is refused rather than silently dropping the
        // word.
        if (word) throw ToolError("give either --word or --stretch, not both");
        return direction == Direction::Pack ? stretchText(bytes) : shrinkText(bytes);
    }
    // The scrambler is its own inverse.
    clsCryptAPI().EncryptByte(bytes, word.value_or(ContentSettings{}.contentWord));
    return bytes;
}

int run(const std::vector<std::string>& args, Direction direction) {
    const Arguments parsed = Arguments::parse(args, {2, {"--word"}, {"--stretch"}});
    // The input is read and transformed before the output is opened, so a ToolError from the
    // options leaves no output file behind.
    const std::string output = transformed(readInputFile(parsed.positional(0)), parsed, direction);
    writeOutputFile(parsed.positional(1), output);
    return 0;
}

}  // namespace

int runPack(const std::vector<std::string>& args) { return run(args, Direction::Pack); }

int runUnpack(const std::vector<std::string>& args) { return run(args, Direction::Unpack); }

}  // namespace quarnell::qbank
