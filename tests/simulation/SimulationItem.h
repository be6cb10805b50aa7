#pragma once

#include <string>
#include <string_view>

namespace quarnell::test {

// The banner of the hosts whose terminal is enabled, and how the console shows it.
inline constexpr std::string_view kBanner =
    "Router con0 is now available. Press RETURN to get started.";
inline constexpr std::string_view kShownBanner =
    "Router con0 is now available. \r\n\r\nPress RETURN to get started.";

// The console track of the item: enable, configure terminal (with two lines of output), then
// the last command hostname R1.
inline std::string supportedCommands() {
    return "<SupportedCommands><Track>"
           "<Step value=\"1\" PromptBegin=\"Router&gt;\"><command>enable</command>"
           "<message></message></Step>"
           "<Step value=\"2\" PromptBegin=\"Router#\"><command>configure terminal</command>"
           "<message>Enter configuration commands, one per line.|End with CNTL/Z.</message></Step>"
           "<Step value=\"3\" PromptBegin=\"Router(config)#\"><command>hostname R1</command>"
           "<message>^R1 named</message></Step>"
           "</Track></SupportedCommands>";
}

inline std::string hostComponent(int number, std::string_view valid, std::string_view enable) {
    const std::string n = std::to_string(number);
    return "<Component name=\"Host_" + n + "\"><Terminal valid=\"" + std::string(valid) +
           "\" enable=\"" + std::string(enable) + "\">" + std::string(kBanner) +
           "</Terminal><Properties>"
           "<Property type=\"IP address\" value=\"10.0." +
           n +
           ".2\"/>"
           "<Property type=\"Subnet mask\" value=\"255.255.255.0\"/>"
           "<Property type=\"Default gateway\" value=\"10.0." +
           n +
           ".1\"/>"
           "</Properties></Component>";
}

// A simulation item with six hosts: Host_3's terminal is disabled and Host_4's is not valid.
// Its sixth attribute, "points", holds the maximum marks.
inline std::string simulationItem() {
    std::string hosts;
    for (int k = 1; k <= 6; ++k) {
        hosts += hostComponent(k, k == 4 ? "false" : "true", k == 3 ? "false" : "true");
    }
    return "<item ident=\"41\" topic=\"Routing &amp; Switching\" level=\"2\" type=\"CCNA Network\" "
           "title=\"Naming a router\" points=\"3\"><presentation>"
           "<Situation><mattext>A small office.</mattext></Situation>"
           "<Tasks><mattext>Name the router R1.</mattext></Tasks>"
           "<Directions><mattext> Use the console of Host_1.</mattext></Directions>"
           "<Instructions><mattext>#Click a host#</mattext></Instructions>"
           "<Explanation image=\"sim41.gif\"><mattext>hostname sets the "
           "name.</mattext></Explanation>"
           "<Network>" +
           hosts +
           "<Component name=\"Router_1\"/><Component name=\"Router_2\"/>"
           "<Component name=\"Router_3\"/></Network>" +
           supportedCommands() + "</presentation></item>";
}

}  // namespace quarnell::test
