#pragma once

#include <pugixml.hpp>
#include <string>
#include <vector>

namespace quarnell::qbank {

// One item of the question bank and the exam it belongs to.
struct BankItem {
    pugi::xml_node node;
    pugi::xml_node assessment;
    std::string ident;
    std::string exam;  // the assessment's title; practice exams numbered: "PracticeTest 2"
    bool inTrial = false;
    // How problems name the item: "item 3101 (PracticeTest 1)", or its position when it has no
    // ident.
    std::string place;
};

inline constexpr const char* kTrialTitle = "Trial Test";
inline constexpr const char* kPracticeTitle = "PracticeTest";

// How problems name an exam: "exam PracticeTest 2".
std::string examPlace(const std::string& exam);

// The assessments the program reads, in document order.
pugi::xpath_node_set bankAssessments(const pugi::xml_document& bank);

// "PracticeTest 2" for the second practice exam, the title for any other assessment.
std::vector<std::string> examNames(const pugi::xpath_node_set& assessments);

// Every item of every assessment, in document order.
std::vector<BankItem> bankItems(const pugi::xml_document& bank);

inline constexpr const char* kQuizName = "Quiz";

// Every item of the quiz bank (`QuizQuestionBank/Main`), in document order, exam "Quiz".
std::vector<BankItem> quizItems(const pugi::xml_document& quiz);

// The items the full exams find by ident: outside the Trial exam, the first item of each ident.
std::vector<BankItem> fullExamItems(const std::vector<BankItem>& items);

}  // namespace quarnell::qbank
