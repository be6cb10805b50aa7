#pragma once

#include <pugixml.hpp>
#include <string>
#include <string_view>

namespace quarnell {

// The three IP values an IP configuration shows and takes.
struct IPConfiguration {
    std::string ipAddress;
    std::string subnetMask;
    std::string defaultGateway;
};

// One host of the simulated network: what the scenario says about it, and what the candidate
// set on it (IP configuration and the console transcript last shown for it).
class clsCCNAHost {
  public:
    explicit clsCCNAHost(std::string name) : HostName(std::move(name)) {}

    // Reads the scenario values from the host's `Component`. False when the component lacks its
    // `Terminal` or one of its three `Property` elements.
    bool readComponent(pugi::xml_node component);

    // The Options dialog offers nothing for a host whose terminal is disabled or not valid.
    bool isTerminalActive() const { return EnableTerminal && ValidTerminal; }

    // What the IP configuration shows: the candidate's values once confirmed, else the scenario's.
    IPConfiguration shownIPConfiguration() const;
    // The IP configuration's OK: stores the texts without their surrounding spaces, unchecked.
    void confirmIPConfiguration(const IPConfiguration& typed);

    // Fills the candidate's values from one saved `Response` element.
    void restoreResponse(pugi::xml_node response);
    // Forgets everything the candidate did on this host.
    void clearCandidateValues();

    // The host's `Response` element of the response fragment, line break included.
    std::string responseXml() const;

    std::string HostName;
    std::string IPAddress;
    std::string SubnetMask;
    std::string DefaultGateway;
    bool ValidTerminal = false;
    bool EnableTerminal = false;
    std::string TerminalPrompt;  // the console's opening banner

    std::string myIPAddress;
    std::string mySubnetMask;
    std::string myDefaultGateway;
    bool myConfigChanged = false;  // the candidate has confirmed an IP configuration
    std::string myTerminalState;   // console transcript last shown for this host
};

}  // namespace quarnell
