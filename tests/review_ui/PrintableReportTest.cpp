/*
 * Exports the sample Trial exam and a bundled practice exam as printable pages, then checks the
 * page text, the pictures stored as image resources and the PDF. exportTrial takes the exam,
 * either answering each interactive question through answerOnThePictures or leaving it alone.
 * fillDocument loads a page into a QTextDocument, and each picture is then fetched by a name such
 * as "answer-4-yours", "answer-4-correct" or "answer-7-topology". Two pixel counters tell whether
 * a picture holds any drawing and whether it differs from the bare question picture.
 */
#include <QImage>
#include <QTextDocument>
#include <QUrl>
#include <filesystem>
#include <memory>

#include "platform/ui/QtReportOutput.h"
#include "questions/QuestionPicture.h"
#include "questions/ui/QuestionPictureFile.h"
#include "review_ui/PictureAnswers.h"
#include "review_ui/ReviewFixture.h"
#include "simulation/ui/TopologyPicture.h"
#include "support/Contrast.h"
#include "support/RecordingScreenshots.h"
#include "support/SampleContent.h"
#include "testing/QuestionFactory.h"
#include "testing/QuestionKind.h"
#include "testing/ResultDocument.h"
#include "testing/ui/PrintableReport.h"
#include "util/TextFile.h"
#include "util/XmlText.h"

namespace quarnell::test {
namespace {

// The width the exported pictures are scaled down to, to fit an A4 page.
constexpr int kPageWidth = 620;

// The Trial exam holds one question of each interactive kind (4 to 7).
class PrintableReportTest : public ReviewTest {
  protected:
    PrintablePage exportTrial(bool answered) {
        // Passing "Trial Test" as the type makes takeExam answer from the items instead of the
        // answer bank.
        const std::string result = takeExam("Trial Test", "Trial Test", [&](clsQuestion& question) {
            if (answered) answerOnThePictures(*app, services.platform, question);
        });
        return printableReport(*app, services.platform, result, "Trial Exam Report");
    }

    QImage questionPicture(std::string_view name) {
        return loadQuestionPicture(*app, services.platform, name)->toImage();
    }
};

// A name with no stored image yields a null QImage, which the tests check before looking at
// pixels.
QImage resource(const QTextDocument& document, const std::string& name) {
    return document.resource(QTextDocument::ImageResource, QUrl(QString::fromStdString(name)))
        .value<QImage>();
}

// How many pixels of the picture differ from its top-left one, the background.
int drawnPixels(const QImage& picture) {
    // A picture of a single colour counts 0. A 100 by 50 picture with 60 pixels off the background
    // counts 60, which passes the 1% test below because its limit is 50.
    const QRgb background = picture.pixel(0, 0);
    int drawn = 0;
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) drawn += picture.pixel(x, y) != background;
    }
    return drawn;
}

// How many pixels of the picture's top-left part differ from the other picture.
int differingPixels(const QImage& picture, const QImage& other) {
    // Converting both pictures to RGB32 makes an indexed GIF and a drawn picture compare by colour
    // value.
    const QImage same = picture.convertToFormat(QImage::Format_RGB32);
    const QImage bare = other.convertToFormat(QImage::Format_RGB32);
    int differing = 0;
    // Only the overlap is compared: 620 by 400 against 700 by 380 compares 620 by 380.
    for (int y = 0; y < std::min(same.height(), bare.height()); ++y) {
        for (int x = 0; x < std::min(same.width(), bare.width()); ++x) {
            differing += same.pixel(x, y) != bare.pixel(x, y);
        }
    }
    return differing;
}

TEST_F(PrintableReportTest, EachInteractiveAnswerIsAPictureOfItsWindowBesideTheCorrectOne) {
    const PrintablePage page = exportTrial(true);
    QTextDocument document;
    fillDocument(document, page);

    const QString text = document.toPlainText();
    EXPECT_TRUE(text.contains(QStringLiteral("Trial Exam Report")));
    EXPECT_TRUE(text.contains(QStringLiteral("Question 8")));
    // The simulation answer is written out as text as well as drawn.
    EXPECT_TRUE(
        text.contains(QStringLiteral("Host_1: IP address 192.168.1.10, subnet mask "
                                     "255.255.255.0, default gateway 192.168.1.1")));
    EXPECT_TRUE(text.contains(QStringLiteral("R1>enable\nR1#")));
    EXPECT_TRUE(text.contains(QStringLiteral("R1(config)#banner motd #Authorized access only#")));
    // Only the four choice and fill-in questions were left alone.
    EXPECT_EQ(text.count(QStringLiteral("Your answer: Not answered")), 4);

    // With exact set, the size must equal least capped at the page width. Otherwise the height
    // only has to reach the smaller of least's height and 100.
    struct Expected {
        std::string name;
        QSize least;  // the picture's size, or the least it takes when its window decides
        bool exact;
    };
    const QImage hotSpot = questionPicture("hs_devices.gif");
    const QImage diagram = questionPicture("dd_tcpip.gif");
    const std::vector<Expected> pictures = {
        {"answer-4-yours", hotSpot.size(), true},
        {"answer-5-yours", QSize(300, 100), false},
        {"answer-6-yours", diagram.size(), false},
        {"answer-7-topology", TopologyPicture::pictureSize(), true},
    };
    // Seven pictures means yours and correct for questions 4 to 6, plus the topology for 7.
    ASSERT_EQ(page.pictures.size(), 7u);
    for (const Expected& expected : pictures) {
        const QImage drawn = resource(document, expected.name);
        ASSERT_FALSE(drawn.isNull()) << expected.name;
        EXPECT_LE(drawn.width(), kPageWidth) << expected.name;
        if (expected.exact) {
            // boundedTo caps each side on its own, so a 400 by 300 picture stays 400 by 300 and
            // only a width above 620 is cut.
            EXPECT_EQ(drawn.size(), expected.least.boundedTo(QSize(kPageWidth, 10000)))
                << expected.name;
        } else {
            EXPECT_GE(drawn.height(), std::min(expected.least.height(), 100)) << expected.name;
        }
        // More than 1% of the pixels must differ from the top-left colour, so a blank window
        // picture fails.
        EXPECT_GT(drawnPixels(drawn), drawn.width() * drawn.height() / 100) << expected.name;
    }
    // The marker stands on the hot spot's picture, the pieces on the diagram.
    EXPECT_GT(differingPixels(resource(document, "answer-4-yours"), hotSpot), 50);
    EXPECT_GT(differingPixels(resource(document, "answer-6-yours"), diagram), 50);
    // A correct picture only has to hold at least one drawn pixel.
    for (const char* correct : {"answer-4-correct", "answer-5-correct", "answer-6-correct"}) {
        const QImage drawn = resource(document, correct);
        ASSERT_FALSE(drawn.isNull()) << correct;
        EXPECT_GT(drawnPixels(drawn), 0) << correct;
    }
    // No message box may have appeared during export.
    EXPECT_TRUE(services.messages.shown().empty());
}

TEST_F(PrintableReportTest, UnansweredTheWindowsAreNotDrawnAndThePageSaysSo) {
    // Without answers only the correct pictures and the network topology are stored, in question
    // order.
    const PrintablePage page = exportTrial(false);
    std::vector<std::string> names;
    for (const PrintablePage::Picture& picture : page.pictures) names.push_back(picture.name);
    EXPECT_EQ(names, (std::vector<std::string>{"answer-4-correct", "answer-5-correct",
                                               "answer-6-correct", "answer-7-topology"}));
    QTextDocument document;
    fillDocument(document, page);
    // Eight is the four choice and fill-in questions plus the four interactive ones.
    EXPECT_EQ(document.toPlainText().count(QStringLiteral("Your answer: Not answered")), 8);
}

// Paper is white: a candidate in the dark look prints the windows' pictures in the light one,
// and the windows on screen stay dark.
TEST_F(PrintableReportTest, InTheDarkLookThePicturesArePrintedLight) {
    // The dark look is applied before export, and the check below shows the export leaves it in
    // place. The test look is restored before the document is filled.
    Theme::apply(qtApplication(), {.appearance = Appearance::Dark});
    const PrintablePage page = exportTrial(true);
    EXPECT_TRUE(Theme::current().isDark());
    Theme::apply(qtApplication(), testLook());
    QTextDocument document;
    fillDocument(document, page);
    for (const char* name : {"answer-5-yours", "answer-6-yours", "answer-7-topology"}) {
        const QImage drawn = resource(document, name);
        ASSERT_FALSE(drawn.isNull()) << name;
        // A high average lightness shows the pictures were drawn light, not dark.
        EXPECT_GT(averageLightness(drawn), 170) << name;
    }
}

// Without the question pictures the report still goes out: the network is drawn, the first
// missing picture is named and the others are left out without a box each.
TEST_F(PrintableReportTest, MissingPicturesAreNamedOnceAndTheRestIsExported) {
    // Removes the whole folder holding the question pictures, not only this one file.
    std::filesystem::remove_all(questionPicturePath(app->folder, "hs_devices.gif").parent_path());
    const PrintablePage page = exportTrial(false);
    ASSERT_EQ(page.pictures.size(), 1u);
    EXPECT_EQ(page.pictures[0].name, "answer-7-topology");
    // Only one message is shown, even though several pictures are missing.
    ASSERT_EQ(services.messages.shown().size(), 1u);
    EXPECT_NE(services.messages.texts()[0].find("Image File is Missing at :-"), std::string::npos);
    // The PDF is still written when pictures are missing.
    EXPECT_TRUE(writePdfPage(page, folder.path("Trial Exam Report.pdf")));
}

// A practice exam of the bundled content as it ships, with every interactive question answered.
class BundledReportExportTest : public ::testing::Test {
  protected:
    BundledReportExportTest() {
        qtApplication();
        // A failed build is recorded as a failure here without stopping the constructor.
        EXPECT_TRUE(buildBundledAppFolder(folder));
        app = std::make_unique<AppState>(folder.folder());
        loadContent(*app);
    }

    TempAppFolder folder;
    std::unique_ptr<AppState> app;
    ScriptedPlatform services;
};

TEST_F(BundledReportExportTest, SixtyQuestionsWithTheirExplanationsAndOnePicturePerAnswer) {
    const pugi::xml_node assessment = app->contentStore.getPracticeQuestionXML(1);
    QuestionList questions =
        buildQuestionList(*app, assessment, QuestionMode{AnswerSource::AnswerBank});
    ASSERT_EQ(questions.size(), 60u);
    size_t onPictures = 0;
    size_t simulations = 0;
    std::vector<std::string> explanations;
    for (auto& question : questions) {
        question->show();
        answerOnThePictures(*app, services.platform, *question);
        // leaveQuestion stores each answer the way the runner does before moving on.
        leaveQuestion(*question);
        // The explanation is unescaped, since the check below looks for its plain text in the
        // page's HTML.
        explanations.push_back(unescapeXml(question->myExplanation));
        const QuestionKind kind = kindOf(*question);
        simulations += kind == QuestionKind::Simulation;
        // Only these three kinds get a yours and a correct picture. A simulation gets a topology
        // picture instead.
        onPictures += kind == QuestionKind::HotSpot || kind == QuestionKind::TextDragDrop ||
                      kind == QuestionKind::DiagramDragDrop;
    }
    const std::string result =
        ResultDocument::forTest("Practice Test 1", assessment).build(questions);

    const PrintablePage page =
        printableReport(*app, services.platform, result, "Practice Exam 1 Report");
    for (const char* score : {"Maximum Score: ", "Your Score: ", "Result: "}) {
        EXPECT_NE(page.html.find(score), std::string::npos) << score;
    }
    for (size_t number = 1; number <= questions.size(); ++number) {
        EXPECT_NE(page.html.find("<h3>Question " + std::to_string(number) + "</h3>"),
                  std::string::npos);
        EXPECT_NE(page.html.find(explanations[number - 1]), std::string::npos) << number;
    }
    QTextDocument document;
    fillDocument(document, page);
    std::map<std::string, size_t> perKind;
    for (const PrintablePage::Picture& picture : page.pictures) {
        // The kind is the text after the last hyphen: "answer-12-yours" counts as "yours".
        ++perKind[picture.name.substr(picture.name.rfind('-') + 1)];
        const QImage drawn = resource(document, picture.name);
        ASSERT_FALSE(drawn.isNull()) << picture.name;
        EXPECT_LE(drawn.width(), kPageWidth) << picture.name;
        EXPECT_GT(drawnPixels(drawn), drawn.width() * drawn.height() / 100) << picture.name;
    }
    EXPECT_GT(onPictures, 0u);
    EXPECT_EQ(perKind["yours"], onPictures);
    EXPECT_EQ(perKind["correct"], onPictures);
    EXPECT_EQ(perKind["topology"], simulations);
    EXPECT_TRUE(services.messages.shown().empty());

    const std::filesystem::path pdf = folder.path("Practice Exam 1 Report.pdf");
    ASSERT_TRUE(writePdfPage(page, pdf));
    // A PDF file starts with the "%PDF-" header.
    EXPECT_EQ(readTextFile(pdf).substr(0, 5), "%PDF-");
    // Pictures at the page's width keep the file small enough to mail.
    EXPECT_LT(std::filesystem::file_size(pdf), 4'000'000u);
    // The PDF is copied out only when a screenshot folder is set, replacing any earlier copy.
    if (!screenshotFolder().isEmpty()) {
        std::filesystem::copy_file(
            pdf, std::filesystem::path(screenshotFolder().toStdString()) / "report-export-60.pdf",
            std::filesystem::copy_options::overwrite_existing);
    }
}

}  // namespace
}  // namespace quarnell::test
