/*
 * Keeps the state every question kind shares and writes it into the `Your_Answer` envelope: the
 * item's ident and settings, the marks, the attempt state and the kind's responses. EraseForm and
 * restoreKept set currentXML, which is the fragment getFinalResponse hands on.
 */
#include "questions/clsQuestion.h"

#include "util/MarkNumbers.h"
#include "util/NodeXml.h"
#include "util/XmlText.h"

namespace quarnell {

void clsQuestion::setCurrentXml(std::string_view tempXML) {
    if (!tempXML.empty()) {
        currentXML = tempXML;
        return;
    }
    // The empty case leaves currentXML untouched, so an earlier fragment survives while the marks
    // read 0.
    maxMarks_ = 0;
    myMarks_ = 0;
    isAttempted = AnswerState::Unattempted;
    isCorrect = AnswerState::None;
}

// Every departure scores again, because the kept fragment is whatever getXML returns at that
// moment.
void clsQuestion::EraseForm() { currentXML = getXML(); }

void clsQuestion::restoreKept(std::string_view fragment, AnswerState verdict) {
    currentXML = fragment;
    pugi::xml_document kept;
    // A failed parse is not reported: marks that wholeInt16 cannot read as integers become 0, and
    // the verdict is set as given.
    kept.load_buffer(fragment.data(), fragment.size());
    const pugi::xml_node answer = kept.child("Your_Answer");
    maxMarks_ = wholeInt16(nodeText(answer.child("maxMarks"))).value_or(0);
    myMarks_ = wholeInt16(nodeText(answer.child("myMarks"))).value_or(0);
    isAttempted = answerStateFrom(nodeText(answer.child("isAttempted")));
    isCorrect = verdict;
}

void clsQuestion::readItemAttributes(pugi::xml_node item) {
    level = item.attribute("level").value();
    topic = item.attribute("topic").value();
    qqtype = item.attribute("type").value();
    qid_ = item.attribute("ident").value();
}

std::string clsQuestion::getFinalResponse() const {
    return currentXML.empty() ? emptyResponseFragment() : currentXML;
}

namespace {

std::string envelopeHead(std::string_view qid, std::string_view topic, std::string_view level,
                         std::string_view qqtype) {
    std::string head;
    // Only QID is escaped as an attribute value; the settings are escaped as element text.
    head.append("<Your_Answer QID=\"").append(escapeXmlAttribute(std::string(qid))).append("\" >");
    head.append("<QSetting><topic>").append(escapeXml(std::string(topic)));
    head.append("</topic><level>").append(escapeXml(std::string(level)));
    head.append("</level><Qtype>").append(escapeXml(std::string(qqtype)));
    head.append("</Qtype></QSetting>");
    return head;
}

std::string stateTail(int16_t maxMarks, int16_t myMarks, AnswerState isAttempted) {
    std::string tail;
    tail.append("<maxMarks>").append(std::to_string(maxMarks)).append("</maxMarks>");
    tail.append("<myMarks>").append(std::to_string(myMarks)).append("</myMarks>");
    tail.append("<isAttempted>").append(answerStateText(isAttempted)).append("</isAttempted>");
    return tail;
}

}  // namespace

std::string clsQuestion::responseFragment(std::string_view responses) const {
    // Resulting order: <Your_Answer QID="q1"
    // ><QSetting>…</QSetting><maxMarks>1</maxMarks><myMarks>0</myMarks><isAttempted>…</isAttempted><Responses>…</Responses></Your_Answer>.
    return envelopeHead(qid_, topic, level, qqtype) + stateTail(maxMarks_, myMarks_, isAttempted) +
           "<Responses>" + std::string(responses) + "</Responses></Your_Answer>";
}

std::string clsQuestion::emptyResponseFragment() const {
    return envelopeHead(qid_, topic, level, qqtype) + "<Responses></Responses>" +
           stateTail(maxMarks_, myMarks_, isAttempted) + "</Your_Answer>";
}

}  // namespace quarnell
