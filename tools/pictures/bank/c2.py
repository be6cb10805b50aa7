"""Pictures of the Network Access items on VLANs, trunks, CDP/LLDP,
EtherChannel, Rapid PVST+ and management access (exam topics 2.1-2.5, 2.8).

Exhibits are console pictures of `show` output; hot spots are diagrams and
tables whose clickable rectangle is recorded by draw.save_hotspot; the text
drag-and-drop tables are registered in draw.TEXTDRAGS and drawn from there.
"""

import os

import draw
from picturelib import Pic, SANS_BOLD, MONO

FRAME = "#1D4A80"
CELL = "#EEF2FA"
CELL_ALT = "#F8FAFE"
GRID = "#C5CEE0"


def port_box(p, x, y, label, w=58, h=18):
    """A small labelled box beside a device; its rectangle for a hot spot."""
    p.rect(x, y, x + w, y + h, fill="white", stroke=FRAME, r=3)
    p.text(x + w / 2, y + 13, label, size=10, anchor="middle")
    return (x, y, w, h)


def table(p, x, y, widths, rows, row_h=24, size=11, font=MONO):
    """A grid of cells, header row first; the rectangle of every cell by (row, column)."""
    cells = {}
    for r, row in enumerate(rows):
        cx = x
        fill = draw.LIGHT_BLUE if r == 0 else (CELL if r % 2 else CELL_ALT)
        for c, (w, s) in enumerate(zip(widths, row)):
            top = y + r * row_h
            p.rect(cx, top, cx + w, top + row_h, fill=fill, stroke=GRID)
            p.text(cx + 6, top + row_h - 8, s, size=size,
                   font=SANS_BOLD if r == 0 else font)
            cells[(r, c)] = (cx, top, w, row_h)
            cx += w
    return cells


def link(p, a, b, text=None, dy=-6):
    p.line(a[0], a[1], b[0], b[1], sw=2)
    if text:
        p.text((a[0] + b[0]) / 2, (a[1] + b[1]) / 2 + dy, text, size=10,
               anchor="middle", color="#555555")


# -----------------------------------------------------------------------------
# Exhibits
# -----------------------------------------------------------------------------

VLAN_TAIL = [
    "1002 fddi-default                     act/unsup",
    "1003 token-ring-default               act/unsup",
    "1004 fddinet-default                  act/unsup",
    "1005 trnet-default                    act/unsup",
]
VLAN_HEAD = [
    "VLAN Name                             Status    Ports",
    "---- -------------------------------- --------- ---------------------------",
]
TRUNK_HEAD = "Port        Mode         Encapsulation  Status        Native vlan"
STP_HEAD = [
    "Interface           Role Sts Cost      Prio.Nbr Type",
    "------------------- ---- --- --------- -------- ----------------------------",
]
TIMERS = "             Hello Time   2 sec  Max Age 20 sec  Forward Delay 15 sec"
EC_FLAGS = [
    "Flags:  D - down        P - bundled in port-channel",
    "        I - stand-alone s - suspended",
    "        H - Hot-standby (LACP only)",
    "        R - Layer3      S - Layer2",
    "        U - in use      f - failed to allocate aggregator",
]
CDP_CODES = [
    "Capability Codes: R - Router, T - Trans Bridge, B - Source Route Bridge",
    "                  S - Switch, H - Host, I - IGMP, r - Repeater, P - Phone,",
    "                  D - Remote, C - CVTA, M - Two-port Mac Relay",
]


def vlans_exhibits():
    """VLAN membership, voice VLAN, SVIs and router on a stick."""
    draw.console_picture("c2_ex_12009.gif", "Exhibit - VLANs of SW1", [
        "SW1# show vlan brief",
        "",
    ] + VLAN_HEAD + [
        "1    default                          active    Gi1/0/1, Gi1/0/2, Gi1/0/3",
        "10   SALES                            active    Gi1/0/4, Gi1/0/5, Gi1/0/7",
        "20   ENGINEERING                      active    Gi1/0/6, Gi1/0/8",
        "30   VOICE                            active",
    ] + VLAN_TAIL, width=700)
    draw.console_picture("c2_ex_12018.gif", "Exhibit - SVIs and VLANs of SW1", [
        "SW1# show ip interface brief | include Vlan",
        "Vlan1        unassigned   YES unset  administratively down down",
        "Vlan10       10.1.10.1    YES manual up                    down",
        "Vlan20       10.1.20.1    YES manual up                    up",
        "SW1# show vlan brief",
        "",
    ] + VLAN_HEAD + [
        "1    default                          active    Gi1/0/1, Gi1/0/2",
        "20   STAFF                            active    Gi1/0/5, Gi1/0/6",
    ] + VLAN_TAIL, width=700)
    draw.console_picture("c2_ex_12027.gif", "Exhibit - port of the IP phone", [
        "SW1# show running-config interface GigabitEthernet1/0/7",
        "interface GigabitEthernet1/0/7",
        " switchport access vlan 10",
        " switchport mode access",
        " switchport voice vlan 110",
        " spanning-tree portfast",
        "end",
    ])
    draw.console_picture("c2_ex_12050.gif", "Exhibit - router on a stick", [
        "R1# show running-config | section interface GigabitEthernet0/0/1",
        "interface GigabitEthernet0/0/1",
        " no ip address",
        "interface GigabitEthernet0/0/1.10",
        " encapsulation dot1Q 10",
        " ip address 192.168.10.1 255.255.255.0",
        "interface GigabitEthernet0/0/1.30",
        " encapsulation dot1Q 30",
        " ip address 192.168.30.1 255.255.255.0",
        "",
        "SW1# show interfaces GigabitEthernet1/0/1 trunk",
        TRUNK_HEAD,
        "Gi1/0/1     on           802.1q         trunking      1",
        "Port        Vlans allowed on trunk",
        "Gi1/0/1     1,10,20",
    ], width=680)


def trunks_exhibits():
    """Trunk state, allowed and native VLANs."""
    draw.console_picture("c2_ex_12003.gif", "Exhibit - trunk from SW1 to SW2", [
        "SW1# show interfaces trunk",
        "",
        TRUNK_HEAD,
        "Gi1/0/24    on           802.1q         trunking      99",
        "",
        "Port        Vlans allowed on trunk",
        "Gi1/0/24    10,20,30,99",
        "",
        "Port        Vlans allowed and active in management domain",
        "Gi1/0/24    10,20,99",
        "",
        "Port        Vlans in spanning tree forwarding state and not pruned",
        "Gi1/0/24    10,20,99",
    ])
    draw.console_picture("c2_ex_12028.gif", "Exhibit - trunk of SW1", [
        "SW1# show interfaces GigabitEthernet1/0/24 trunk",
        "",
        TRUNK_HEAD,
        "Gi1/0/24    on           802.1q         trunking      1",
        "",
        "Port        Vlans allowed on trunk",
        "Gi1/0/24    1-9,11-4094",
        "",
        "Port        Vlans allowed and active in management domain",
        "Gi1/0/24    1,20,30,40",
    ])
    draw.console_picture("c2_ex_12037.gif", "Exhibit - uplink of SW2", [
        "SW2# show interfaces GigabitEthernet1/0/48 switchport",
        "Name: Gi1/0/48",
        "Switchport: Enabled",
        "Administrative Mode: trunk",
        "Operational Mode: trunk",
        "Administrative Trunking Encapsulation: dot1q",
        "Operational Trunking Encapsulation: dot1q",
        "Negotiation of Trunking: On",
        "Access Mode VLAN: 10 (SALES)",
        "Trunking Native Mode VLAN: 99 (NATIVE)",
        "Voice VLAN: none",
        "Trunking VLANs Enabled: ALL",
    ])
    draw.console_picture("c2_ex_12045.gif", "Exhibit - configuring the uplink of SW3", [
        "SW3# configure terminal",
        "Enter configuration commands, one per line.  End with CNTL/Z.",
        "SW3(config)# interface GigabitEthernet0/1",
        "SW3(config-if)# switchport mode trunk",
        "Command rejected: An interface whose trunk encapsulation is \"Auto\" can not",
        "be configured to \"trunk\" mode.",
        "SW3(config-if)#",
    ], width=680)


def discovery_exhibits():
    """CDP and LLDP neighbour tables."""
    draw.console_picture("c2_ex_12029.gif", "Exhibit - CDP neighbours of SW1", [
        "SW1# show cdp neighbors",
    ] + CDP_CODES + [
        "",
        "Device ID        Local Intrfce     Holdtme    Capability  Platform  Port ID",
        "DIST-1           Gig 1/0/24        152             R S I  C9300-48P Gig 1/0/1",
        "SEP00AB12CD34EF  Gig 1/0/5         131             H P M  IP Phone  Port 1",
        "EDGE-RTR         Gig 1/0/23        167              R B   ISR4331   Gig 0/0/1",
        "",
        "Total cdp entries displayed : 3",
    ], width=720)
    draw.console_picture("c2_ex_12055.gif", "Exhibit - neighbours of SW1", [
        "SW1# show cdp neighbors",
    ] + CDP_CODES + [
        "",
        "Device ID        Local Intrfce     Holdtme    Capability  Platform  Port ID",
        "R1               Gig 1/0/1         143              R B   ISR4321   Gig 0/0/0",
        "",
        "Total cdp entries displayed : 1",
        "SW1# show lldp neighbors",
        "% LLDP is not enabled",
    ], width=720)


def etherchannel_exhibits():
    """Port-channel state and load balancing."""
    draw.console_picture("c2_ex_12021.gif", "Exhibit - EtherChannel of SW1", [
        "SW1# show etherchannel summary",
    ] + EC_FLAGS + [
        "",
        "Number of channel-groups in use: 1",
        "Number of aggregators:           1",
        "",
        "Group  Port-channel  Protocol    Ports",
        "------+-------------+-----------+----------------------------------",
        "1      Po1(SD)         LACP      Gi1/0/1(I)  Gi1/0/2(I)",
    ])
    draw.console_picture("c2_ex_12069.gif", "Exhibit - Po1 toward the router", [
        "SW1# show etherchannel load-balance",
        "EtherChannel Load-Balancing Configuration:",
        "        src-mac",
        "",
        "EtherChannel Load-Balancing Addresses Used Per-Protocol:",
        "Non-IP: Source MAC address",
        "  IPv4: Source MAC address",
        "  IPv6: Source MAC address",
    ])


def stp_exhibits():
    """Rapid PVST+ port roles and states."""
    draw.console_picture("c2_ex_12006.gif", "Exhibit - spanning tree of SW2", [
        "SW2# show spanning-tree vlan 10",
        "",
        "VLAN0010",
        "  Spanning tree enabled protocol rstp",
        "  Root ID    Priority    24586",
        "             Address     0011.2233.4401",
        "             Cost        4",
        "             Port        1 (GigabitEthernet1/0/1)",
        TIMERS,
        "",
        "  Bridge ID  Priority    32778  (priority 32768 sys-id-ext 10)",
        "             Address     0011.2233.4402",
        TIMERS,
        "             Aging Time  300 sec",
        "",
    ] + STP_HEAD + [
        "Gi1/0/1             Root FWD 4         128.1    P2p",
        "Gi1/0/2             Altn BLK 4         128.2    P2p",
        "Gi1/0/10            Desg FWD 19        128.10   P2p Edge",
    ], width=700)
    draw.console_picture("c2_ex_12048.gif", "Exhibit - spanning tree of SW2", [
        "SW2# show spanning-tree vlan 1",
        "...",
    ] + STP_HEAD + [
        "Gi1/0/1             Root FWD 4         128.1    P2p",
        "Gi1/0/2             Desg FWD 4         128.2    P2p",
        "Gi1/0/24            Desg BKN*4         128.24   P2p *ROOT_Inc",
    ], width=700)


def management_exhibits():
    """SSH and VTY line access."""
    draw.console_picture("c2_ex_12014.gif", "Exhibit - SSH on R1", [
        "R1# show running-config | include hostname|domain|username",
        "hostname R1",
        "ip domain name quarnell.local",
        "username netadmin privilege 15 secret 9 $9$Qk3bXl0v2fN1Hq$k0Pj...",
        "R1# show running-config | section line vty",
        "line vty 0 4",
        " login local",
        " transport input ssh",
        "R1# show ip ssh",
        "SSH Disabled - version 1.99",
        "%Please create RSA keys to enable SSH (and of atleast 768 bits for SSH v2).",
    ], width=720)
    draw.console_picture("c2_ex_12073.gif", "Exhibit - VTY lines of SW4", [
        "SW4# show running-config | section line vty",
        "line vty 0 4",
        " exec-timeout 10 0",
        " login local",
        " transport input telnet",
        "line vty 5 15",
        " login local",
        " transport input none",
        "SW4# show ip ssh",
        "SSH Enabled - version 2.0",
    ])


def ex_vlan_across_switches():
    p = Pic(620, 250, "white")
    draw.caption(p, "Two access switches, one VLAN")
    draw.switch(p, 180, 80, "SW1")
    draw.switch(p, 440, 80, "SW2")
    link(p, (212, 80), (408, 80), "Gi1/0/24 - Gi1/0/24")
    p.text(310, 104, "both ends: switchport mode access", size=10,
           anchor="middle", color="#555555")
    p.text(310, 118, "(VLAN 1)", size=10, anchor="middle", color="#555555")
    draw.pc(p, 180, 190, "PC1 192.168.10.11/24")
    draw.pc(p, 440, 190, "PC2 192.168.10.12/24")
    link(p, (180, 175), (180, 112))
    link(p, (440, 175), (440, 112))
    p.text(190, 140, "Gi1/0/3, access VLAN 10", size=10)
    p.text(450, 140, "Gi1/0/3, access VLAN 10", size=10)
    p.save(os.path.join(draw.QUESTION_DIR, "c2_ex_12059.gif"))


def ex_root_path_cost():
    p = Pic(620, 300, "white")
    draw.caption(p, "Rapid PVST+, VLAN 1. SW1 is the root bridge.", size=12)
    pos = {"SW1": (120, 80), "SW2": (500, 80), "SW3": (310, 220)}
    link(p, pos["SW1"], pos["SW2"], "10 Gbps")
    link(p, pos["SW1"], pos["SW3"])
    link(p, pos["SW2"], pos["SW3"])
    p.text(200, 150, "100 Mbps", size=10, anchor="end", color="#555555")
    p.text(420, 150, "1 Gbps", size=10, color="#555555")
    for name, (x, y) in pos.items():
        draw.switch(p, x, y, name)
    p.text(256, 204, "SW3 Gi1/0/1", size=10, anchor="end")
    p.text(364, 204, "SW3 Gi1/0/2", size=10)
    p.text(310, 282, "Default port costs: 10 Gbps = 2, 1 Gbps = 4, 100 Mbps = 19",
           size=10, anchor="middle", color="#555555")
    p.save(os.path.join(draw.QUESTION_DIR, "c2_ex_12022.gif"))


# -----------------------------------------------------------------------------
# Hot spots
# -----------------------------------------------------------------------------

def hs_root_port():
    p = Pic(640, 330, "white")
    draw.caption(p, "Rapid PVST+, VLAN 1, default port costs", size=12)
    pos = {"SW1": (130, 90), "SW2": (500, 90), "SW3": (130, 250), "SW4": (500, 250)}
    link(p, pos["SW1"], pos["SW2"], "1 Gbps")
    link(p, pos["SW1"], pos["SW3"], None)
    link(p, pos["SW2"], pos["SW4"], None)
    link(p, pos["SW3"], pos["SW4"], "100 Mbps", dy=16)
    link(p, pos["SW1"], pos["SW4"], None)
    p.text(90, 175, "1 Gbps", size=10, anchor="end", color="#555555")
    p.text(545, 175, "10 Gbps", size=10, color="#555555")
    p.text(300, 150, "100 Mbps", size=10, color="#555555")
    for name, (x, y) in pos.items():
        draw.switch(p, x, y)
    p.text(130, 50, "SW1  priority 24577 (root)", size=11, font=SANS_BOLD,
           anchor="middle")
    p.text(500, 50, "SW2  priority 32769", size=11, font=SANS_BOLD, anchor="middle")
    p.text(130, 292, "SW3  priority 32769", size=11, font=SANS_BOLD, anchor="middle")
    p.text(500, 292, "SW4  priority 32769", size=11, font=SANS_BOLD, anchor="middle")
    port_box(p, 510, 196, "SW4 Gi1/0/1", w=86)
    port_box(p, 404, 178, "SW4 Gi1/0/3", w=86)
    port_box(p, 390, 262, "SW4 Gi1/0/2", w=86)
    port_box(p, 176, 262, "SW3 Gi1/0/2", w=86)
    port_box(p, 176, 110, "SW1 Gi1/0/3", w=86)
    port_box(p, 510, 110, "SW2 Gi1/0/1", w=86)
    p.text(320, 320, "10 Gbps = 2, 1 Gbps = 4, 100 Mbps = 19", size=10,
           anchor="middle", color="#555555")
    draw.save_hotspot("c2_hs_12007.gif", p, (510, 196, 86, 18), tag="left")


def hs_dtp_links():
    p = Pic(640, 330, "white")
    draw.caption(p, "Trunking modes of the four links (Catalyst switches with DTP)",
                 size=12)
    pos = {"SW1": (140, 90), "SW2": (500, 90), "SW3": (140, 250), "SW4": (500, 250)}
    for a, b in (("SW1", "SW2"), ("SW1", "SW3"), ("SW2", "SW4"), ("SW3", "SW4")):
        link(p, pos[a], pos[b])
    for name, (x, y) in pos.items():
        draw.switch(p, x, y, name)
    modes = [(190, 78, "start", "trunk"), (460, 76, "end", "dynamic auto"),
             (150, 140, "start", "dynamic desirable"),
             (150, 210, "start", "dynamic desirable"),
             (510, 140, "start", "dynamic desirable"),
             (510, 210, "start", "dynamic auto"),
             (190, 244, "start", "dynamic auto"), (460, 244, "end", "dynamic auto")]
    for x, y, anchor, text in modes:
        p.text(x, y, text, size=10, anchor=anchor, color="#333333")
    boxes = {"Link 1": (292, 81), "Link 2": (112, 166), "Link 3": (472, 166),
             "Link 4": (292, 241)}
    for label, (x, y) in boxes.items():
        port_box(p, x, y, label, w=56)
    draw.save_hotspot("c2_hs_12016.gif", p, (292, 241, 56, 18))


def hs_cdp_table():
    p = Pic(700, 200, "white")
    draw.caption(p, "SW1# show cdp neighbors", size=12)
    rows = [("Device ID", "Local Intrfce", "Holdtme", "Capability", "Platform", "Port ID"),
            ("DIST-1", "Gig 1/0/24", "152", "R S I", "C9300-48P", "Gig 1/0/1"),
            ("R-EDGE", "Gig 1/0/23", "167", "R B", "ISR4331", "Gig 0/0/1"),
            ("SEP00AB12CD34EF", "Gig 1/0/5", "131", "H P M", "IP Phone", "Port 1"),
            ("AP-FLOOR2", "Gig 1/0/12", "128", "T B I", "C9120AXI", "Gig 0")]
    cells = table(p, 10, 40, [150, 110, 80, 100, 110, 120], rows, size=11)
    p.text(10, 186, "SW1 connects to R-EDGE with the cable on its port Gig 1/0/23.",
           size=11, color="#555555")
    draw.save_hotspot("c2_hs_12025.gif", p, cells[(2, 5)], tag="left")


def hs_etherchannel():
    p = Pic(700, 250, "white")
    draw.caption(p, "SW1# show etherchannel summary", size=12)
    p.text(10, 46, "Flags:  D - down   P - bundled in port-channel   I - stand-alone   "
           "s - suspended", size=11, font=MONO)
    p.text(10, 62, "        H - Hot-standby (LACP only)   S - Layer2   U - in use",
           size=11, font=MONO)
    rows = [("Group", "Port-channel", "Protocol", "Ports", "", ""),
            ("1", "Po1(SU)", "LACP", "Gi1/0/1(P)", "Gi1/0/2(P)", "Gi1/0/3(s)"),
            ("2", "Po2(SU)", "LACP", "Gi1/0/5(H)", "Gi1/0/6(P)", "Gi1/0/7(P)"),
            ("3", "Po3(SD)", "LACP", "Gi1/0/9(I)", "Gi1/0/10(D)", "")]
    cells = table(p, 10, 80, [60, 110, 80, 140, 140, 140], rows, row_h=28)
    p.text(10, 210, "Po2 is configured with lacp max-bundle 2.", size=11,
           color="#555555")
    draw.save_hotspot("c2_hs_12034.gif", p, cells[(2, 3)])


def hs_vlan_hosts():
    p = Pic(640, 330, "white")
    draw.caption(p, "SW1 and its hosts (show vlan brief, VLANs 1002-1005 omitted)",
                 size=12)
    rows = [("VLAN", "Name", "Ports"),
            ("1", "default", "Gi1/0/6"),
            ("10", "SALES", "Gi1/0/1, Gi1/0/4"),
            ("20", "ENGINEERING", "Gi1/0/2, Gi1/0/5"),
            ("30", "GUESTS", "Gi1/0/3")]
    table(p, 330, 40, [50, 110, 140], rows, row_h=22, size=11)
    draw.switch(p, 160, 110, "SW1")
    hosts = [("A", "Gi1/0/2", 60), ("B", "Gi1/0/5", 180), ("C", "Gi1/0/3", 300),
             ("D", "Gi1/0/4", 420), ("E", "Gi1/0/1", 540)]
    target = None
    for name, port, x in hosts:
        p.line(160, 140, x, 240, sw=1.5)
        draw.pc(p, x, 258)
        p.text(x, 294, "Host " + name, size=11, font=SANS_BOLD, anchor="middle")
        p.text(x, 309, port, size=10, anchor="middle", color="#555555")
        if name == "B":
            target = (x - 28, 236, 56, 78)
    draw.save_hotspot("c2_hs_12043.gif", p, target)


def hs_aaa_server():
    p = Pic(720, 360, "white")
    draw.caption(p, "R1 management and the servers of the data centre", size=12)
    draw.pc(p, 60, 90, "Admin PC")
    draw.router(p, 270, 90, "R1")
    draw.switch(p, 520, 90, "DC-SW")
    link(p, (80, 90), (244, 90), "SSH")
    link(p, (296, 90), (488, 90))
    servers = [("10.9.9.11", 390), ("10.9.9.12", 480), ("10.9.9.13", 570),
               ("10.9.9.14", 660)]
    target = None
    for address, x in servers:
        p.line(520, 122, x, 173, sw=1.5)
        draw.server(p, x, 195)
        p.text(x, 234, address, size=10, anchor="middle")
        if address == "10.9.9.12":
            target = (x - 40, 170, 80, 70)
    p.rect(10, 150, 350, 340, fill="#101820", stroke="#444444", r=4)
    for k, s in enumerate(["R1# show running-config | section aaa|tacacs|radius",
                           "aaa new-model",
                           "aaa authentication login default group ADMINS local",
                           "aaa authentication dot1x default group radius",
                           "aaa group server tacacs+ ADMINS",
                           " server name TAC1",
                           "tacacs server TAC1",
                           " address ipv4 10.9.9.12",
                           "radius server RAD1",
                           " address ipv4 10.9.9.13"]):
        p.text(18, 170 + k * 17, s, size=10, font=MONO, color="#E6F0E6")
    p.text(380, 290, "R1 also has:", size=10, color="#555555")
    p.text(380, 306, "logging host 10.9.9.11", size=10, font=MONO)
    p.text(380, 322, "ntp server 10.9.9.14", size=10, font=MONO)
    draw.save_hotspot("c2_hs_12052.gif", p, target)


def hs_bpdu_guard():
    p = Pic(660, 320, "white")
    draw.caption(p, "Access ports of SW1 (Rapid PVST+)", size=12)
    draw.switch(p, 330, 70, "SW1")
    ports = [("Gi1/0/1", "portfast", "bpduguard enable", "switch", "Desk switch"),
             ("Gi1/0/2", "portfast", "no BPDU guard", "switch", "Hub-switch"),
             ("Gi1/0/3", "portfast", "bpduguard enable", "server", "Server"),
             ("Gi1/0/4", "no portfast", "no BPDU guard", "switch", "SW2"),
             ("Gi1/0/5", "portfast", "bpduguard enable", "pc", "PC")]
    target = None
    for k, (name, first, second, kind, label) in enumerate(ports):
        x = 70 + k * 130
        p.line(330, 100, x, 140, sw=1.5)
        rect = port_box(p, x - 30, 140, name, w=60)
        p.text(x, 176, first, size=10, anchor="middle", color="#555555")
        p.text(x, 190, second, size=10, anchor="middle", color="#555555")
        p.line(x, 196, x, 236, sw=1.5)
        if kind == "pc":
            draw.pc(p, x, 256, label)
        elif kind == "server":
            draw.server(p, x, 258)
            p.text(x, 304, label, size=11, anchor="middle")
        else:
            draw.switch(p, x, 256, None, scale=0.7)
            p.text(x, 290, label, size=11, anchor="middle")
        if name == "Gi1/0/1":
            target = rect
    p.text(10, 312, "The desk switch and SW2 send BPDUs; the hub-switch does not run STP.",
           size=10, color="#555555")
    draw.save_hotspot("c2_hs_12061.gif", p, target)


# -----------------------------------------------------------------------------
# Text drag and drop
# -----------------------------------------------------------------------------

TEXTDRAGS = {
    "c2_tdd12008": {
        "title": "CDP or LLDP",
        "rows": [("An IEEE standard (802.1AB) that devices of any vendor can run",
                  ["LLDP"]),
                 ("Runs on Cisco IOS interfaces by default, with nothing configured",
                  ["CDP"]),
                 ("Sends its advertisements every 30 seconds by default", ["LLDP"]),
                 ("Keeps a neighbour 180 seconds by default (holdtime)", ["CDP"])],
        "selections": ["CDP", "LLDP"],
    },
    "c2_tdd12017": {
        "title": "Rapid PVST+ port state and what the port does",
        "rows": [("Forwards user frames and learns source MAC addresses",
                  ["Forwarding"]),
                 ("Drops user frames and learns no MAC addresses", ["Discarding"]),
                 ("Drops user frames but adds source MAC addresses to the table",
                  ["Learning"])],
        "selections": ["Learning", "Blocking", "Forwarding", "Listening", "Discarding"],
    },
    "c2_tdd12026": {
        "title": "EtherChannel mode of each description",
        "rows": [("LACP: sends LACP packets to start the negotiation", ["active"]),
                 ("LACP: only answers LACP packets it receives", ["passive"]),
                 ("PAgP: sends PAgP packets to start the negotiation", ["desirable"]),
                 ("Bundles the ports with no negotiation protocol at all", ["on"])],
        "selections": ["passive", "on", "desirable", "auto", "active"],
    },
    "c2_tdd12035": {
        "title": "Fields of the 802.1Q tag",
        "rows": [("16 bits, value 0x8100, marks the frame as tagged", ["TPID"]),
                 ("3 bits, the Class of Service priority of the frame", ["PCP"]),
                 ("1 bit, marks a frame that may be dropped under congestion",
                  ["DEI"]),
                 ("12 bits, the VLAN the frame belongs to", ["VID"])],
        "selections": ["VID", "DEI", "TPID", "FCS", "PCP"],
    },
    "c2_tdd12044": {
        "title": "Management access method of each description",
        "rows": [("Encrypted CLI session across the network (TCP 22)", ["SSH"]),
                 ("Web-based management protected by TLS (TCP 443)", ["HTTPS"]),
                 ("CLI session across the network in clear text (TCP 23)",
                  ["Telnet"]),
                 ("Local CLI through a cable, no IP configuration needed",
                  ["Console"])],
        "selections": ["Console", "HTTP", "Telnet", "SSH", "HTTPS"],
    },
    "c2_tdd12053": {
        "title": "Kind of VLAN of each description",
        "rows": [("The VLAN every port of a new switch belongs to", ["Default VLAN"]),
                 ("Carries the frames of an IP phone, tagged on its access port",
                  ["Voice VLAN"]),
                 ("Set by switchport access vlan; carries the PCs' untagged frames",
                  ["Data VLAN"]),
                 ("Holds the SVI that administrators use to reach the switch",
                  ["Management VLAN"])],
        "selections": ["Management VLAN", "Native VLAN", "Data VLAN", "Default VLAN",
                       "Voice VLAN"],
    },
    "c2_tdd12062": {
        "title": "Allowed VLANs after each command (before it: 10,20,30)",
        "rows": [("switchport trunk allowed vlan add 40", ["10,20,30,40"]),
                 ("switchport trunk allowed vlan 40", ["40"]),
                 ("switchport trunk allowed vlan remove 20", ["10,30"]),
                 ("switchport trunk allowed vlan except 20", ["1-19,21-4094"])],
        "selections": ["10,30", "1-4094", "40", "10,20,30,40", "1-19,21-4094",
                       "10,20,30"],
    },
}


def text_drags():
    draw.TEXTDRAGS.update(TEXTDRAGS)
    for stem, layout in TEXTDRAGS.items():
        draw.draw_textdrag(stem, layout)


def draw_pictures():
    vlans_exhibits()
    trunks_exhibits()
    discovery_exhibits()
    etherchannel_exhibits()
    stp_exhibits()
    management_exhibits()
    ex_vlan_across_switches()
    ex_root_path_cost()
    hs_root_port()
    hs_dtp_links()
    hs_cdp_table()
    hs_etherchannel()
    hs_vlan_hosts()
    hs_aaa_server()
    hs_bpdu_guard()
    text_drags()
