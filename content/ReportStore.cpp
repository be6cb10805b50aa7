#include "content/ReportStore.h"

#include <algorithm>
#include <string>
#include <system_error>

#include "content/StretchCodec.h"
#include "util/TextFile.h"

namespace quarnell {

namespace fs = std::filesystem;

namespace {

// A value the candidate typed may be nothing but spaces; the layout between elements is not kept.
constexpr unsigned kParseOptions = pugi::parse_default | pugi::parse_ws_pcdata_single;

bool isElement(pugi::xml_node node) { return node.type() == pugi::node_element; }

// pugixml accepts several top-level elements; a second one would be dropped without a word, so a
// store or a result must be exactly one element.
bool parseSingleElement(std::string_view text, pugi::xml_document& document) {
    if (!document.load_buffer(text.data(), text.size(), kParseOptions, pugi::encoding_utf8)) {
        return false;
    }
    const auto children = document.children();
    return std::count_if(children.begin(), children.end(), isElement) == 1;
}

class StringWriter : public pugi::xml_writer {
  public:
    explicit StringWriter(std::string& text) : text_(text) {}
    void write(const void* data, size_t size) override {
        text_.append(static_cast<const char*>(data), size);
    }

  private:
    std::string& text_;
};

// The document's text without declaration or layout, exactly as the file will hold it.
std::string rawXml(const pugi::xml_document& document) {
    std::string text;
    StringWriter writer(text);
    document.save(writer, "", pugi::format_raw | pugi::format_no_declaration, pugi::encoding_utf8);
    return text;
}

}  // namespace

std::string_view SaveResult::message() const {
    switch (outcome) {
        case SaveOutcome::Saved:
            return {};
        case SaveOutcome::NotSaved:
            return ReportStore::kNotSavedMessage;
        case SaveOutcome::WriteFailed:
            return kWriteFailedMessage;
    }
    return {};
}

ReportStore::ReportStore(AppFolder folder) : folder_(std::move(folder)) {}

pugi::xml_document ReportStore::loadReportStore() const { return load().document; }

LoadedReportStore ReportStore::load() const { return read(preparedStorePath()); }

SaveResult ReportStore::saveTestResult(std::string_view resultText) const {
    const fs::path path = preparedStorePath();
    LoadedReportStore store = read(path);
    pugi::xml_document result;
    if (store.state == StoreState::Damaged || !parseSingleElement(resultText, result)) {
        return {SaveOutcome::NotSaved, false};
    }
    store.document.document_element().append_copy(result.document_element());
    if (!replaceFileDurably(stretchText(rawXml(store.document)), path)) {
        // The store before the save is still in place, and so are the menus that go with it.
        return {SaveOutcome::WriteFailed, fileExists(path)};
    }
    return {SaveOutcome::Saved, true};
}

bool ReportStore::storeExists() const { return fileExists(folder_.resolve(kPath)); }

void ReportStore::deleteStore() const { deleteFileQuietly(folder_.resolve(kPath)); }

bool ReportStore::isTestAttempted(std::string_view ttype) const {
    const pugi::xml_document store = loadReportStore();
    const auto results = store.child("FinalTestResponse").children("TestResponse");
    return std::any_of(results.begin(), results.end(), [ttype](pugi::xml_node result) {
        return ttype == result.attribute("Type").value();
    });
}

bool ReportStore::hasSavedResults(const pugi::xml_document& store) {
    const auto children = store.document_element().children();
    return std::any_of(children.begin(), children.end(), isElement);
}

fs::path ReportStore::preparedStorePath() const {
    std::error_code ignored;  // a folder that cannot be made shows up as a failed write
    fs::create_directories(folder_.resolve(kFolderPath), ignored);
    return folder_.resolve(kPath);
}

LoadedReportStore ReportStore::read(const fs::path& path) {
    LoadedReportStore store;
    if (!fileExists(path)) {
        parseSingleElement(kEmptyStore, store.document);
        return store;
    }
    // A file that cannot be read comes back empty and so counts as damaged, never as empty.
    const std::string xml = shrinkText(readTextFile(path));
    if (parseSingleElement(xml, store.document) &&
        std::string_view(store.document.document_element().name()) == "FinalTestResponse") {
        store.state = StoreState::Intact;
    } else {
        store.document.reset();
        store.state = StoreState::Damaged;
    }
    return store;
}

}  // namespace quarnell
