"""Pictures of exam topics 3.4 (single-area OSPFv2) and 3.5 (first-hop redundancy).

Exhibits are c4_ex_<item>.gif, diagram drag and drops c4_dd_<name>.gif and the
answer pictures of the OSPF simulations c4_sim<item>.gif.  Every drag-and-drop
lists its pieces (P1, P2, ...) in an order that differs from the order of the
boxes on the picture, so the piece list never gives the answer away.
"""

import os

import draw
from draw import (Pic, SANS_BOLD, DARK_BLUE, caption, router, switch, pc,
                  console_picture, save_dragdrop, draw_solution, CONFIG_MSG,
                  END_MSG)

NEIGHBOR_HEAD = ("Neighbor ID     Pri   State           Dead Time   Address"
                 "         Interface")
BRIEF_HEAD = "Interface    PID   Area            IP Address/Mask    Cost  State Nbrs F/C"
STANDBY_BRIEF_HEAD = [
    "                     P indicates configured to preempt.",
    "                     |",
    "Interface   Grp  Pri P State   Active          Standby         Virtual IP",
]


# ---------------------------------------------------------------------------
# Exhibits: show output and configurations
# ---------------------------------------------------------------------------

def exhibits():
    console_picture("c4_ex_14003.gif", "Exhibit - OSPF neighbors of R1", [
        "R1# show ip ospf neighbor",
        "",
        NEIGHBOR_HEAD,
        "2.2.2.2           1   FULL/BDR        00:00:36    10.1.1.2"
        "        GigabitEthernet0/0",
        "3.3.3.3         100   FULL/DR         00:00:33    10.1.1.3"
        "        GigabitEthernet0/0",
        "4.4.4.4           1   2WAY/DROTHER    00:00:38    10.1.1.4"
        "        GigabitEthernet0/0",
    ], width=760)
    console_picture("c4_ex_14005.gif", "Exhibit - OSPF on GigabitEthernet0/1 of R1", [
        "R1# show ip ospf interface GigabitEthernet0/1",
        "GigabitEthernet0/1 is up, line protocol is up",
        "  Internet Address 10.0.12.1/24, Interface ID 2, Area 0",
        "  Attached via Network Statement",
        "  Process ID 1, Router ID 1.1.1.1, Network Type POINT_TO_POINT, Cost: 1",
        "  Transmit Delay is 1 sec, State POINT_TO_POINT",
        "  Timer intervals configured, Hello 10, Dead 40, Wait 40, Retransmit 5",
        "    Hello due in 00:00:04",
        "  Neighbor Count is 1, Adjacent neighbor count is 1",
        "    Adjacent with neighbor 2.2.2.2",
    ])
    console_picture("c4_ex_14008.gif", "Exhibit - the link between R1 and R2", [
        "R1# show ip ospf interface GigabitEthernet0/0 | include Internet|Timer|Type",
        "  Internet Address 172.16.12.1/30, Interface ID 1, Area 0",
        "  Process ID 1, Router ID 1.1.1.1, Network Type BROADCAST, Cost: 1",
        "  Timer intervals configured, Hello 10, Dead 40, Wait 40, Retransmit 5",
        "",
        "R2# show ip ospf interface GigabitEthernet0/0 | include Internet|Timer|Type",
        "  Internet Address 172.16.12.2/30, Interface ID 1, Area 0",
        "  Process ID 1, Router ID 2.2.2.2, Network Type BROADCAST, Cost: 1",
        "  Timer intervals configured, Hello 5, Dead 20, Wait 20, Retransmit 5",
        "",
        "R2# show ip ospf neighbor",
        "R2#",
    ], width=700)
    console_picture("c4_ex_14012.gif", "Exhibit - R1, checked twice five minutes apart", [
        "R1# show ip ospf neighbor",
        "",
        NEIGHBOR_HEAD,
        "2.2.2.2           1   EXSTART/DR      00:00:37    10.0.12.2"
        "       GigabitEthernet0/1",
        "",
        "R1# show ip ospf neighbor",
        "",
        NEIGHBOR_HEAD,
        "2.2.2.2           1   EXSTART/DR      00:00:34    10.0.12.2"
        "       GigabitEthernet0/1",
    ], width=760)
    console_picture("c4_ex_14015.gif", "Exhibit - routing protocols of R2", [
        "R2# show ip protocols",
        "*** IP Routing is NSF aware ***",
        "",
        "Routing Protocol is \"ospf 1\"",
        "  Outgoing update filter list for all interfaces is not set",
        "  Incoming update filter list for all interfaces is not set",
        "  Router ID 2.2.2.2",
        "  Number of areas in this router is 1. 1 normal 0 stub 0 nssa",
        "  Maximum path: 4",
        "  Routing for Networks:",
        "    10.0.0.0 0.0.255.255 area 0",
        "    192.168.2.0 0.0.0.255 area 0",
        "  Passive Interface(s):",
        "    GigabitEthernet0/0",
        "  Routing Information Sources:",
        "    Gateway         Distance      Last Update",
        "    1.1.1.1              110      00:04:12",
        "    3.3.3.3              110      00:04:10",
        "  Distance: (default is 110)",
    ])
    console_picture("c4_ex_14020.gif", "Exhibit - HSRP on the VLAN 10 gateway R1", [
        "R1# show standby brief",
    ] + STANDBY_BRIEF_HEAD + [
        "Gi0/0       10   105 P Standby 192.168.10.3    local           192.168.10.1",
    ], width=720)
    console_picture("c4_ex_14021.gif", "Exhibit - configurations of R1 and R2", [
        "R1# show running-config | section router ospf",
        "router ospf 1",
        " router-id 1.1.1.1",
        " network 10.1.12.0 0.0.0.255 area 0",
        "",
        "R2# show running-config | section router ospf",
        "router ospf 20",
        " network 10.1.12.0 0.0.0.255 area 1",
        "",
        "R1#",
        "%OSPF-4-ERRRCV: Received invalid packet: mismatch area ID, from backbone",
        "  area must be virtual-link but not found from 10.1.12.2, GigabitEthernet0/0",
    ])
    console_picture("c4_ex_14027.gif", "Exhibit - HSRP on R1 after its reload", [
        "R1# show standby GigabitEthernet0/0",
        "GigabitEthernet0/0 - Group 1",
        "  State is Standby",
        "    4 state changes, last state change 00:02:11",
        "  Virtual IP address is 192.168.10.1",
        "  Active virtual MAC address is 0000.0c07.ac01 (MAC Not In Use)",
        "    Local virtual MAC address is 0000.0c07.ac01 (v1 default)",
        "  Hello time 3 sec, hold time 10 sec",
        "    Next hello sent in 1.216 secs",
        "  Preemption disabled",
        "  Active router is 192.168.10.3, priority 100 (expires in 9.504 sec)",
        "  Standby router is local",
        "  Priority 110 (configured 110)",
        "  Group name is \"hsrp-Gi0/0-1\" (default)",
    ])
    console_picture("c4_ex_14034.gif", "Exhibit - OSPF neighbors of R3", [
        "R3# show ip ospf neighbor",
        "",
        NEIGHBOR_HEAD,
        "2.2.2.2           0   FULL/  -        00:00:35    10.0.23.2"
        "       GigabitEthernet0/1",
    ], width=760)
    console_picture("c4_ex_14037.gif", "Exhibit - interfaces and OSPF of R7", [
        "R7# show ip interface brief",
        "Interface              IP-Address      OK? Method Status   Protocol",
        "GigabitEthernet0/0     10.20.1.1       YES manual up       up",
        "GigabitEthernet0/1     10.20.2.1       YES manual up       up",
        "GigabitEthernet0/2     10.21.0.1       YES manual up       up",
        "GigabitEthernet0/3     172.20.1.1      YES manual up       up",
        "Loopback0              10.20.255.7     YES manual up       up",
        "",
        "R7# show running-config | section router ospf",
        "router ospf 1",
        " network 10.20.0.0 0.0.255.255 area 0",
    ], width=680)
    console_picture("c4_ex_14040.gif", "Exhibit - OSPF neighbors of R4 on a shared LAN", [
        "R4# show ip ospf neighbor",
        "",
        NEIGHBOR_HEAD,
        "1.1.1.1         100   FULL/DR         00:00:31    172.16.0.1"
        "      GigabitEthernet0/0",
        "2.2.2.2          50   FULL/BDR        00:00:39    172.16.0.2"
        "      GigabitEthernet0/0",
        "3.3.3.3           1   2WAY/DROTHER    00:00:36    172.16.0.3"
        "      GigabitEthernet0/0",
    ], width=760)
    console_picture("c4_ex_14042.gif", "Exhibit - gateways of VLAN 10 and the ARP table of PC1", [
        "R1# show standby brief",
    ] + STANDBY_BRIEF_HEAD + [
        "Gi0/0       10   110 P Active  local           192.168.10.3    192.168.10.1",
        "",
        "R2# show standby brief",
    ] + STANDBY_BRIEF_HEAD[2:] + [
        "Gi0/0       10   100 P Standby 192.168.10.2    local           192.168.10.1",
        "",
        "C:\\> arp -a",
        "Interface: 192.168.10.50 --- 0x7",
        "  Internet Address      Physical Address      Type",
        "  192.168.10.1          00-00-0c-07-ac-0a     dynamic",
    ], width=740)
    console_picture("c4_ex_14047.gif", "Exhibit - Loopback0 of R5 and the route on R2", [
        "R5# show running-config interface Loopback0",
        "interface Loopback0",
        " ip address 10.5.5.5 255.255.255.0",
        "",
        "R2# show ip route ospf | begin Gateway",
        "Gateway of last resort is not set",
        "",
        "      10.0.0.0/8 is variably subnetted, 3 subnets, 2 masks",
        "O        10.5.5.5/32 [110/2] via 10.0.25.5, 00:03:41, GigabitEthernet0/3",
    ], width=680)
    console_picture("c4_ex_14050.gif", "Exhibit - HSRP configuration of R1 and R2", [
        "R1# show running-config interface GigabitEthernet0/0",
        "interface GigabitEthernet0/0",
        " ip address 192.168.20.2 255.255.255.0",
        " standby 20 ip 192.168.20.1",
        " standby 20 priority 110",
        " standby 20 preempt",
        " standby 20 track 1 decrement 20",
        "!",
        "track 1 interface GigabitEthernet0/1 line-protocol",
        "",
        "R2# show running-config interface GigabitEthernet0/0",
        "interface GigabitEthernet0/0",
        " ip address 192.168.20.3 255.255.255.0",
        " standby 20 ip 192.168.20.1",
        " standby 20 preempt",
    ])
    console_picture("c4_ex_14054.gif", "Exhibit - OSPF interfaces of R1", [
        "R1# show ip ospf interface brief",
        BRIEF_HEAD,
        "Lo0          1     0               1.1.1.1/32         1     LOOP  0/0",
        "Gi0/2        1     0               172.16.0.1/24      1     DROTH 3/2",
        "Gi0/1        1     0               10.0.12.1/24       1     P2P   1/1",
        "Gi0/0        1     0               192.168.1.1/24     1     DR    0/0",
    ], width=700)
    dr_election()
    path_costs()


def dr_election():
    p = Pic(600, 270, "white")
    caption(p, "Four routers on one Ethernet segment (OSPF area 0)")
    switch(p, 300, 150, "SW1")
    routers = [(80, 70, "R1", "priority 1", "router ID 4.4.4.4"),
               (520, 70, "R2", "priority 10", "router ID 1.1.1.1"),
               (80, 215, "R3", "priority 10", "router ID 3.3.3.3"),
               (520, 215, "R4", "priority 0", "router ID 9.9.9.9")]
    for x, y, name, prio, rid in routers:
        p.line(x, y, 300, 150, stroke="#555555", sw=1.5)
    for x, y, name, prio, rid in routers:
        router(p, x, y, name)
        tx = x + 40 if x < 300 else x - 40
        anchor = "start" if x < 300 else "end"
        p.text(tx, y - 6, prio, size=11, anchor=anchor, color=DARK_BLUE)
        p.text(tx, y + 9, rid, size=11, anchor=anchor, color=DARK_BLUE)
    p.text(300, 258, "All four routers start OSPF at the same time.", size=11,
           anchor="middle", color="#555555")
    p.save(os.path.join(draw.QUESTION_DIR, "c4_ex_14018.gif"))


def path_costs():
    p = Pic(620, 290, "white")
    caption(p, "OSPF interface costs (the same at both ends of each link)")
    pos = {"R1": (70, 150), "R2": (300, 60), "R3": (300, 240), "R4": (480, 150)}
    links = [("R1", "R2", "cost 10"), ("R2", "R4", "cost 10"),
             ("R1", "R3", "cost 5"), ("R3", "R4", "cost 20")]
    for a, b, cost in links:
        (x1, y1), (x2, y2) = pos[a], pos[b]
        p.line(x1, y1, x2, y2, sw=2)
        mx, my = (x1 + x2) / 2, (y1 + y2) / 2
        p.rect(mx - 30, my - 13, mx + 30, my + 5, fill="white", stroke=None)
        p.text(mx, my, cost, size=11, anchor="middle", color=DARK_BLUE)
    for name, (x, y) in pos.items():
        router(p, x, y, name)
    p.line(506, 150, 536, 150, sw=2)
    p.text(542, 135, "LAN", size=11, font=SANS_BOLD)
    p.text(542, 150, "10.4.4.0/24", size=10, color=DARK_BLUE)
    p.text(542, 165, "cost 1", size=10, color=DARK_BLUE)
    p.save(os.path.join(draw.QUESTION_DIR, "c4_ex_14053.gif"))


# ---------------------------------------------------------------------------
# Diagram drag and drops
# ---------------------------------------------------------------------------

def save_by_piece(name, p, by_piece, w, h):
    """by_piece maps piece numbers to their boxes; the boxes are handed over
    in piece order (P1, P2, ...), which is not the order they sit in."""
    save_dragdrop(name, p, [by_piece[n] for n in sorted(by_piece)], w, h)


def table_dragdrop(name, title, rows, piece_of_row, w=180, h=28, text_x=230,
                   slot_x=24, row_h=44, width=600):
    """Rows of (description, answer) with an empty box each.  piece_of_row[k]
    is the piece number of row k, so the pieces are listed out of row order."""
    height = 40 + row_h * len(rows) + 10
    p = Pic(width, height, "white")
    caption(p, title)
    by_piece = {}
    for k, (label, answer) in enumerate(rows):
        y = 34 + k * row_h
        p.rect(12, y, width - 12, y + row_h - 6,
               fill="#EEF2FA" if k % 2 == 0 else "#F8FAFE", stroke="#C5CEE0")
        p.text(text_x, y + (row_h - 6) / 2 + 5, label, size=12)
        by_piece[piece_of_row[k]] = ("P%d" % piece_of_row[k], answer, slot_x,
                                    y + (row_h - 6 - h) // 2)
    save_by_piece(name, p, by_piece, w, h)


def dd_neighbor_states():
    p = Pic(640, 250, "white")
    caption(p, "OSPF neighbor states on a broadcast link, from Down to the end")
    states_in_time = ["Init", "2-Way", "ExStart", "Exchange", "Loading", "Full"]
    piece_of_state = [4, 1, 6, 2, 5, 3]
    p.text(20, 66, "Down", size=13, font=SANS_BOLD, color=DARK_BLUE)
    by_piece = {}
    for k, state in enumerate(states_in_time):
        col, row = k % 3, k // 3
        x, y = 80 + col * 190, 48 + row * 100
        if col < 2:
            p.arrow(x + 132, y + 14, x + 182, y + 14, sw=2)
        by_piece[piece_of_state[k]] = ("P%d" % piece_of_state[k], state, x, y)
        p.text(x + 66, y + 48, "step %d" % (k + 1), size=10, anchor="middle",
               color="#555555")
    p.arrow(60, 62, 76, 62, sw=2)
    p.line(512, 92, 512, 120, sw=2)
    p.line(512, 120, 60, 120, sw=2)
    p.line(60, 120, 60, 162, sw=2)
    p.arrow(60, 162, 76, 162, sw=2)
    save_by_piece("c4_dd_states.gif", p, by_piece, 130, 28)


def dd_hsrp_roles():
    p = Pic(640, 330, "white")
    caption(p, "HSRP group 1 on VLAN 10")
    router(p, 150, 80, "R1")
    router(p, 490, 80, "R2")
    p.text(150, 132, "Gi0/0 192.168.10.2", size=10, anchor="middle")
    p.text(150, 146, "standby 1 priority 120", size=10, anchor="middle", color=DARK_BLUE)
    p.text(150, 160, "standby 1 preempt", size=10, anchor="middle", color=DARK_BLUE)
    p.text(490, 132, "Gi0/0 192.168.10.3", size=10, anchor="middle")
    p.text(490, 146, "standby 1 priority 100", size=10, anchor="middle", color=DARK_BLUE)
    p.text(490, 160, "standby 1 preempt", size=10, anchor="middle", color=DARK_BLUE)
    p.text(320, 62, "standby 1 ip 192.168.10.1", size=11, anchor="middle",
           color=DARK_BLUE)
    p.rect(232, 72, 408, 152, fill="none", stroke="#7D8FAF", sw=1.2, dash=(6, 4))
    p.text(320, 92, "Virtual router", size=11, font=SANS_BOLD, anchor="middle")
    p.text(320, 108, "MAC address:", size=10, anchor="middle", color="#555555")
    switch(p, 320, 220, None)
    p.line(150, 170, 300, 208, stroke="#555555", sw=1.5)
    p.line(490, 170, 340, 208, stroke="#555555", sw=1.5)
    p.line(320, 232, 320, 262, stroke="#555555", sw=1.5)
    pc(p, 320, 280)
    p.text(352, 276, "PC1 192.168.10.50", size=10)
    p.text(352, 306, "Default gateway:", size=10, color="#555555")
    slots = [("P1", "Standby router", 430, 178),
             ("P2", "0000.0c07.ac01", 250, 114),
             ("P3", "Active router", 90, 178),
             ("P4", "192.168.10.1", 450, 292)]
    save_dragdrop("c4_dd_hsrp.gif", p, slots, 140, 28)


def dd_fhrp():
    p = Pic(640, 196, "white")
    caption(p, "First-hop redundancy protocols")
    for s, x in [("Protocol", 24), ("Forwarding model", 110), ("Hello address", 390)]:
        p.text(x, 48, s, size=11, font=SANS_BOLD, color="#555555")
    rows = [("HSRPv1", "Cisco; one active, one standby", "224.0.0.2"),
            ("VRRP", "IETF standard; one master", "224.0.0.18"),
            ("GLBP", "Cisco; up to four forwarders", "224.0.0.102")]
    model_piece, address_piece = [5, 3, 1], [2, 6, 4]
    by_piece = {}
    for k, (name, model, address) in enumerate(rows):
        y = 58 + k * 44
        p.rect(12, y, 628, y + 38, fill="#EEF2FA" if k % 2 == 0 else "#F8FAFE",
               stroke="#C5CEE0")
        p.text(20, y + 24, name, size=12, font=SANS_BOLD)
        by_piece[model_piece[k]] = ("P%d" % model_piece[k], model, 100, y + 5)
        by_piece[address_piece[k]] = ("P%d" % address_piece[k], address, 382, y + 5)
    save_by_piece("c4_dd_fhrp.gif", p, by_piece, 240, 28)


def dd_router_id():
    table_dragdrop("c4_dd_rid.gif", "How an OSPF router chooses its router ID", [
        ("1st choice", "router-id command"),
        ("2nd choice (no router-id command)", "Highest loopback IPv4"),
        ("3rd choice (no loopback up)", "Highest other interface IPv4"),
    ], [3, 1, 2], w=210, text_x=250, width=620)


def dd_wildcards():
    table_dragdrop("c4_dd_wildcard.gif",
                   "Wildcard mask of each network command (match the whole range)", [
                       ("network 10.1.1.0 ____ area 0  for 10.1.1.0/24", "0.0.0.255"),
                       ("network 10.1.2.4 ____ area 0  for 10.1.2.4/30", "0.0.0.3"),
                       ("network 10.1.3.64 ____ area 0  for 10.1.3.64/26", "0.0.0.63"),
                       ("network 10.1.4.1 ____ area 0  for 10.1.4.1 only", "0.0.0.0"),
                       ("network 10.16.0.0 ____ area 0  for 10.16.0.0/12", "0.15.255.255"),
                   ], [2, 5, 1, 4, 3], w=130, text_x=170, width=620)


def dd_packets():
    table_dragdrop("c4_dd_packets.gif", "OSPF packet types", [
        ("Discovers neighbors and keeps adjacencies alive", "Hello"),
        ("Lists the LSA headers of the database (ExStart/Exchange)",
         "Database Description"),
        ("Asks a neighbor for specific LSAs it is missing", "Link-State Request"),
        ("Carries the full LSAs themselves", "Link-State Update"),
        ("Confirms that LSAs were received", "Link-State Ack"),
    ], [3, 5, 1, 4, 2], w=170, text_x=200, width=640)


def dd_show_commands():
    table_dragdrop("c4_dd_showcmds.gif", "Which OSPF command shows it?", [
        ("Neighbor states such as FULL/DR and 2WAY/DROTHER", "show ip ospf neighbor"),
        ("Network type, cost, timers and DR of one interface",
         "show ip ospf interface"),
        ("Networks of the process and passive interfaces", "show ip protocols"),
        ("LSAs the router holds for the area", "show ip ospf database"),
    ], [2, 4, 1, 3], w=200, text_x=232, width=660)


# ---------------------------------------------------------------------------
# Simulations on the three-router topology
# ---------------------------------------------------------------------------

def adjacency(neighbor, interface):
    return ("%%OSPF-5-ADJCHG: Process 1, Nbr %s on %s from LOADING to FULL, "
            "Loading Done" % (neighbor, interface))


SIM_TRACKS = {
    14025: (1, "c4_sim14025.gif", "R1 - OSPF on exact interface addresses", [
        ("R1>", "enable", ""),
        ("R1#", "configure terminal", CONFIG_MSG),
        ("R1(config)#", "router ospf 1", ""),
        ("R1(config-router)#", "router-id 1.1.1.1", ""),
        ("R1(config-router)#", "network 10.0.12.1 0.0.0.0 area 0",
         adjacency("2.2.2.2", "GigabitEthernet0/1")),
        ("R1(config-router)#", "network 192.168.1.1 0.0.0.0 area 0", ""),
        ("R1(config-router)#", "passive-interface GigabitEthernet0/0", ""),
        ("R1(config-router)#", "exit", ""),
        ("R1(config)#", "interface GigabitEthernet0/1", ""),
        ("R1(config-if)#", "ip ospf cost 10", ""),
        ("R1(config-if)#", "end", END_MSG),
    ]),
    14039: (2, "c4_sim14039.gif", "R2 - passive by default, hellos on the links", [
        ("R2>", "enable", ""),
        ("R2#", "configure terminal", CONFIG_MSG),
        ("R2(config)#", "router ospf 1", ""),
        ("R2(config-router)#", "router-id 2.2.2.2", ""),
        ("R2(config-router)#", "passive-interface default", ""),
        ("R2(config-router)#", "no passive-interface GigabitEthernet0/1", ""),
        ("R2(config-router)#", "no passive-interface GigabitEthernet0/2", ""),
        ("R2(config-router)#", "network 10.0.0.0 0.0.255.255 area 0",
         adjacency("1.1.1.1", "GigabitEthernet0/1") + "|"
         + adjacency("3.3.3.3", "GigabitEthernet0/2")),
        ("R2(config-router)#", "network 192.168.2.0 0.0.0.255 area 0", ""),
        ("R2(config-router)#", "end", END_MSG),
    ]),
    14046: (3, "c4_sim14046.gif", "R3 - every interface in area 0 and a default route", [
        ("R3>", "enable", ""),
        ("R3#", "configure terminal", CONFIG_MSG),
        ("R3(config)#", "router ospf 1", ""),
        ("R3(config-router)#", "router-id 3.3.3.3", ""),
        ("R3(config-router)#", "network 0.0.0.0 255.255.255.255 area 0",
         adjacency("2.2.2.2", "GigabitEthernet0/1")),
        ("R3(config-router)#", "passive-interface GigabitEthernet0/0", ""),
        ("R3(config-router)#", "default-information originate", ""),
        ("R3(config-router)#", "end", END_MSG),
    ]),
}


def simulations():
    draw.SIM_TRACKS.update(SIM_TRACKS)
    for router_no, picture, title, steps in SIM_TRACKS.values():
        draw_solution(os.path.join(draw.QUESTION_DIR, picture), router_no, title,
                      [prompt + command for prompt, command, _ in steps])


def draw_pictures():
    exhibits()
    dd_neighbor_states()
    dd_hsrp_roles()
    dd_fhrp()
    dd_router_id()
    dd_wildcards()
    dd_packets()
    dd_show_commands()
    simulations()
