/*
 * Builds application state for a folder and runs the start-up loaders in order. The product is
 * loaded before the question bank because the bank is read with the product's encryption setting.
 */
#include "LoadedContent.h"

namespace quarnell::bench {

std::unique_ptr<AppState> loadContent(const std::filesystem::path& appFolder) {
    auto app = std::make_unique<AppState>(AppFolder(appFolder));
    app->system.loadSystem(app->objCrypt, app->folder, app->settings.contentWord);
    app->system.loadMessages();
    app->product.loadProduct(app->objCrypt, app->folder, app->settings.contentWord);
    app->contentStore.loadQuestionBank(app->objCrypt, app->folder, app->product.encryption);
    app->answerBank.load(app->folder);
    return app;
}

}  // namespace quarnell::bench
