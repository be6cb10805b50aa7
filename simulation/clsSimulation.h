#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "questions/clsQuestion.h"
#include "simulation/AnswerStep.h"
#include "simulation/clsCCNAHost.h"
#include "simulation/clsCCNARouter.h"
#include "simulation/clsCiscoTerminal.h"

namespace quarnell {

// A network simulation ("CCNA Network"): six hosts and three routers of a small network and one
// router console with the command track the candidate has to type. Only the track is scored, all
// or nothing: the item is correct when its last command has been typed correctly. The hosts' IP
// configurations and console transcripts are recorded in the response but not scored.
class clsSimulation : public clsQuestion {
  public:
    explicit clsSimulation(const AppState& app, QuestionMode mode = {});

    // What the caller shows, with an error icon, when initializeQuestion turns an item down.
    static constexpr std::string_view kCorruptedItemMessage =
        "File Simulation Question is Corrupted";

    // False (the caller shows kCorruptedItemMessage) when the item is not well-formed or lacks a
    // piece the scenario needs: a host component with its terminal and three IP properties, the
    // `Explanation` with its `image`, or a 16-bit number as the sixth `item` attribute. The object
    // then holds no hosts and an empty track.
    bool initializeQuestion(std::string_view xmlQuestion) override;
    // The question text is task and directions; restores the hosts from the saved response.
    Shown show() override;
    std::string getXML() override;
    // Clears every host and starts the track over, keeping marks, answer state and attempts.
    void Reset() override;
    std::string getImage() const override { return answerImage_; }

    // The host with exactly that name ("Host_1" ... "Host_6"), or nullptr.
    clsCCNAHost* getActiveHost(std::string_view strHostName);
    // Fills the hosts by position from the saved response; false when it is not well-formed,
    // and the hosts then keep their values.
    bool CreateResponse();
    // The steps of the track, in document order, for the correct-answer view.
    std::vector<AnswerStep> getAns() const;
    // The simulator's OK: one more confirmed attempt (the count stops at the 16-bit maximum).
    void countAttempt();

    // The simulator's texts. The first character of the instructions is the item's marker and
    // is taken out of both texts; the instructions also lose their surrounding spaces.
    std::string shownInstructions() const;
    std::string shownTask() const;

    const std::vector<clsCCNAHost>& hosts() const { return hosts_; }
    const std::vector<clsCCNARouter>& routers() const { return routers_; }

    std::string mySituation;  // stays empty: the situation text is not shown
    std::string myTask;
    std::string myDirections;
    std::string myInstructions;
    int16_t myAttempts = 0;
    bool TerminalLock = false;  // review: the console and the IP boxes are read-only
    clsCiscoTerminal myTerminal;

  private:
    bool readScenario(pugi::xml_node item);
    bool readHosts(pugi::xml_node presentation);
    void clearScenario();

    std::string presentationXml_;
    std::string answerImage_;
    std::vector<clsCCNAHost> hosts_;
    std::vector<clsCCNARouter> routers_;
};

}  // namespace quarnell
