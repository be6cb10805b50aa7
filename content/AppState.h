#pragma once

#include <cstdint>
#include <string>

#include "content/AnswerBank.h"
#include "content/ContentSettings.h"
#include "content/ProductDescriptor.h"
#include "content/ReportStore.h"
#include "content/SystemCatalogue.h"
#include "content/clsCryptAPI.h"
#include "content/clsMain.h"
#include "util/AppFolder.h"

namespace quarnell {

// The one instance of everything the program shares while it runs: content loaded at start-up
// and the state of the running exam. Windows and question models receive it by reference.
struct AppState {
    // Everything read and written in one folder, as in a writable application folder.
    explicit AppState(AppFolder appFolder) : AppState(appFolder, appFolder, appFolder) {}
    AppState(AppFolder contentFolder, AppFolder dataFolder, AppFolder stateFolder)
        : folder(std::move(contentFolder)),
          dataFolder(std::move(dataFolder)),
          stateFolder(std::move(stateFolder)),
          settings(ContentSettings::load(folder)),
          reports(this->dataFolder) {}

    AppFolder folder;       // the content: read only
    AppFolder dataFolder;   // the report store
    AppFolder stateFolder;  // the start-up log and the instance lock
    ContentSettings settings;

    std::string strStartupLog;
    clsCryptAPI objCrypt;
    SystemCatalogue system;  // domSystem and dicMessages
    ProductDescriptor product;
    clsMain contentStore;  // question bank, quiz bank and the product title
    AnswerBank answerBank;  // domAnsBank
    ReportStore reports;    // one for the whole run: it remembers the store it validated last

    std::string strAppTitle;
    std::string strHeaderImage;
    std::string strSmallHeaderImage;

    int16_t iPracticeTestCount = 0;
    std::string strTestType;     // title of the running exam's assessment, also its exam type
    std::string strTestCaption;  // display name of the running exam
};

}  // namespace quarnell
