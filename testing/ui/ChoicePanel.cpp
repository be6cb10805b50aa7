/*
 * A Qt group box showing one question's answer area: option buttons beside clickable labels for
 * single and multiple choice, a text box for fill in the blanks, a button for the interactive
 * kinds, and in review the accepted answers. showChoices and showReviewed pick the layout by the
 * question's kind. clear() tears the previous layout down and resets single_, multiple_ and fill_,
 * which decide where clicks and typing go. The question holds the answer, and refresh and
 * refreshOptions redraw the widgets from it. readOnly_ makes input give way to the saved answer,
 * and answerChanged is emitted after each change the question accepts.
 */
#include "testing/ui/ChoicePanel.h"

#include <QBoxLayout>
#include <QCheckBox>
#include <QColor>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QStyle>
#include <algorithm>
#include <initializer_list>

#include "platform/ui/QtText.h"
#include "questions/clsFillBlanks.h"
#include "questions/clsMultipleChoice.h"
#include "simulation/clsSimulation.h"
#include "testing/QuestionKind.h"
#include "util/ui/ClickableLabel.h"
#include "util/ui/Theme.h"

namespace quarnell {

namespace {

QString panelStyleSheet() {
    // The rules address widgets by the object names the constructor and addOptions give them, so
    // renaming a widget loses its look.
    return QStringLiteral(
        "#Frame1 { background: {card}; border: 1px solid {border}; border-radius: 8px;"
        "  padding-top: 34px; font-weight: bold; font-size: {pt:10.5}; color: {emphasis}; }"
        "#Frame1::title { subcontrol-origin: padding; subcontrol-position: top left;"
        "  left: 16px; top: 12px; }"
        "#lblAnswer { color: {heading}; font-size: {pt:10}; font-weight: bold;"
        "  border-left: 4px solid {strip}; padding: 4px 10px; background: {tint}; }"
        "#Frame13, #Frame3 { background: transparent; border: none; }"
        "#Frame3 QRadioButton, #Frame3 QCheckBox { font-weight: bold; color: {text};"
        "  font-size: {pt:9}; spacing: 6px; margin-top: 9px;"
        "  border: 2px solid transparent; border-radius: 4px; padding: 1px 3px; }"
        "#Frame3 QRadioButton:focus, #Frame3 QCheckBox:focus { border-color: {accent}; }"
        "#txtYourAns { font-size: {pt:10.5}; padding: 7px 9px; border: 1px solid {fieldBorder};"
        "  border-radius: 5px; background: {card}; color: {text}; }"
        "#txtYourAns:focus { border: 2px solid {emphasis}; }"
        "#cmdPopUp { background: {strip}; color: {onStrip}; font-weight: bold; font-size: {pt:10};"
        "  border: none; border-radius: 6px; padding: 12px 30px; }"
        "#cmdPopUp:hover { background: {stripHover}; }"
        "#cmdPopUp:disabled { background: {disabledFace}; color: {disabledText}; border: 1px solid "
        "{border}; }"
        "#cmdPopUp:pressed { background: {stripShade}; }"
        "#cmdCorrectAnswer { background: {card}; color: {emphasis}; font-weight: bold;"
        "  font-size: {pt:10}; border: 2px solid {emphasis}; border-radius: 6px; padding: 10px "
        "24px; }"
        "#cmdCorrectAnswer:hover { background: {tint}; }"
        "#cmdCorrectAnswer:disabled { background: {disabledFace}; color: {disabledText}; border: "
        "1px solid {border}; }"
        "#lblTooMany { color: {noticeText}; background: {noticeFace}; border-radius: 5px;"
        "  font-weight: normal; font-size: {pt:9.5}; padding: 6px 10px; }"
        "#cmdPopUp:focus, #cmdCorrectAnswer:focus { border: 2px solid {accent}; }"
        "#Label3 { color: {emphasis}; font-weight: bold; font-size: {pt:10}; margin-top: 14px; }"
        "#acceptedAnswers QLabel[answer=\"true\"] { background: {answerMark}; color: {text};"
        "  font-weight: normal; font-size: {pt:10}; padding: 6px 10px; }");
}

// The label beside an option, in the back colour the question chose as the look draws it; the
// chosen option's label is outlined so the candidate sees the answer at a glance.
QString optionLabelStyle(uint32_t backColour) {
    // %1 becomes the colour's #rrggbb name in both places. The [chosen="true"] rule only shows
    // once refreshOptions has re-polished the label.
    return QStringLiteral(
               "QLabel { background: {face:%1}; color: {onFace:%1}; font-weight: normal;"
               "  font-size: {pt:10}; padding: 7px 10px; border-radius: 5px;"
               "  border: 2px solid transparent; }"
               "QLabel[chosen=\"true\"] { border-color: {emphasis}; }")
        .arg(QColor::fromRgb(backColour).name());
}

QString indexedName(const char* group, size_t k) {
    // For example, ("opt", 2) gives "opt(2)".
    return QStringLiteral("%1(%2)").arg(QLatin1String(group)).arg(k);
}

}  // namespace

// Every control but the option grid and the accepted answers is made once here and hidden. Each
// show method reveals the ones its question needs.
ChoicePanel::ChoicePanel(QWidget* parent) : QGroupBox(QStringLiteral("Choices"), parent) {
    setObjectName(QStringLiteral("Frame1"));
    setThemedStyleSheet(*this, panelStyleSheet());

    lblAnswer_ = new QLabel(this);
    lblAnswer_->setObjectName(QStringLiteral("lblAnswer"));
    lblAnswer_->setWordWrap(true);
    lblTooMany_ = new QLabel(this);
    lblTooMany_->setObjectName(QStringLiteral("lblTooMany"));
    lblTooMany_->setWordWrap(true);
    lblTooMany_->hide();

    // frame3_ starts without a parent; the scroll area takes it with setWidget below.
    frame3_ = new QWidget;
    frame3_->setObjectName(QStringLiteral("Frame3"));
    txtYourAns_ = new QLineEdit(frame3_);
    txtYourAns_->setObjectName(QStringLiteral("txtYourAns"));
    txtYourAns_->hide();
    cmdPopUp_ = new QPushButton(QStringLiteral("Interactive Item"), frame3_);
    cmdPopUp_->setObjectName(QStringLiteral("cmdPopUp"));
    cmdPopUp_->setCursor(Qt::PointingHandCursor);
    cmdPopUp_->hide();
    cmdCorrectAnswer_ = new QPushButton(QStringLiteral("Correct Answer"), frame3_);
    cmdCorrectAnswer_->setObjectName(QStringLiteral("cmdCorrectAnswer"));
    cmdCorrectAnswer_->setCursor(Qt::PointingHandCursor);
    cmdCorrectAnswer_->hide();
    connect(cmdPopUp_, &QPushButton::clicked, this, &ChoicePanel::popUpClicked);
    connect(cmdCorrectAnswer_, &QPushButton::clicked, this, &ChoicePanel::correctAnswerClicked);
    connect(txtYourAns_, &QLineEdit::textChanged, this, &ChoicePanel::txtYourAns_Change);
    // The filter is what drops keys in the box while it is read-only (eventFilter).
    txtYourAns_->installEventFilter(this);
    // Read-only, a click or a drag over the answer leaves the caret and selects nothing.
    connect(txtYourAns_, &QLineEdit::selectionChanged, this, [this] {
        if (readOnly_ && txtYourAns_->hasSelectedText()) txtYourAns_->deselect();
    });

    // addOptions inserts the option grid at index 0 of this column, and showAcceptedAnswers
    // inserts its list right after txtYourAns_. Both rely on this layout being frame3_'s.
    auto* content = new QVBoxLayout(frame3_);
    content->setContentsMargins(2, 8, 2, 8);
    content->setSpacing(10);
    content->addWidget(txtYourAns_);
    content->addWidget(cmdPopUp_, 0, Qt::AlignHCenter);
    content->addWidget(cmdCorrectAnswer_, 0, Qt::AlignHCenter);
    content->addStretch();

    frame13_ = new QScrollArea(this);
    frame13_->setObjectName(QStringLiteral("Frame13"));
    frame13_->setFrameShape(QFrame::NoFrame);
    frame13_->setWidgetResizable(true);
    // The viewport follows the option that has the keyboard; it is no stop of its own.
    frame13_->setFocusPolicy(Qt::NoFocus);
    frame13_->setWidget(frame3_);
    frame13_->verticalScrollBar()->setObjectName(QStringLiteral("VScroll1"));
    frame13_->horizontalScrollBar()->setObjectName(QStringLiteral("HScroll1"));

    // From top to bottom: the prompt, the scrolling answer area, which takes the spare height
    // (stretch 1), and the too-many notice.
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(14, 4, 14, 12);
    column->setSpacing(10);
    column->addWidget(lblAnswer_);
    column->addWidget(frame13_, 1);
    column->addWidget(lblTooMany_);
}

// question.show() runs first and its result is returned unchanged. Kinds other than the three
// shown here get an empty panel and no prompt.
clsQuestion::Shown ChoicePanel::showChoices(clsQuestion& question) {
    setTitle(QStringLiteral("Choices"));
    const clsQuestion::Shown shown = question.show();
    if (auto* single = dynamic_cast<clsSingleChoice*>(&question)) {
        showSingleChoice(*single);
        setPrompt(toQString(single->answerPrompt()));
    } else if (auto* multiple = dynamic_cast<clsMultipleChoice*>(&question)) {
        showMultipleChoice(*multiple);
        // The multiple choice question adds its own suffix to the "Choices" title set above.
        setTitle(title() + toQString(multiple->choicesCaptionSuffix()));
        setPrompt(toQString(multiple->answerPrompt()));
    } else if (auto* fill = dynamic_cast<clsFillBlanks*>(&question)) {
        showFillBlanks(*fill);
        setPrompt(toQString(fill->answerPrompt()));
    } else {
        clear();
        setPrompt(QString());
    }
    return shown;
}

void ChoicePanel::showSingleChoice(clsSingleChoice& question) {
    clear();
    single_ = &question;
    // true asks for option buttons; multiple choice passes false and gets check boxes.
    addOptions(question.options(), true);
}

void ChoicePanel::showMultipleChoice(clsMultipleChoice& question) {
    clear();
    multiple_ = &question;
    addOptions(question.options(), false);
}

void ChoicePanel::showFillBlanks(clsFillBlanks& question) {
    clear();
    fill_ = &question;
    txtYourAns_->show();
    // refresh puts the question's current text in the box.
    refresh();
}

void ChoicePanel::showInteractive(const QString& caption) {
    // Everything is cleared, so offerCorrectAnswer has to come after this call, as it does in
    // showReviewed.
    clear();
    cmdPopUp_->setText(caption);
    cmdPopUp_->show();
}

void ChoicePanel::offerCorrectAnswer() { cmdCorrectAnswer_->show(); }

clsQuestion::Shown ChoicePanel::showReviewed(clsQuestion& question) {
    // Review sets the title per kind below. The prompt stays empty, and Unknown keeps the empty
    // title.
    clear();
    setTitle(QString());
    setPrompt(QString());
    const clsQuestion::Shown shown = question.show();
    // Whatever the kind, nothing the candidate does here changes the saved answer.
    question.DisableResponse();
    const auto showInteractiveReviewed = [this](const QString& title, const QString& caption) {
        setTitle(title);
        showInteractive(caption);
        offerCorrectAnswer();
    };
    switch (kindOf(question)) {
        case QuestionKind::HotSpot:
            showInteractiveReviewed(QStringLiteral("Hot Spot"), QStringLiteral("Hot Spot"));
            break;
        case QuestionKind::DiagramDragDrop:
            showInteractiveReviewed(QStringLiteral("Drag and Drop"), QStringLiteral("Drag Drop"));
            break;
        case QuestionKind::TextDragDrop:
            showInteractiveReviewed(QStringLiteral("Drag and Drop"),
                                    QStringLiteral("Text Drag Drop"));
            break;
        case QuestionKind::Simulation:
            // The terminal is locked before the button that opens it appears.
            static_cast<clsSimulation&>(question).TerminalLock = true;
            showInteractiveReviewed(QString(), QStringLiteral("Interactive Question"));
            break;
        case QuestionKind::SingleChoice:
            setTitle(QStringLiteral("Single Choice"));
            showSingleChoice(static_cast<clsSingleChoice&>(question));
            break;
        case QuestionKind::MultipleChoice:
            setTitle(QStringLiteral("Multiple Choices"));
            showMultipleChoice(static_cast<clsMultipleChoice&>(question));
            break;
        case QuestionKind::FillInBlanks: {
            auto& fill = static_cast<clsFillBlanks&>(question);
            setTitle(QStringLiteral("Fill in the Blanks"));
            showFillBlanks(fill);
            // After showFillBlanks, so the list can be placed under the text box it shows.
            showAcceptedAnswers(fill.acceptedAnswerLines());
            break;
        }
        case QuestionKind::Unknown:
            break;
    }
    return shown;
}

void ChoicePanel::showAcceptedAnswers(const std::vector<std::string>& lines) {
    clearAcceptedAnswers();
    // Made a child of frame3_ so the list scrolls with the answer, and so clearAcceptedAnswers'
    // delete removes it from the layout.
    acceptedAnswers_ = new QWidget(frame3_);
    acceptedAnswers_->setObjectName(QStringLiteral("acceptedAnswers"));
    auto* column = new QVBoxLayout(acceptedAnswers_);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    auto* heading = new QLabel(QStringLiteral("Correct Answer[s]"), acceptedAnswers_);
    heading->setObjectName(QStringLiteral("Label3"));
    column->addWidget(heading);
    for (size_t k = 0; k < lines.size(); ++k) {
        auto* line = new QLabel(toQString(lines[k]), acceptedAnswers_);
        // One label per accepted answer: Label2(0), Label2(1), and so on, in plain text.
        line->setObjectName(indexedName("Label2", k));
        line->setProperty("answer", true);
        line->setTextFormat(Qt::PlainText);
        line->setWordWrap(true);
        column->addWidget(line);
    }
    auto* content = static_cast<QBoxLayout*>(frame3_->layout());
    // Placed straight under the answer box.
    content->insertWidget(content->indexOf(txtYourAns_) + 1, acceptedAnswers_);
    acceptedAnswers_->show();
}

void ChoicePanel::clearAcceptedAnswers() {
    // Deleting nullptr does nothing, so clear() can call this every time.
    delete acceptedAnswers_;
    acceptedAnswers_ = nullptr;
}

void ChoicePanel::setReadOnly(bool readOnly) {
    readOnly_ = readOnly;
    // Nothing may be dropped or pasted into the box; its keys are filtered (eventFilter) and any
    // text that still reaches it gives way to the saved answer (txtYourAns_Change).
    txtYourAns_->setAcceptDrops(!readOnly);
    // No context menu, so no Paste or Delete either.
    txtYourAns_->setContextMenuPolicy(readOnly ? Qt::NoContextMenu : Qt::DefaultContextMenu);
}

void ChoicePanel::clear() {
    // The question pointers go first, so no handler can reach the previous question while the
    // widgets change.
    single_ = nullptr;
    multiple_ = nullptr;
    fill_ = nullptr;
    buttons_.clear();
    labels_.clear();
    // buttons_ and labels_ are children of optionsBox_ and go with it; the vectors only held
    // pointers.
    delete optionsBox_;
    optionsBox_ = nullptr;
    lblTooMany_->hide();
    {
        // Blocked so that emptying the box sends no textChanged to txtYourAns_Change.
        const QSignalBlocker quiet(txtYourAns_);
        txtYourAns_->clear();
    }
    txtYourAns_->hide();
    cmdPopUp_->hide();
    cmdCorrectAnswer_->hide();
    clearAcceptedAnswers();
}

void ChoicePanel::refresh() {
    // Does nothing to options while buttons_ is empty, but still updates the too-many notice.
    refreshOptions();
    if (fill_) {
        // The question already holds the text: the box follows without telling it again.
        const QSignalBlocker quiet(txtYourAns_);
        txtYourAns_->setText(toQString(fill_->answerBoxText()));
    }
}

void ChoicePanel::setPrompt(const QString& prompt) {
    lblAnswer_->setText(prompt);
    lblAnswer_->setVisible(!prompt.isEmpty());
}

QWidget* ChoicePanel::firstControl() const {
    // The focus order: the answer box, then the first option, then the pop-up button; nullptr when
    // none is on show.
    if (fill_) return txtYourAns_;
    if (!buttons_.empty()) return buttons_.front();
    if (!cmdPopUp_->isHidden()) return cmdPopUp_;
    return nullptr;
}

std::vector<QWidget*> ChoicePanel::keyboardControls() const {
    // The options come first in their own order, then whichever of the box, the pop-up and Correct
    // Answer are not hidden.
    std::vector<QWidget*> controls(buttons_.begin(), buttons_.end());
    for (QWidget* control :
         std::initializer_list<QWidget*>{txtYourAns_, cmdPopUp_, cmdCorrectAnswer_}) {
        if (!control->isHidden()) controls.push_back(control);
    }
    return controls;
}

void ChoicePanel::moveAmongOptions(QAbstractButton* from, int step) {
    const auto at = std::find(buttons_.begin(), buttons_.end(), from);
    if (at == buttons_.end()) return;
    // No wrap-around: from the first option a step of −1 lands at −1 and nothing moves.
    const auto index = static_cast<int>(at - buttons_.begin()) + step;
    if (index < 0 || index >= static_cast<int>(buttons_.size())) return;
    buttons_[static_cast<size_t>(index)]->setFocus(Qt::TabFocusReason);
}

void ChoicePanel::addOptions(const std::vector<ChoiceOption>& options, bool exclusive) {
    // A child of frame3_: clear() deletes it, and the buttons and labels with it.
    optionsBox_ = new QWidget(frame3_);
    optionsBox_->setObjectName(QStringLiteral("optionsBox"));
    auto* grid = new QGridLayout(optionsBox_);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setHorizontalSpacing(8);
    grid->setVerticalSpacing(exclusive ? 8 : 10);
    // Column 1 holds the labels and takes the spare width; the buttons keep their size in column
    // 0.
    grid->setColumnStretch(1, 1);

    for (size_t k = 0; k < options.size(); ++k) {
        QAbstractButton* button = nullptr;
        if (exclusive) {
            button = new QRadioButton(toQString(options[k].ident), optionsBox_);
            button->setObjectName(indexedName("opt", k));
        } else {
            button = new QCheckBox(toQString(options[k].ident), optionsBox_);
            button->setObjectName(indexedName("Check1", k));
        }
        // The question decides which options are chosen (refreshOptions). Buttons left in a
        // group of their own would also take every option but one out of the Tab order.
        button->setAutoExclusive(false);
        button->installEventFilter(this);
        auto* label = new ClickableLabel(toQString(options[k].text), optionsBox_);
        label->setObjectName(indexedName("Label1", k));
        label->setTextFormat(Qt::PlainText);
        label->setWordWrap(true);
        label->setCursor(Qt::PointingHandCursor);
        // The label's colour comes from the question through backColour; single_ or multiple_ is
        // already set by the caller.
        setThemedStyleSheet(*label, optionLabelStyle(backColour(k)));
        const int row = static_cast<int>(k);
        grid->addWidget(button, row, 0, Qt::AlignTop | Qt::AlignLeft);
        grid->addWidget(label, row, 1);
        // k is captured by value, so each lambda keeps its own option's index.
        connect(button, &QAbstractButton::clicked, this, [this, k] { optionClicked(k); });
        connect(label, &ClickableLabel::clicked, this, [this, k] { labelClicked(k); });
        buttons_.push_back(button);
        labels_.push_back(label);
    }
    // Placed above the text box and buttons.
    static_cast<QBoxLayout*>(frame3_->layout())->insertWidget(0, optionsBox_);
    optionsBox_->show();
    // The buttons start out showing what the question already holds.
    refreshOptions();
}

void ChoicePanel::optionClicked(size_t k) {
    if (!readOnly_) {
        // The question, not the button, decides the new state; refreshOptions then redraws every
        // button from it.
        if (single_) single_->selectOption(k);
        if (multiple_) multiple_->toggleOption(k);
    }
    // Read-only, the button the click toggled shows the saved answer again.
    refreshOptions();
    // Read-only, no change is reported, as the question was not told.
    if (!readOnly_) emit answerChanged();
}

// A click on a label acts on its option, as a click on the option itself would.
void ChoicePanel::labelClicked(size_t k) {
    if (readOnly_) return;
    // click() raises clicked, so optionClicked runs as for a click on the button itself.
    buttons_[k]->click();
    buttons_[k]->setFocus();
}

// Each button's check and each label's outline are redrawn from chosen(k).
void ChoicePanel::refreshOptions() {
    for (size_t k = 0; k < buttons_.size(); ++k) {
        buttons_[k]->setChecked(chosen(k));
        // Labels whose "chosen" property already matches are skipped, to avoid a needless
        // re-polish.
        if (labels_[k]->property("chosen").toBool() == chosen(k)) continue;
        labels_[k]->setProperty("chosen", chosen(k));
        // The style sheet's [chosen="true"] selector is only evaluated again after unpolish and
        // polish.
        labels_[k]->style()->unpolish(labels_[k]);
        labels_[k]->style()->polish(labels_[k]);
    }
    showOverCheckedNotice();
}

void ChoicePanel::showOverCheckedNotice() {
    // Only multiple choice has a notice; an empty text hides the label.
    const QString notice = multiple_ ? toQString(multiple_->overCheckedNotice()) : QString();
    lblTooMany_->setText(notice);
    lblTooMany_->setVisible(!notice.isEmpty());
}

void ChoicePanel::txtYourAns_Change(const QString& text) {
    if (!fill_) return;
    // When not read-only, every edit, including each keystroke, goes to the question and emits
    // answerChanged.
    if (!readOnly_) {
        fill_->typeAnswer(toStdString(text));
        emit answerChanged();
        return;
    }
    // Whatever reached the box, it keeps the saved answer.
    const QString saved = toQString(fill_->answerBoxText());
    // Returns when the text already matches, which also ends the change set off by the setText
    // below.
    if (text == saved) return;
    const QSignalBlocker quiet(txtYourAns_);
    txtYourAns_->setText(saved);
}

// Read-only, the answer box takes End, Home, Left and Right for its caret (and Tab to move on)
// and drops every other key.
bool ChoicePanel::eventFilter(QObject* watched, QEvent* event) {
    // The arrows move between the options, for option buttons as for check boxes; Space
    // (the button's own key) chooses.
    if (event->type() == QEvent::KeyPress) {
        // Arrow keys on any option button move the focus and are consumed, so the button's own
        // arrow handling never runs.
        if (auto* option = qobject_cast<QAbstractButton*>(watched)) {
            switch (static_cast<QKeyEvent*>(event)->key()) {
                case Qt::Key_Up:
                case Qt::Key_Left:
                    moveAmongOptions(option, -1);
                    return true;
                case Qt::Key_Down:
                case Qt::Key_Right:
                    moveAmongOptions(option, 1);
                    return true;
                default:
                    break;
            }
        }
    }
    // Only the answer box gets here, since a QLineEdit is no QAbstractButton. Its Left and Right
    // still pass to the caret.
    if (watched == txtYourAns_ && readOnly_ && event->type() == QEvent::KeyPress) {
        switch (static_cast<QKeyEvent*>(event)->key()) {
            case Qt::Key_End:
            case Qt::Key_Home:
            case Qt::Key_Left:
            case Qt::Key_Right:
            case Qt::Key_Tab:
            case Qt::Key_Backtab:
                break;
            default:
                // Returning true drops the key before the box sees it.
                return true;
        }
    }
    return QGroupBox::eventFilter(watched, event);
}

uint32_t ChoicePanel::backColour(size_t k) const {
    if (single_) return single_->optionBackColour(k);
    if (multiple_) return multiple_->optionBackColour(k);
    // Fill in the blanks and the interactive kinds have no options to colour.
    return OptionColours::kPlain;
}

bool ChoicePanel::chosen(size_t k) const {
    // With single choice, the selected index is compared with k.
    if (single_) return single_->selectedOption() == k;
    return multiple_ && multiple_->isChecked(k);
}

}  // namespace quarnell
