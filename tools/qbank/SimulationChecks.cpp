/*
 * Checks the simulation part of a bank item's presentation and adds each fault to the problem list
 * without stopping at the first one. checkSimulation runs three passes in a fixed order: the six
 * topology hosts with their console and address properties, the numbering of the command steps,
 * and, when router matching is asked for, whether each step's command parses in the mode its
 * prompt names. Each pass reads only the presentation node and writes only to problems, so the
 * passes do not depend on each other and their reports appear in that order.
 */
#include "tools/qbank/SimulationChecks.h"

#include <string>

#include "simulation/CommandTree.h"
#include "simulation/clsCiscoTerminal.h"

namespace quarnell::qbank {

namespace {

// Each host is looked up anywhere below the presentation, but messages name it by the path
// "presentation//Component[@name='Host_k']". A missing host is reported once and its Terminal and
// properties are not checked, so six missing hosts give six errors, not twenty-four.
void checkHosts(const BankItem& item, pugi::xml_node presentation, LintProblems& problems) {
    for (int k = 1; k <= 6; ++k) {
        const std::string component = "Component[@name='Host_" + std::to_string(k) + "']";
        const std::string element = "presentation//" + component;
        const pugi::xml_node host = presentation.select_node((".//" + component).c_str()).node();
        if (!host) {
            problems.error(item.place, element, "missing (a host of the topology)");
            continue;
        }
        if (!host.child("Terminal")) problems.error(item.place, element + "/Terminal", "missing");
        for (const char* type : {"IP address", "Subnet mask", "Default gateway"}) {
            const std::string property = "Properties/Property[@type='" + std::string(type) + "']";
            if (!host.select_node(property.c_str())) {
                problems.error(item.place, element + "/" + property, "missing");
            }
        }
    }
}

// The console finds step k by its number, so the numbers run from 1 without gaps.
void checkSteps(const BankItem& item, pugi::xml_node presentation, LintProblems& problems) {
    const pugi::xml_node commands = presentation.select_node(".//SupportedCommands").node();
    if (!commands) return;
    // The count takes Step elements at any depth, while the loop looks only for Track/Step
    // children; with steps valued 1, 2 and 4 the count is 3 and value 3 is reported, and with
    // values 1, 1 and 2 value 3 is reported too.
    const size_t count = commands.select_nodes(".//Step").size();
    for (size_t k = 1; k <= count; ++k) {
        const std::string step = "Track/Step[@value='" + std::to_string(k) + "']";
        if (!commands.select_node(step.c_str())) {
            problems.error(item.place, "SupportedCommands/" + step,
                           "missing: the " + std::to_string(count) +
                               " steps must be numbered 1 to " + std::to_string(count));
        }
    }
}

// Builds the path used in messages from the step's own value attribute, which is empty when the
// attribute is absent.
std::string stepElement(pugi::xml_node step) {
    return "SupportedCommands/Track/Step[@value='" + std::string(step.attribute("value").value()) +
           "']";
}

// Router-like matching judges each step in the mode its prompt shows, so every command must be
// one the router reads there; a mode it does not know leaves that step word for word.
void checkMatching(const BankItem& item, pugi::xml_node presentation, LintProblems& problems) {
    const pugi::xml_node commands = presentation.select_node(".//SupportedCommands").node();
    // Without SupportedCommands the node is null and pugixml returns a null attribute, so the item
    // is left to word-for-word matching.
    const pugi::xml_attribute matching =
        commands.attribute(clsCiscoTerminal::kMatchingAttribute.data());
    if (!matching) return;
    // Any other value gives one error, and the steps are then not parsed at all.
    if (matching.value() != clsCiscoTerminal::kRouterMatching) {
        problems.error(item.place, "SupportedCommands/@matching",
                       inQuotes(matching.value()) + " is not " +
                           inQuotes(clsCiscoTerminal::kRouterMatching) +
                           " (leave it out for word-for-word matching)");
        return;
    }
    for (const pugi::xpath_node& found : commands.select_nodes(".//Step")) {
        const pugi::xml_node step = found.node();
        const std::string prompt = step.attribute("PromptBegin").value();
        const CommandTree* tree = CommandTree::forPrompt(prompt);
        if (!tree) {
            problems.warning(item.place, stepElement(step) + "/@PromptBegin",
                             inQuotes(prompt) +
                                 " shows a mode the router keywords do not cover: the step is "
                                 "judged word for word");
            continue;
        }
        const std::string command = step.child("command").text().get();
        // Only a Complete parse passes; any other outcome from the prompt's command tree is an
        // error naming the command and the prompt.
        if (tree->parse(command).outcome != CommandParse::Outcome::Complete) {
            problems.error(
                item.place, stepElement(step) + "/command",
                inQuotes(command) + " is not a command the router reads after " + inQuotes(prompt));
        }
    }
}

}  // namespace

void checkSimulation(const BankItem& item, LintProblems& problems) {
    const pugi::xml_node presentation = item.node.child("presentation");
    if (!presentation) return;
    checkHosts(item, presentation, problems);
    checkSteps(item, presentation, problems);
    checkMatching(item, presentation, problems);
}

}  // namespace quarnell::qbank
