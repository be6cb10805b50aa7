#include "content/ReportStore.h"

#include <algorithm>
#include <cstdint>
#include <optional>
#include <string>
#include <system_error>

#include "content/StretchCodec.h"
#include "util/FileLock.h"
#include "util/OpenedFile.h"
#include "util/TextFile.h"

namespace quarnell {

namespace fs = std::filesystem;

namespace {

// A value the candidate typed may be nothing but spaces; the layout between elements is not kept.
constexpr unsigned kParseOptions = pugi::parse_default | pugi::parse_ws_pcdata_single;

// What a failed save could not write, in the candidate's words.
constexpr std::string_view kWhat = "the saved reports";

constexpr std::string_view kClosingTag = "</FinalTestResponse>";
// The stretch codec turns every group of three bytes into four characters, each group alone.
constexpr std::uintmax_t kGroupBytes = 3;
constexpr std::uintmax_t kGroupCharacters = 4;
// Enough groups at the end of a file to hold the closing tag (20 bytes) and the up to two bytes
// that share its first group.
constexpr std::uintmax_t kTailGroups = 8;

bool isElement(pugi::xml_node node) { return node.type() == pugi::node_element; }

// pugixml accepts several top-level elements; a second one would be dropped without a word, so a
// store or a result must be exactly one element.
bool holdsOneElement(const pugi::xml_document& document) {
    const auto children = document.children();
    return std::count_if(children.begin(), children.end(), isElement) == 1;
}

bool parseSingleElement(std::string_view text, pugi::xml_document& document) {
    return document.load_buffer(text.data(), text.size(), kParseOptions, pugi::encoding_utf8) &&
           holdsOneElement(document);
}

bool isStoreRoot(const pugi::xml_document& document) {
    return std::string_view(document.document_element().name()) == "FinalTestResponse";
}

bool parseStore(std::string_view xml, pugi::xml_document& store) {
    return parseSingleElement(xml, store) && isStoreRoot(store);
}

// The same judgement as parseStore, at less cost: the text is parsed where it lies (and so
// overwritten) and no value is decoded, since only whether it parses matters.
bool isSoundStore(std::string& xml) {
    pugi::xml_document store;
    return store.load_buffer_inplace(xml.data(), xml.size(), pugi::parse_minimal,
                                     pugi::encoding_utf8) &&
           holdsOneElement(store) && isStoreRoot(store);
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
std::string rawXml(pugi::xml_node node) {
    std::string text;
    StringWriter writer(text);
    node.print(writer, "", pugi::format_raw | pugi::format_no_declaration, pugi::encoding_utf8);
    return text;
}

// Where a save puts the result: the stretched characters kept from the file as they are, and the
// XML text whose stretched form follows them.
struct Rewrite {
    std::uintmax_t keptCharacters = 0;
    std::string xml;
};

// Puts the result before the closing tag of a store text given from group firstGroup on. The
// whole groups before the tag stay as they are in the file; the bytes that share the tag's first
// group are stretched again with the result. None when the text does not end in the tag.
std::optional<Rewrite> appended(std::string_view text, std::uintmax_t firstGroup,
                                pugi::xml_node result) {
    if (!text.ends_with(kClosingTag)) return std::nullopt;
    const size_t tagStart = text.size() - kClosingTag.size();
    const size_t keptBytes = tagStart - tagStart % kGroupBytes;
    std::string xml(text.substr(keptBytes, tagStart - keptBytes));
    xml += rawXml(result);
    xml += kClosingTag;
    return Rewrite{(firstGroup + keptBytes / kGroupBytes) * kGroupCharacters, std::move(xml)};
}

// For a file this object wrote: only its last groups are read.
std::optional<Rewrite> appendedAtTail(const OpenedFile& file, std::uintmax_t fileLength,
                                      pugi::xml_node result) {
    const std::uintmax_t wholeGroups = fileLength / kGroupCharacters;
    const std::uintmax_t firstGroup = wholeGroups > kTailGroups ? wholeGroups - kTailGroups : 0;
    const std::string tail = shrinkText(file.readFrom(firstGroup * kGroupCharacters));
    return appended(tail, firstGroup, result);
}

// The whole store in our own layout with the result appended, as every save wrote it before saves
// appended. Used for a new store and for one another writer laid out otherwise (a line end after
// the root, an empty root written as <FinalTestResponse/>); later saves append to it.
std::optional<Rewrite> rebuilt(std::string_view xml, pugi::xml_node result) {
    pugi::xml_document store;
    if (!parseStore(xml, store)) return std::nullopt;
    store.document_element().append_copy(result);
    return Rewrite{0, rawXml(store)};
}

// For a file of unknown origin: the whole store is read and must parse. The parser stops at a NUL
// byte, so text after one was never part of the store and appending there would hide the result.
std::optional<Rewrite> checkedRewrite(const OpenedFile& file, pugi::xml_node result) {
    std::string xml = shrinkText(file.readFrom(0));
    if (xml.find('\0') != std::string::npos) return rebuilt(xml, result);
    // The end is found first: the check parses the text where it lies and so overwrites it.
    std::optional<Rewrite> rewrite = appended(xml, 0, result);
    if (!rewrite) return rebuilt(xml, result);
    return isSoundStore(xml) ? rewrite : std::nullopt;
}

// None when the store is damaged. The plan is made from the opened version of the file, the one
// whose characters the save then keeps.
std::optional<Rewrite> plannedRewrite(const fs::path& path, const OpenedFile& file,
                                      const std::optional<FileIdentity>& writtenStore,
                                      pugi::xml_node result) {
    if (!file.isOpen()) {
        if (fileExists(path)) return std::nullopt;  // there, but it cannot be read
        return rebuilt(ReportStore::kEmptyStore, result);
    }
    const std::optional<FileIdentity> identity = file.identity();
    if (identity && identity == writtenStore) {
        if (auto rewrite = appendedAtTail(file, identity->size, result)) return rewrite;
    }
    return checkedRewrite(file, result);
}

}  // namespace

std::string damagedStoreNotice(const fs::path& keptAs) {
    return "The file of saved reports could not be read. It has been kept unchanged as\n" +
           keptAs.string() + "\nand a new file of saved reports has been started.";
}

std::string_view SaveResult::message() const {
    switch (outcome) {
        case SaveOutcome::Saved:
            return {};
        case SaveOutcome::NotSaved:
            return ReportStore::kNotSavedMessage;
        case SaveOutcome::WriteFailed:
            return writeFailure;
    }
    return {};
}

ReportStore::ReportStore(AppFolder folder) : folder_(std::move(folder)) {}

pugi::xml_document ReportStore::loadReportStore() const { return load().document; }

LoadedReportStore ReportStore::load() const { return read(preparedStorePath()); }

SaveResult ReportStore::saveTestResult(std::string_view resultText) const {
    const fs::path path = preparedStorePath();
    pugi::xml_document result;
    if (!parseSingleElement(resultText, result)) return {SaveOutcome::NotSaved, false};
    // Another program saving into the same folder waits here, so no save is lost to another's
    // rename and no store is spliced from two versions.
    const FileLock lock(folder_.resolve(kLockPath));
    if (!lock.held()) {
        return {SaveOutcome::WriteFailed, fileExists(path), std::nullopt,
                cannotWriteMessage(kWhat, folder_.resolve(kLockPath), lock.failure())};
    }
    removeStaleTemporaries(path);
    const OpenedFile current(path);
    std::optional<Rewrite> rewrite =
        plannedRewrite(path, current, writtenStore_, result.document_element());
    SaveResult saved{SaveOutcome::Saved, true, std::nullopt, {}};
    if (!rewrite) {
        // A damaged store is kept as it is, beside the new one that takes the result.
        saved.damagedStoreKeptAs = moveFileAside(path, "damaged");
        if (!saved.damagedStoreKeptAs) return {SaveOutcome::NotSaved, false};
        rewrite = rebuilt(kEmptyStore, result.document_element());
    }
    std::error_code failure;
    writtenStore_ = replaceFileDurablyKeepingPrefix(path, current, rewrite->keptCharacters,
                                                    stretchText(rewrite->xml), failure);
    if (!writtenStore_) {
        // The store before the save is still in place, and so are the menus that go with it.
        return {SaveOutcome::WriteFailed, fileExists(path), saved.damagedStoreKeptAs,
                cannotWriteMessage(kWhat, path, failure)};
    }
    return saved;
}

bool ReportStore::storeExists() const { return fileExists(folder_.resolve(kPath)); }

std::optional<fs::path> ReportStore::setAside(std::string_view why) const {
    const FileLock lock(folder_.resolve(kLockPath));
    if (!lock.held()) return std::nullopt;
    return moveFileAside(folder_.resolve(kPath), why);
}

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
    if (parseStore(shrinkText(readTextFile(path)), store.document)) {
        store.state = StoreState::Intact;
    } else {
        store.document.reset();
        store.state = StoreState::Damaged;
    }
    return store;
}

}  // namespace quarnell
