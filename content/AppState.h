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
    explicit AppState(AppFolder appFolder)
        : folder(std::move(appFolder)), settings(ContentSettings::load(folder)), reports(folder) {}

    AppFolder folder;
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
