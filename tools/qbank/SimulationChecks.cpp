#include "tools/qbank/SimulationChecks.h"

#include <string>

namespace quarnell::qbank {

namespace {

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

}  // namespace

void checkSimulation(const BankItem& item, LintProblems& problems) {
    const pugi::xml_node presentation = item.node.child("presentation");
    if (!presentation) return;
    checkHosts(item, presentation, problems);
    checkSteps(item, presentation, problems);
}

}  // namespace quarnell::qbank
