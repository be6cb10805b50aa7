"""Pictures of the security items (exam topics 5.1 to 5.10): show output and
configuration exhibits, text drag-and-drop tables and the answer pictures of
the router simulations."""

import os

import draw

CONFIG_MSG = draw.CONFIG_MSG
END_MSG = draw.END_MSG

# Exhibits: file name -> (title, console lines[, width]).
EXHIBITS = {
    "c6_ex_16003.gif": ("Exhibit - part of the running configuration of R1", [
        "R1# show running-config | include enable|username",
        "enable secret 9 $9$Ey9D1rY0nF2uW.$Lq3tWk0bq2xkZ7Bv4mAcD8sQ1uTQ2nJcYh6eLwPzR8E",
        "enable password Cisco123",
        "username support privilege 1 secret 9 $9$Hs6rq1e2Gf8kTe$8gx9uAhLqz0Wc5Rm3VtY7pKe2dNs6bQj1FoXw4ZiG0a",
    ], 800),
    "c6_ex_16004.gif": ("Exhibit - port security on SW1", [
        "SW1# show port-security interface GigabitEthernet1/0/5",
        "Port Security              : Enabled",
        "Port Status                : Secure-shutdown",
        "Violation Mode             : Shutdown",
        "Aging Time                 : 0 mins",
        "Aging Type                 : Absolute",
        "SecureStatic Address Aging : Disabled",
        "Maximum MAC Addresses      : 1",
        "Total MAC Addresses        : 1",
        "Configured MAC Addresses   : 0",
        "Sticky MAC Addresses       : 1",
        "Last Source Address:Vlan   : 5c5a.c7d1.22e0:10",
        "Security Violation Count   : 1",
    ]),
    "c6_ex_16010.gif": ("Exhibit - line configuration of R2", [
        "R2# show running-config | section line",
        "line con 0",
        " password 7 0822455D0A1654",
        " logging synchronous",
        " login",
        "line aux 0",
        "line vty 0 4",
        " password 7 13061E010803557878",
        " login",
        " transport input ssh",
    ]),
    "c6_ex_16012.gif": ("Exhibit - access lists of R1", [
        "R1# show access-lists",
        "Extended IP access list 120",
        "    10 permit tcp 192.168.1.0 0.0.0.255 host 192.168.3.20 eq www (412 matches)",
        "    20 permit tcp 192.168.1.0 0.0.0.255 host 192.168.3.20 eq 443 (1893 matches)",
        "    30 deny tcp any host 192.168.3.20 eq 22 (7 matches)",
        "    40 permit icmp 192.168.1.0 0.0.0.255 any echo (36 matches)",
        "",
        "R1# show ip interface GigabitEthernet0/0 | include access list",
        "  Outgoing access list is not set",
        "  Inbound  access list is 120",
    ], 700),
    "c6_ex_16020.gif": ("Exhibit - DHCP snooping on SW1", [
        "SW1# show ip dhcp snooping",
        "Switch DHCP snooping is enabled",
        "Switch DHCP gleaning is disabled",
        "DHCP snooping is configured on following VLANs:",
        "10,20",
        "DHCP snooping is operational on following VLANs:",
        "10,20",
        "Insertion of option 82 is disabled",
        "   circuit-id default format: vlan-mod-port",
        "   remote-id: 00a3.d1f4.1a80 (MAC)",
        "Option 82 on untrusted port is not allowed",
        "Verification of hwaddr field is enabled",
        "Verification of giaddr field is enabled",
        "DHCP snooping trust/rate is configured on the following Interfaces:",
        "",
        "Interface                  Trusted    Allow option    Rate limit (pps)",
        "-----------------------    -------    ------------    ----------------",
        "GigabitEthernet1/0/23      yes        yes             unlimited",
        "  Custom circuit-ids:",
        "GigabitEthernet1/0/24      no         no              15",
        "  Custom circuit-ids:",
    ]),
    "c6_ex_16023.gif": ("Exhibit - part of the running configuration of R3", [
        "aaa new-model",
        "aaa authentication login default group tacacs+ local",
        "!",
        "username netadmin privilege 15 secret 9 $9$uF3k9s0YpQ1nWe$Xc2mP8vR4tL6yB0aQ7hN3dK5sW9eJ1fG2uZ4iT8oV6c",
        "!",
        "tacacs server TAC1",
        " address ipv4 192.168.2.50",
        " key 7 08204E4D0D48071C1A",
        "!",
        "line vty 0 4",
        " password 7 045802150C2E",
        " transport input ssh",
    ], 760),
    "c6_ex_16030.gif": ("Exhibit - access list of R2", [
        "R2# show access-lists",
        "Standard IP access list 15",
        "    10 deny   192.168.1.10 (58 matches)",
        "    20 permit 192.168.1.0, wildcard bits 0.0.0.255 (412 matches)",
        "    30 permit 192.168.3.0, wildcard bits 0.0.0.255 (97 matches)",
        "",
        "R2# show ip interface GigabitEthernet0/0 | include access list",
        "  Outgoing access list is 15",
        "  Inbound  access list is not set",
    ]),
    "c6_ex_16038.gif": ("Exhibit - part of the running configuration of R3", [
        "R3# show running-config",
        "...",
        "interface GigabitEthernet0/0",
        " ip address 192.168.3.1 255.255.255.0",
        " ip access-group 101 in",
        "!",
        "interface GigabitEthernet0/1",
        " ip address 10.0.23.3 255.255.255.0",
        "!",
        "access-list 101 deny   tcp 192.168.1.0 0.0.0.255 host 192.168.3.10 eq telnet",
        "access-list 101 permit ip any any",
    ]),
    "c6_ex_16046.gif": ("Exhibit - part of the running configuration of R1", [
        "R1# show running-config",
        "...",
        "username admin privilege 15 secret 9 $9$Pq7dV2sLx0aW3m$Hk4tR8nB1yQ6cZ0pE5wJ9uF2gL7sV3xA8dM1oT6iN4e",
        "...",
        "line vty 0 4",
        " password 7 110A1016141D5A5E57",
        " login",
        " transport input ssh telnet",
    ], 800),
    "c6_ex_16049.gif": ("Exhibit - part of the running configuration of R1", [
        "R1# show running-config",
        "...",
        "access-list 5 permit 192.168.1.0 0.0.0.255",
        "...",
        "line vty 0 4",
        " access-class 5 in",
        " login local",
        " transport input ssh",
    ]),
    "c6_ex_16059.gif": ("Exhibit - log of SW2", [
        "SW2# show logging | begin SW_DAI",
        "%SW_DAI-4-DHCP_SNOOPING_DENY: 1 Invalid ARPs (Req) on Gi1/0/12, vlan 10.",
        "  ([0050.7966.680c/10.1.10.50/0000.0000.0000/10.1.10.1/10:22:41 UTC Sun Dec 13 2026])",
        "%SW_DAI-4-DHCP_SNOOPING_DENY: 1 Invalid ARPs (Req) on Gi1/0/12, vlan 10.",
        "  ([0050.7966.680c/10.1.10.50/0000.0000.0000/10.1.10.1/10:22:43 UTC Sun Dec 13 2026])",
        "",
        "SW2# show ip dhcp snooping binding interface GigabitEthernet1/0/12",
        "MacAddress          IpAddress        Lease(sec)  Type           VLAN  Interface",
        "------------------  ---------------  ----------  -------------  ----  -----------",
        "Total number of bindings: 0",
    ], 760),
    "c6_ex_16069.gif": ("Exhibit - access list of R2", [
        "R2# show access-lists",
        "Extended IP access list BRANCH_IN",
        "    10 permit tcp 192.168.1.0 0.0.0.255 host 192.168.2.50 eq 443 (210 matches)",
        "    20 deny ip 192.168.1.0 0.0.0.255 192.168.2.0 0.0.0.255 (34 matches)",
        "    30 permit ip any any (5120 matches)",
        "",
        "R2# show ip interface GigabitEthernet0/1 | include access list",
        "  Outgoing access list is not set",
        "  Inbound  access list is BRANCH_IN",
    ], 700),
}

# Text drag and drop tables, as in draw.TEXTDRAGS.
TEXTDRAGS = {
    "c6_tdd16008": {
        "title": "Security term of each statement",
        "rows": [("A laptop runs an operating system release with an unpatched flaw",
                  ["Vulnerability"]),
                 ("A criminal group may try to steal the customer database",
                  ["Threat"]),
                 ("A script sends crafted packets that use the flaw to gain a shell",
                  ["Exploit"]),
                 ("The flaw is patched and an IPS signature blocks the crafted packets",
                  ["Mitigation"])],
        "selections": ["Exploit", "Mitigation", "Threat", "Vulnerability", "Asset"],
    },
    "c6_tdd16017": {
        "title": "Element of the security program",
        "rows": [("Every employee receives a simulated phishing email, and those who click "
                  "its link see a short explanation", ["User awareness"]),
                 ("Network closets stay locked and open only for an authorized badge",
                  ["Physical access control"]),
                 ("All staff must complete a yearly formal course on the company's "
                  "security policies", ["User training"]),
                 ("Reminders on screens and posters warn staff never to share passwords",
                  ["User awareness"])],
        "selections": ["Physical access control", "User training", "Penetration testing",
                       "User awareness"],
    },
    "c6_tdd16025": {
        "title": "AAA function of each event",
        "rows": [("A RADIUS server checks the username and password of a VPN user",
                  ["Authentication"]),
                 ("A help-desk account may run show commands but not configure terminal",
                  ["Authorization"]),
                 ("The TACACS+ server logs every command an administrator enters, with "
                  "the start and end of the session", ["Accounting"]),
                 ("An engineer logs in to a switch with a one-time code from a token",
                  ["Authentication"])],
        "selections": ["Authorization", "Accounting", "Auditing", "Authentication"],
    },
    "c6_tdd16035": {
        "title": "Layer 2 security feature of each behaviour",
        "rows": [("Drops DHCPOFFER messages that arrive on untrusted ports",
                  ["DHCP snooping"]),
                 ("Drops ARP replies whose IP and MAC pair is not in the binding table",
                  ["Dynamic ARP inspection"]),
                 ("Limits the number of MAC addresses learned on an access port",
                  ["Port security"]),
                 ("Builds the table of IP address, MAC address, VLAN and port from DHCP "
                  "exchanges", ["DHCP snooping"]),
                 ("Can keep the first MAC address learned on a port as a sticky address",
                  ["Port security"])],
        "selections": ["Port security", "Dynamic ARP inspection", "BPDU guard",
                       "DHCP snooping"],
    },
    "c6_tdd16043": {
        "title": "Wireless security protocol of each statement",
        "rows": [("Introduced TKIP as an interim replacement for WEP on existing hardware",
                  ["WPA"]),
                 ("Was the first to require AES-CCMP, as defined in IEEE 802.11i",
                  ["WPA2"]),
                 ("Its personal mode resists offline dictionary attacks on the passphrase",
                  ["WPA3"]),
                 ("Its personal mode gives forward secrecy: a passphrase leaked later does "
                  "not decrypt traffic captured earlier", ["WPA3"])],
        "selections": ["WPA3", "WEP", "WPA", "WPA2"],
    },
    "c6_tdd16054": {
        "title": "IPsec element and its function",
        "rows": [("Negotiates the keys and builds the security associations between the peers",
                  ["IKE"]),
                 ("Encrypts and authenticates the payload of each packet (IP protocol 50)",
                  ["ESP"]),
                 ("Authenticates each packet, including most of its IP header, without "
                  "encrypting it", ["AH"]),
                 ("Lets two peers derive a shared secret key over an untrusted network",
                  ["Diffie-Hellman"])],
        "selections": ["AH", "Diffie-Hellman", "GRE", "ESP", "IKE"],
    },
    "c6_tdd16062": {
        "title": "Authentication factor of each credential",
        "rows": [("The PIN that unlocks a smart card", ["Something you know"]),
                 ("The smart card itself", ["Something you have"]),
                 ("A fingerprint read by the laptop's sensor", ["Something you are"]),
                 ("A one-time code shown by an authenticator app on a registered phone",
                  ["Something you have"]),
                 ("A passphrase of five random words", ["Something you know"])],
        "selections": ["Something you are", "Something you know", "Somewhere you are",
                       "Something you have"],
    },
}

# Router command tracks of the simulations, as in draw.SIM_TRACKS.
SIM_TRACKS = {
    16034: (2, "c6_sim16034.gif", "R2 - local user login on the console", [
        ("R2>", "enable", ""),
        ("R2#", "configure terminal", CONFIG_MSG),
        ("R2(config)#", "username netops privilege 15 secret N3tOpsPass", ""),
        ("R2(config)#", "line console 0", ""),
        ("R2(config-line)#", "login local", ""),
        ("R2(config-line)#", "exec-timeout 5 0", ""),
        ("R2(config-line)#", "end", END_MSG),
    ]),
    16053: (3, "c6_sim16053.gif", "R3 - standard ACL towards the servers", [
        ("R3>", "enable", ""),
        ("R3#", "configure terminal", CONFIG_MSG),
        ("R3(config)#", "access-list 30 permit 192.168.2.0 0.0.0.255", ""),
        ("R3(config)#", "interface GigabitEthernet0/0", ""),
        ("R3(config-if)#", "ip access-group 30 out", ""),
        ("R3(config-if)#", "end", END_MSG),
    ]),
    16061: (1, "c6_sim16061.gif", "R1 - extended ACL close to the source", [
        ("R1>", "enable", ""),
        ("R1#", "configure terminal", CONFIG_MSG),
        ("R1(config)#", "access-list 110 deny tcp host 192.168.1.10 host 192.168.3.10 eq 80", ""),
        ("R1(config)#", "access-list 110 permit ip any any", ""),
        ("R1(config)#", "interface GigabitEthernet0/0", ""),
        ("R1(config-if)#", "ip access-group 110 in", ""),
        ("R1(config-if)#", "end", END_MSG),
    ]),
}


def checkbox(p, x, y, label, checked):
    p.rect(x, y - 11, x + 13, y + 2, fill="white", stroke="#6C7A93")
    if checked:
        p.polyline([(x + 3, y - 5), (x + 6, y - 1), (x + 11, y - 9)], stroke="#1D4A80", sw=2)
    p.text(x + 20, y, label, size=12)


def wlc_layer2():
    """The Layer 2 security page of a WLAN as the controller's GUI shows it."""
    p = draw.Pic(640, 330, "white")
    p.rect(0, 0, 640, 28, fill=draw.BLUE, stroke=None)
    p.text(10, 19, "Exhibit - WLANs > Edit 'STAFF'", size=12, font=draw.SANS_BOLD,
           color="white")
    for k, tab in enumerate(["General", "Security", "QoS", "Policy-Mapping", "Advanced"]):
        x = 14 + k * 104
        p.rect(x, 38, x + 98, 60, fill="#DCE4F2" if tab == "Security" else "#F2F4F8",
               stroke="#9AA8C0")
        p.text(x + 49, 54, tab, size=11, anchor="middle",
               font=draw.SANS_BOLD if tab == "Security" else draw.SANS)
    for k, tab in enumerate(["Layer 2", "Layer 3", "AAA Servers"]):
        x = 24 + k * 96
        p.rect(x, 68, x + 90, 88, fill="#FFF3C4" if k == 0 else "#F8FAFE", stroke="#B8C2D6")
        p.text(x + 45, 83, tab, size=11, anchor="middle")
    p.text(24, 116, "Layer 2 Security", size=12, font=draw.SANS_BOLD)
    p.rect(170, 102, 330, 122, fill="white", stroke="#6C7A93")
    p.text(178, 117, "WPA+WPA2", size=12)
    p.text(316, 117, "v", size=11, anchor="middle")
    p.text(24, 148, "WPA+WPA2 Parameters", size=12, font=draw.SANS_BOLD, color="#1D4A80")
    checkbox(p, 44, 174, "WPA Policy", True)
    checkbox(p, 44, 198, "WPA2 Policy", False)
    p.text(44, 226, "WPA Encryption", size=12)
    checkbox(p, 170, 226, "AES", False)
    checkbox(p, 240, 226, "TKIP", True)
    p.text(24, 258, "Authentication Key Management", size=12, font=draw.SANS_BOLD,
           color="#1D4A80")
    checkbox(p, 44, 284, "802.1X", True)
    checkbox(p, 44, 308, "PSK", False)
    checkbox(p, 170, 284, "CCKM", False)
    checkbox(p, 170, 308, "FT PSK", False)
    p.save(os.path.join(draw.QUESTION_DIR, "c6_ex_16075.gif"))


def draw_pictures():
    wlc_layer2()
    for name, (title, lines, *width) in EXHIBITS.items():
        draw.console_picture(name, title, lines, *width)
    for stem, table in TEXTDRAGS.items():
        draw.TEXTDRAGS[stem] = table
        draw.draw_textdrag(stem, table)
    for ident, (router_no, picture, title, steps) in SIM_TRACKS.items():
        draw.SIM_TRACKS[ident] = (router_no, picture, title, steps)
        draw.draw_solution(os.path.join(draw.QUESTION_DIR, picture), router_no, title,
                           [prompt + command for prompt, command, _ in steps])
