/*
 * Checks the policy that decides which link targets may be passed to the desktop, and the
 * GuardedShell that enforces it. The fixture writes a page, a help page, a picture and a log into
 * a temporary application folder and links a folder inside it to /etc.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "platform/GuardedShell.h"
#include "platform/LinkPolicy.h"
#include "support/RecordingShell.h"
#include "support/ScriptedMessageBoxes.h"
#include "support/TempAppFolder.h"

namespace quarnell {
namespace {

class LinkPolicyTest : public ::testing::Test {
  protected:
    LinkPolicyTest() {
        app.writePlain("Database/Tips.html", "tips");
        app.writePlain("Help/html/quiz.htm", "help");
        app.writePlain("Images/QuestionImage/net.gif", "GIF");
        app.writePlain("log.txt", "log");
        // This gives a path that looks inside the application folder but resolves outside it,
        // which the policy must refuse.
        std::filesystem::create_directory_symlink("/etc", app.path("Database/etc"));
    }
    std::string at(std::string_view relative) const { return app.path(relative).string(); }

    test::TempAppFolder app;
    LinkPolicy policy = LinkPolicy::forApplication(app.folder());
};

TEST_F(LinkPolicyTest, OnlyAddressesAndTheProgramsOwnPagesAndPicturesPass) {
    using V = LinkPolicy::Verdict;
    const struct {
        std::string target;
        V verdict;
    } cases[] = {
        {"https://www.cisco.com/c/en/us/training-events.html", V::Address},
        {"HTTP://example.org", V::Address},
        {"mailto:support@quarnell.example", V::Address},
        {"  http://example.org  ", V::Address},
        {"javascript:alert(1)", V::Refused},
        {"file:///bin/sh", V::Refused},
        {"/bin/sh", V::Refused},
        {"ftp://example.org/file", V::Refused},
        {"smb://server/share", V::Refused},
        {at("Database/Tips.html"), V::File},
        {"file://" + at("Help/html/quiz.htm"), V::File},
        {"file://localhost" + at("Images/QuestionImage/net.gif"), V::File},
        {"file://" + at("Images/QuestionImage/net%2Egif"), V::File},
        {"file://elsewhere" + at("Database/Tips.html"), V::Refused},
        {at("log.txt"), V::Refused},  // in the application folder, but no page or picture
        {at("Database/../log.txt"), V::Refused},
        {at("Database/etc/passwd"), V::Refused},  // a link out of the folder
        {at("Database"), V::Refused},
        {"Database/Tips.html", V::Refused},  // relative to wherever the desktop stands
        {"", V::Refused},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(policy.judge(c.target), c.verdict) << c.target;
    }
}

TEST_F(LinkPolicyTest, RefusedLinksNeverReachTheDesktopAndTheCandidateIsTold) {
    test::RecordingShell desktop;
    test::ScriptedMessageBoxes messages;
    const std::string title = "Quarnell Exam Simulator";
    GuardedShell shell(desktop, policy, messages, title);

    // Only the refused target is kept from the desktop. It produces a single message with
    // refusedMessage's text and the shell's title, while the two allowed targets are opened in the
    // order given.
    shell.open("file:///bin/sh");
    shell.open("https://www.cisco.com/");
    shell.open(at("Database/Tips.html"));

    EXPECT_EQ(desktop.opened,
              (std::vector<std::string>{"https://www.cisco.com/", at("Database/Tips.html")}));
    ASSERT_EQ(messages.shown().size(), 1u);
    EXPECT_EQ(messages.shown()[0].text, LinkPolicy::refusedMessage("file:///bin/sh"));
    EXPECT_EQ(messages.shown()[0].title, title);
}

}  // namespace
}  // namespace quarnell
