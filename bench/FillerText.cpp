/*
 * Produces deterministic filler for synthetic items: each function mixes a seed and picks an entry
 * from a fixed list, so the same seed always gives the same text. sentences() keeps appending
 * picked sentences until the text reaches a minimum length. Some sentences already hold XML entity
 * escapes, so they can go into item XML unchanged.
 */
#include "FillerText.h"

#include <array>

namespace quarnell::bench {

namespace {

constexpr std::array<std::string_view, 16> kSentences = {
    "A switch learns the source MAC address of every frame and forwards by the destination. ",
    "OSPF elects a designated router on every multi-access segment to limit adjacencies. ",
    "The administrative distance of EIGRP internal routes is 90, of OSPF routes 110. ",
    "R1#show ip route | include 10.1.0.0 lists the learned routes &amp; their next hops. ",
    "Spanning tree blocks redundant links so that the switched network stays loop free. ",
    "A /27 mask leaves five host bits, so each subnet holds thirty usable addresses. ",
    "Trunk ports carry frames of several VLANs and tag them with an 802.1Q header. ",
    "The router answers with &lt;Router#&gt; once the enable secret has been given. ",
    "Port security shuts the interface down when an unknown address is learned. ",
    "DHCP hands out address, mask, gateway and DNS server in four messages: DORA. ",
    "Standard access lists match on the source address and belong close to the target. ",
    "NAT overload maps many inside addresses to one outside address by port number. ",
    "An EtherChannel bundles up to eight links into one logical interface. ",
    "IPv6 link-local addresses start with FE80 and never leave their segment. ",
    "Syslog severity 0 means emergencies, severity 7 debugging output. ",
    "HSRP lets two routers share one virtual gateway address for the hosts. ",
};

constexpr std::array<std::string_view, 7> kTopics = {
    "Network Fundamentals",      "LAN Switching Technologies", "Routing Technologies",
    "WAN Technologies",          "Infrastructure Services",    "Infrastructure Security",
    "Infrastructure Management",
};

constexpr std::array<std::string_view, 3> kLevels = {"Beginner", "Intermediate", "Expert"};

constexpr std::array<std::string_view, 8> kCommands = {
    "enable",
    "configure terminal",
    "interface fastethernet 0/0",
    "ip address 192.168.1.1 255.255.255.0",
    "no shutdown",
    "router ospf 1",
    "network 10.0.0.0 0.255.255.255 area 0",
    "exit",
};

constexpr std::array<std::string_view, 12> kWords = {
    "OSPF", "EIGRP", "RIP", "VLAN", "STP", "NAT", "DHCP", "HSRP", "access", "trunk", "ARP", "ICMP",
};

// A small mixing step so that neighbouring seeds pick unrelated entries.
uint32_t mixed(uint32_t seed) {
    seed ^= seed >> 16;
    seed *= 0x7feb352dU;
    seed ^= seed >> 15;
    seed *= 0x846ca68bU;
    seed ^= seed >> 16;
    return seed;
}

template <size_t N>
std::string_view pick(const std::array<std::string_view, N>& list, uint32_t seed) {
    // The mixed value modulo N gives an index in 0..N−1 for any seed.
    return list[mixed(seed) % N];
}

}  // namespace

std::string FillerText::sentences(uint32_t seed, size_t minLength) {
    std::string text;
    // Sentence k of seed s uses seed s * 31 + k, with unsigned wraparound. The text is at least
    // minLength long and may exceed it by part of a sentence; a minLength of 0 gives an empty
    // string.
    for (uint32_t step = 0; text.size() < minLength; ++step) {
        text += pick(kSentences, seed * 31 + step);
    }
    return text;
}

// These pickers pass the seed unchanged, so one seed picks entry mixed(seed) % N in each list.
std::string_view FillerText::topic(uint32_t seed) { return pick(kTopics, seed); }
std::string_view FillerText::level(uint32_t seed) { return pick(kLevels, seed); }
std::string_view FillerText::command(uint32_t seed) { return pick(kCommands, seed); }
std::string_view FillerText::word(uint32_t seed) { return pick(kWords, seed); }

}  // namespace quarnell::bench
