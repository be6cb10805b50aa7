/*
 * Measures opening the customized-exam builder against parsing its inputs. It writes a generated
 * bank sized so that its practice exams hold the requested items, plus a stretch-encoded report
 * store of synthetic results, and loads them through the program's loader. It then times building,
 * showing and laying out frmCustomize against parsing a serialized copy of the loaded question
 * bank and the un-stretched store. The bank is serialized once outside the timing, so the floor
 * only parses.
 */
#include "CustomizeBench.h"

#include <QApplication>
#include <QCoreApplication>
#include <memory>
#include <ostream>
#include <pugixml.hpp>
#include <sstream>
#include <stdexcept>
#include <string>

#include "BankGenerator.h"
#include "BenchApplication.h"
#include "BenchDesktop.h"
#include "Comparison.h"
#include "LoadedContent.h"
#include "ScratchFolder.h"
#include "SyntheticResult.h"
#include "content/StretchCodec.h"
#include "platform/Platform.h"
#include "platform/ui/DesktopShell.h"
#include "platform/ui/QtSettingsStore.h"
#include "testing/ui/frmCustomize.h"
#include "util/TextFile.h"
#include "util/ui/Theme.h"

namespace quarnell::bench {

namespace {

constexpr double kTarget = 1.5;
constexpr int kAnswersPerResult = 60;
// Only a first guess for bankSizeFor; practiceCount decides.
constexpr int kPracticePermille = 600;  // the generator gives the four practice exams 60 %

int practiceCount(const BankGenerator& bank) {
    int count = 0;
    for (const BankGenerator::Assessment& exam : bank.assessments()) {
        if (exam.title == "PracticeTest") count += exam.itemCount;
    }
    return count;
}

// The smallest bank whose practice exams hold at least the items asked for.
int bankSizeFor(int practiceItems) {
    // The loop corrects the guess for rounding. 100 items gives a guess of 166, whose practice
    // exams hold 132 − 33 = 99 items, so the size rises to 167, which holds 133 − 33 = 100.
    int size = practiceItems * 1000 / kPracticePermille;
    while (practiceCount(BankGenerator(size)) < practiceItems) ++size;
    return size;
}

std::string storeText(int results) {
    std::string xml = "<FinalTestResponse>";
    for (int k = 0; k < results; ++k) xml += SyntheticResult::make(k, kAnswersPerResult);
    xml += "</FinalTestResponse>";
    return xml;
}

}  // namespace

bool runCustomizeBench(int practiceItems, int storedResults, int rounds, std::ostream& out) {
    ScratchFolder scratch;
    const BankGenerator bank(bankSizeFor(practiceItems));
    bank.write(scratch.path());
    const std::filesystem::path storePath =
        scratch.path() / "Database" / "Report" / "MainReport.qdt";
    std::filesystem::create_directories(storePath.parent_path());
    if (!writeTextFile(stretchText(storeText(storedResults)), storePath)) {
        throw std::runtime_error("cannot write " + storePath.string());
    }
    const std::unique_ptr<AppState> app = loadContent(scratch.path());
    std::ostringstream bankXml;
    // format_raw writes the bank without indentation, so the floor parses no added whitespace.
    app->contentStore.domQBank().save(bankXml, "", pugi::format_raw);
    const std::string bankText = bankXml.str();
    out << "customized exam: " << practiceCount(bank) << " practice items, report store of "
        << storedResults << " results" << std::endl;

    // The offscreen platform's notes on every shown window would bury the figures.
    const QtMessageHandler previousHandler =
        qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {});
    BenchApplication application;
    Theme::apply(application.qt(), {.appearance = quarnell::Appearance::Light});
    // Opening the builder shows no message.
    FailingMessageBoxes messages;
    QtSettingsStore settings;
    DesktopShell shell;
    UnusedHelpViewer help;
    Platform platform{messages, settings, shell, help, {}};

    const Comparison comparison = compareTimes(
        "open the customized exam, " + std::to_string(practiceCount(bank)) + " items", rounds,
        kTarget,
        [&] {
            // The builder is returned as the step's result, so closing it falls outside the clock.
            auto builder = std::make_shared<frmCustomize>(*app, platform);
            builder->show();
            QCoreApplication::processEvents();
            return std::shared_ptr<void>(builder);
        },
        [&] {
            auto parsed = std::make_shared<std::pair<pugi::xml_document, pugi::xml_document>>();
            parsed->first.load_string(bankText.c_str());
            // The store is read from disk and un-stretched on every run, as the builder's path
            // reads it.
            parsed->second.load_string(shrinkText(readTextFile(storePath)).c_str());
            return std::shared_ptr<void>(parsed);
        });
    qInstallMessageHandler(previousHandler);
    out << comparison << std::endl;
    return comparison.met();
}

}  // namespace quarnell::bench
