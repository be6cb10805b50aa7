#include "support/SampleContent.h"

#include <cstdlib>
#include <string>

#include "app/StartupSequence.h"

namespace quarnell::test {

bool buildSampleAppFolder(const TempAppFolder& folder) {
    const std::string command = std::string(QUARNELL_QBANK_PATH) + " build \"" +
                                QUARNELL_SAMPLE_DIR + "\" \"" + folder.root().string() +
                                "\" > /dev/null 2>&1";
    return std::system(command.c_str()) == 0;
}

void loadContent(AppState& app) {
    StartupSequence startup(app);
    startup.loadEarlyContent();
    startup.loadAnswerBank();
    startup.loadQuestionBank();
}

}  // namespace quarnell::test
