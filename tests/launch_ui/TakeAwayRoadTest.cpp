/*
 * Takes practice exam 2 through to its report and checks the three ways the report leaves the
 * program: a PDF file, a printed page and a CSV of the history. A scripted ReportOutput is
 * installed on the main window before the exam. Its save dialog answers with a path in the test's
 * temporary folder, and its print call records the page instead of printing it. The test then
 * reads the written files back and inspects the recorded page.
 */
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "app/ui/MDImain.h"
#include "launch_ui/ExamRoadFixture.h"
#include "platform/ReportOutput.h"
#include "support/RecordingScreenshots.h"
#include "util/TextFile.h"

namespace quarnell::test {
namespace {

// The save dialog answers with a file in the test's folder; the print dialog keeps the page.
class ScriptedReportOutput : public ReportOutput {
  public:
    // The printed vector is held by reference, so it must outlive this object; the test keeps it
    // on its own stack while the main window owns the output.
    ScriptedReportOutput(std::filesystem::path folder, std::vector<PrintablePage>& printed)
        : folder_(std::move(folder)), printed_(printed) {}

    // Title and filter are ignored, and the suggested name is joined to the folder. For example,
    // "Practice Exam 2 Report.pdf" becomes that name inside the folder, which is where the test
    // reads it back. An empty optional is never returned.
    std::optional<std::filesystem::path> chooseFile(std::string_view, std::string_view suggested,
                                                    std::string_view) override {
        return folder_ / std::string(suggested);
    }
    // Every page is kept and reported as printed, so the test can count the pages and search their
    // HTML.
    bool print(const PrintablePage& page) override {
        printed_.push_back(page);
        return true;
    }

  private:
    std::filesystem::path folder_;
    std::vector<PrintablePage>& printed_;
};

TEST_F(ExamRoadTest, TheReportGoesAwayAsPdfOrPrintedAndTheHistoryAsCsv) {
    openApplication();
    std::vector<PrintablePage> printed;
    // Set before any export button is pressed; the unique_ptr hands ownership to the main window.
    main().setReportOutput(std::make_unique<ScriptedReportOutput>(folder.root(), printed));
    hands.then(acceptInstructions(true));
    startPracticeFromStartPage(2);
    click("opt(0)");
    finishExam(kSeeReport);
    deleteClosedWindows();
    ASSERT_EQ(inFrontName(), "frmReport");

    click("cmdExportPdf");
    const std::string pdf = readTextFile(folder.path("Practice Exam 2 Report.pdf"));
    EXPECT_EQ(pdf.substr(0, 5), "%PDF-");
    // Only the PDF header bytes and a lower size bound are checked, not the page contents.
    EXPECT_GT(pdf.size(), 2000u);
    // With screenshots wanted, the exported file is kept beside them.
    if (!screenshotFolder().isEmpty()) {
        std::filesystem::copy_file(folder.path("Practice Exam 2 Report.pdf"),
                                   std::filesystem::path(screenshotFolder().toStdString()) /
                                       "report-export.pdf",
                                   std::filesystem::copy_options::overwrite_existing);
    }

    click("cmdPrint");
    ASSERT_EQ(printed.size(), 1u);
    EXPECT_NE(printed[0].html.find("<h1>Practice Exam 2 Report</h1>"), std::string::npos);
    EXPECT_NE(printed[0].html.find("<h3>Question 12</h3>"), std::string::npos);
    // Unanswered, the hot spot and the drag-and-drops show their correct answers, the
    // simulation its network.
    EXPECT_EQ(printed[0].pictures.size(), 4u);

    // The result is saved first, so the history holds the one row the CSV is expected to contain.
    click("cmdSave");
    click("cmdExportCsv");
    // Rows end in CRLF. 1/14 is the one right one-mark answer out of the exam's 14 marks.
    EXPECT_EQ(readTextFile(folder.path("Performance History.csv")),
              "Report No.,Exam type,Total Questions,Attempted,Correct,Marks,Remarks\r\n"
              "1,Practice Exam 2,12,1,1,1/14,Fail\r\n");
}

}  // namespace
}  // namespace quarnell::test
