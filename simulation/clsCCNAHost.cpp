/*
 * Reads a host's scenario values from its XML component, keeps the candidate's IP values and
 * console transcript beside them, and writes those back out as a Response element. readComponent
 * fills the scenario fields and wipes the candidate fields. restoreResponse then refills the
 * candidate fields from a saved answer, and responseXml serializes them. shownIPConfiguration
 * picks between the two sets by myConfigChanged.
 */
#include "simulation/clsCCNAHost.h"

#include "util/NodeXml.h"
#include "util/TextTrim.h"
#include "util/XmlText.h"

namespace quarnell {

namespace {

// Builds an XPath query for the first Properties/Property whose type attribute equals the given
// text; when none matches, the returned node is empty, which readComponent treats as missing.
pugi::xml_node propertyOf(pugi::xml_node component, std::string_view type) {
    const std::string query = "Properties/Property[@type='" + std::string(type) + "']";
    return component.select_node(query.c_str()).node();
}

}  // namespace

bool clsCCNAHost::readComponent(pugi::xml_node component) {
    const pugi::xml_node terminal = component.child("Terminal");
    const pugi::xml_node ip = propertyOf(component, "IP address");
    const pugi::xml_node mask = propertyOf(component, "Subnet mask");
    const pugi::xml_node gateway = propertyOf(component, "Default gateway");
    // All four nodes are checked before any field is written, so a refused component leaves the
    // host's fields as they were.
    if (!terminal || !ip || !mask || !gateway) return false;

    // Only the exact lower-case text "true" counts; a missing attribute reads as an empty value
    // and so as false.
    ValidTerminal = std::string_view(terminal.attribute("valid").value()) == "true";
    EnableTerminal = std::string_view(terminal.attribute("enable").value()) == "true";
    // The banner is kept only for an enabled terminal; otherwise it is empty.
    TerminalPrompt = EnableTerminal ? nodeText(terminal) : std::string();
    IPAddress = ip.attribute("value").value();
    SubnetMask = mask.attribute("value").value();
    DefaultGateway = gateway.attribute("value").value();
    // Reading a scenario starts the candidate's values afresh, transcript included.
    clearCandidateValues();
    return true;
}

IPConfiguration clsCCNAHost::shownIPConfiguration() const {
    // Once confirmed, all three candidate values show together, even one left empty.
    if (myConfigChanged) return {myIPAddress, mySubnetMask, myDefaultGateway};
    return {IPAddress, SubnetMask, DefaultGateway};
}

void clsCCNAHost::confirmIPConfiguration(const IPConfiguration& typed) {
    myIPAddress = trimSpaces(typed.ipAddress);
    mySubnetMask = trimSpaces(typed.subnetMask);
    myDefaultGateway = trimSpaces(typed.defaultGateway);
    myConfigChanged = true;
}

void clsCCNAHost::restoreResponse(pugi::xml_node response) {
    myTerminalState = nodeText(response.child("Terminal"));
    myIPAddress = nodeText(response.child("IPaddress"));
    mySubnetMask = nodeText(response.child("Subnetmask"));
    myDefaultGateway = nodeText(response.child("Defaultgateway"));
    // The configuration counts as confirmed only when the saved IP address is non-empty; a saved
    // mask or gateway with an empty address falls back to the scenario values.
    myConfigChanged = !myIPAddress.empty();
}

void clsCCNAHost::clearCandidateValues() {
    myIPAddress.clear();
    mySubnetMask.clear();
    myDefaultGateway.clear();
    myConfigChanged = false;
    myTerminalState.clear();
}

std::string clsCCNAHost::responseXml() const {
    std::string xml;
    xml.append("<Response name=\"").append(HostName).append("\">");
    // The transcript goes into a CDATA section after passing through cdataBody, while the IP texts
    // are escaped as element text; restoreResponse reads back the same element names.
    xml.append("<Terminal><![CDATA[").append(cdataBody(myTerminalState)).append("]]></Terminal>");
    xml.append("<IPaddress>").append(escapeXml(myIPAddress)).append("</IPaddress>");
    xml.append("<Subnetmask>").append(escapeXml(mySubnetMask)).append("</Subnetmask>");
    xml.append("<Defaultgateway>").append(escapeXml(myDefaultGateway));
    // Each Response ends with CRLF, so concatenated host elements stand one per line.
    xml.append("</Defaultgateway></Response>\r\n");
    return xml;
}

}  // namespace quarnell
