#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <pugixml.hpp>
#include <string>
#include <string_view>

#include "content/clsCryptAPI.h"
#include "util/AppFolder.h"

namespace quarnell {

// The System file: coded messages, window captions, the practice-exam list and exam times.
class SystemCatalogue {
  public:
    SystemCatalogue() = default;
    SystemCatalogue(const SystemCatalogue&) = delete;
    SystemCatalogue& operator=(const SystemCatalogue&) = delete;

    // Loads "\Database\System.qdt" into the document. Throws the scrambler's ContentError when the
    // file is missing. Returns false, leaving the document empty, when it does not parse; the
    // caller then shows kParseFailedMessage and start-up goes on without messages.
    bool loadSystem(clsCryptAPI& crypt, const AppFolder& folder, std::string_view contentWord);

    // Fills dicMessages from the nine message groups. Throws ContentError, leaving the messages
    // as they were, when a message lacks CODE or DESCRIPTION or a code occurs twice.
    void loadMessages();

    // The message text of a code, "" for a code that is not there.
    std::string message(std::string_view code) const;

    struct PracticeCaption {
        int16_t count = 0;
        std::string name;
    };
    // The practice-exam list: the `TEST` with type "PracticeTest" of the first `CAPTION`, at any
    // depth, that has one; nothing when absent. Throws ContentError when its `Count` is not a
    // whole number from -32768 to 32767.
    std::optional<PracticeCaption> practiceCaption() const;
    std::string reportCaption() const;
    std::string quizCaption() const;
    std::string customizationCaption() const;
    // Text of the first `TestTime` / `TrialTime` element anywhere, "" when absent.
    std::string testTime() const;
    std::string trialTime() const;

    const pugi::xml_document& domSystem() const { return domSystem_; }
    const std::map<std::string, std::string, std::less<>>& dicMessages() const {
        return dicMessages_;
    }

    static constexpr std::string_view kScrambledPath = "\\Database\\System.qdt";
    static constexpr std::string_view kPlainPath = "\\Database\\System.xml";
    static constexpr std::string_view kParseFailedMessage =
        "Critical error in Quarnell system file.\nPlease contact support@quarnell.example.";

  private:
    std::string systemText_;
    pugi::xml_document domSystem_;  // points into systemText_
    std::map<std::string, std::string, std::less<>> dicMessages_;
};

}  // namespace quarnell
