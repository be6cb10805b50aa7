/*
 * Asks for a quiz's objective and its seconds per question before a quiz starts. The combo box is
 * filled from settings.objectives(), and each change of selection shows that objective's question
 * count from the settings. Keystrokes in the time box pass through eventFilter, which drops the
 * characters acceptsTimeKey refuses. Start parses the text with secondsPerQuestion and either
 * accepts or warns and empties the box. The caller reads MyQuizTopic and MyQuizTime afterwards,
 * and settings_ is held by reference, so the settings must outlive the dialog.
 */
#include "testing/ui/frmQuizSetting.h"

#include <QBoxLayout>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QIcon>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

#include "platform/ui/QtText.h"
#include "testing/ui/TypedKey.h"
#include "util/ui/ProgramIcon.h"

namespace quarnell {

namespace {

// Gives each label an object name as the dialog's controls have, so all can be found by name.
QLabel* namedLabel(const QString& text, const char* name, QWidget* parent) {
    auto* label = new QLabel(text, parent);
    label->setObjectName(QLatin1String(name));
    return label;
}

}  // namespace

frmQuizSetting::frmQuizSetting(AppState& app, Platform& platform, const QuizSettings& settings,
                               QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint),
      app_(app),
      platform_(platform),
      settings_(settings) {
    setObjectName(QStringLiteral("frmQuizSetting"));
    setWindowTitle(toQString(app.strAppTitle + " - Quiz"));
    setProgramIcon(*this, app.folder);
    setModal(true);

    cmbTopic_ = new QComboBox(this);
    cmbTopic_->setObjectName(QStringLiteral("cmbTopic"));
    for (const std::string& objective : settings.objectives())
        cmbTopic_->addItem(toQString(objective));
    // Starts at 5 seconds.
    txtQuizTime_ = new QLineEdit(QStringLiteral("5"), this);
    txtQuizTime_->setObjectName(QStringLiteral("txtQuizTime"));
    // Three digits' width plus 20 pixels of margin.
    txtQuizTime_->setFixedWidth(
        txtQuizTime_->fontMetrics().horizontalAdvance(QStringLiteral("000")) + 20);
    // The filter sees the box's focus and key events before the box does.
    txtQuizTime_->installEventFilter(this);

    auto* frame2 = new QGroupBox(this);
    frame2->setObjectName(QStringLiteral("Frame2"));
    lblNumber_ = namedLabel(QString(), "lblNumber", frame2);
    auto* countRow = new QHBoxLayout(frame2);
    countRow->addWidget(namedLabel(QStringLiteral("Number of questions:"), "Label5", frame2));
    countRow->addWidget(lblNumber_);
    countRow->addStretch();

    cmdStartQuiz_ = new QPushButton(QStringLiteral("&Start"), this);
    cmdStartQuiz_->setObjectName(QStringLiteral("cmdStartQuiz"));
    cmdStartQuiz_->setDefault(true);

    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(18, 18, 18, 14);
    grid->setHorizontalSpacing(10);
    grid->setVerticalSpacing(12);
    grid->addWidget(namedLabel(QStringLiteral("Objective(s)"), "Label1", this), 0, 0);
    grid->addWidget(cmbTopic_, 0, 1, 1, 2);
    grid->addWidget(namedLabel(QStringLiteral("Time per question"), "Label2", this), 1, 0);
    grid->addWidget(txtQuizTime_, 1, 1);
    grid->addWidget(namedLabel(QStringLiteral("second(s)"), "Label4", this), 1, 2);
    grid->addWidget(frame2, 2, 0, 1, 3);
    grid->addWidget(cmdStartQuiz_, 3, 2, Qt::AlignRight);
    grid->setColumnStretch(2, 1);

    connect(cmbTopic_, &QComboBox::currentIndexChanged, this, &frmQuizSetting::cmbTopic_Click);
    connect(cmdStartQuiz_, &QPushButton::clicked, this, &frmQuizSetting::cmdStartQuiz_Click);
    // Adding the first item may already have made index 0 current before the connection existed,
    // so the count is filled by a direct call rather than left to the signal.
    cmbTopic_->setCurrentIndex(0);
    cmbTopic_Click();
    setMinimumWidth(420);
}

// Read from the combo at call time, not kept by Start.
std::string frmQuizSetting::MyQuizTopic() const { return toStdString(cmbTopic_->currentText()); }

void frmQuizSetting::cmbTopic_Click() {
    // The count is looked up by the combo's exact text.
    lblNumber_->setText(
        QString::number(settings_.questionCount(toStdString(cmbTopic_->currentText()))));
}

bool frmQuizSetting::eventFilter(QObject* watched, QEvent* event) {
    if (watched == txtQuizTime_) {
        if (event->type() == QEvent::FocusIn) {
            // After the click that gave the focus has placed the caret.
            QTimer::singleShot(0, txtQuizTime_, &QLineEdit::selectAll);
        } else if (event->type() == QEvent::KeyPress) {
            // Keys that type no character give nothing and are never filtered here.
            const std::optional<char> typed = typedCharacter(*static_cast<QKeyEvent*>(event));
            // The key is judged against the whole text as it stands before the key; returning true
            // swallows it.
            if (typed && !QuizSettings::acceptsTimeKey(toStdString(txtQuizTime_->text()), *typed)) {
                return true;
            }
        }
    }
    return QDialog::eventFilter(watched, event);
}

void frmQuizSetting::cmdStartQuiz_Click() {
    // Left empty when the text is refused, and MyQuizTime then reports 0.
    chosenTime_ = QuizSettings::secondsPerQuestion(toStdString(txtQuizTime_->text()));
    if (!chosenTime_) {
        platform_.messages.inform(QuizSettings::kInvalidTime, app_.strAppTitle,
                                  PromptIcon::Information);
        txtQuizTime_->setFocus();
        txtQuizTime_->clear();
        return;
    }
    // Reached only with a parsed time, so an accepted dialog always carries one.
    accept();
}

}  // namespace quarnell
