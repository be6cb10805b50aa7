"""Pictures of the Network Fundamentals items on exam topics 1.1 to 1.10.

Hot-spot rectangles and drag-and-drop areas are recorded in draw's tables by
save_hotspot / save_dragdrop, so the items and the pictures cannot drift apart.
"""

import draw
from draw import Pic, caption, SANS_BOLD, MONO

# DejaVu Sans Mono advances 0.602 of its point size per character, which lets a
# hot spot sit exactly on a word of console output.
MONO_ADVANCE = 0.602
CONSOLE_SIZE = 12


def word_rect(lines, word):
    """The rectangle around the first occurrence of word in the lines of a
    console window drawn by draw.console_pic."""
    line_h = CONSOLE_SIZE + 6
    adv = CONSOLE_SIZE * MONO_ADVANCE
    for k, s in enumerate(lines):
        col = s.find(word)
        if col >= 0:
            return (int(16 + col * adv) - 3, 54 + k * line_h - CONSOLE_SIZE - 2,
                    int(len(word) * adv) + 6, line_h + 2)
    raise ValueError("%r is not in the console lines" % word)


def console_hotspot(name, title, lines, word, width):
    rect = word_rect(lines, word)
    draw.save_hotspot(name, draw.console_pic(title, lines, width, CONSOLE_SIZE), rect,
                      tag="left" if rect[0] > 140 else "above")


def letter(p, x, y, s):
    p.text(x, y, s, size=13, font=SANS_BOLD, anchor="middle", color="#1D4A80")


# ---------------------------------------------------------------------------
# Hot spots
# ---------------------------------------------------------------------------

def hs_roles():
    p = Pic(600, 310, "white")
    caption(p, "Branch network")
    draw.cloud(p, 80, 80, "Internet")
    draw.router(p, 260, 72)
    letter(p, 260, 108, "A")
    draw.firewall(p, 470, 72)
    letter(p, 512, 100, "B")
    draw.switch(p, 470, 190)
    letter(p, 470, 222, "C")
    draw.switch(p, 260, 190)
    letter(p, 260, 222, "D")
    draw.access_point(p, 90, 196)
    letter(p, 90, 226, "E")
    draw.pc(p, 260, 270)
    letter(p, 300, 276, "F")
    draw.server(p, 560, 262)
    letter(p, 530, 296, "G")
    p.line(120, 78, 232, 72, sw=2)
    p.line(288, 72, 444, 72, sw=2)
    p.line(470, 90, 470, 178, sw=2)
    p.line(438, 190, 292, 190, sw=2)
    p.line(228, 190, 110, 194, sw=2)
    p.line(260, 202, 260, 252, sw=2)
    p.line(502, 196, 546, 240, sw=2)
    draw.save_hotspot("c1_hs_roles.gif", p, (440, 50, 60, 46), tag="left")


DUPLEX_LINES = [
    "SW1# show interfaces GigabitEthernet0/1",
    "GigabitEthernet0/1 is up, line protocol is up (connected)",
    "  Hardware is Gigabit Ethernet, address is 0c1a.2b3c.4d01",
    "  MTU 1500 bytes, BW 100000 Kbit/sec, DLY 100 usec,",
    "  Half-duplex, 100Mb/s, media type is 10/100/1000BaseTX",
    "  5 minute input rate 812000 bits/sec, 142 packets/sec",
    "  5 minute output rate 903000 bits/sec, 155 packets/sec",
    "     1903442 packets input, 1288012233 bytes, 0 no buffer",
    "     Received 2210 broadcasts (1802 multicasts)",
    "     0 runts, 0 giants, 0 throttles",
    "     0 input errors, 0 CRC, 0 frame, 0 overrun, 0 ignored",
    "     2011873 packets output, 1402331009 bytes, 0 underruns",
    "     0 output errors, 3120 collisions, 0 interface resets",
    "     0 babbles, 1287 late collision, 0 deferred",
    "     0 lost carrier, 0 no carrier, 0 pause output",
]



def link_box(p, x, y, w, lines):
    p.rect(x, y, x + w, y + 18 * len(lines) + 10, fill="#F4F6FB", stroke="#7D8FAF")
    for k, s in enumerate(lines):
        p.text(x + 8, y + 20 + 18 * k, s, size=11)
    return (x, y, w, 18 * len(lines) + 10)


def hs_fiber():
    p = Pic(640, 330, "white")
    caption(p, "Campus links planned at 10 Gb/s unless shown otherwise")
    p.rect(14, 40, 250, 316, fill="#F8F8F8", stroke="#BBBBBB", r=6)
    p.text(24, 58, "Building 1", size=12, font=SANS_BOLD)
    p.rect(430, 40, 626, 316, fill="#F8F8F8", stroke="#BBBBBB", r=6)
    p.text(440, 58, "Building 2", size=12, font=SANS_BOLD)
    draw.switch(p, 180, 110, "Dist-1")
    draw.switch(p, 80, 250, "Acc-1")
    draw.pc(p, 200, 250, "PC")
    draw.switch(p, 530, 110, "Dist-2")
    draw.server(p, 530, 250, "Server")
    p.line(170, 122, 90, 238, sw=2)
    p.line(112, 250, 182, 250, sw=2)
    p.line(212, 110, 498, 110, sw=2)
    p.line(530, 122, 530, 226, sw=2)
    link_box(p, 24, 140, 100, ["Link 1", "220 m riser"])
    link_box(p, 136, 186, 106, ["Link 2", "1 Gb/s, 45 m"])
    target = link_box(p, 290, 44, 120, ["Link 3", "14 km to Bldg 2"])
    p.line(350, 90, 350, 110, sw=1, dash=(3, 3))
    link_box(p, 440, 160, 110, ["Link 4", "server, 5 m"])
    draw.save_hotspot("c1_hs_fiber.gif", p, target, tag="left")


def host_box(p, x, y, name, addr, gw):
    draw.pc(p, x + 24, y + 26)
    p.rect(x + 52, y, x + 232, y + 56, fill="#F4F6FB", stroke="#7D8FAF")
    p.text(x + 60, y + 16, name, size=11, font=SANS_BOLD)
    p.text(x + 60, y + 32, addr, size=11, font=MONO)
    p.text(x + 60, y + 48, "gateway " + gw, size=11, font=MONO)
    return (x, y - 4, 236, 64)


def hs_gateway():
    p = Pic(640, 330, "white")
    caption(p, "One LAN behind R1 G0/0 (172.16.10.65/27)")
    draw.router(p, 320, 70, "R1")
    draw.switch(p, 320, 170, "SW1")
    p.line(320, 82, 320, 160, sw=2)
    host_box(p, 14, 40, "Host A", "172.16.10.70/27", "172.16.10.65")
    host_box(p, 394, 40, "Host B", "172.16.10.94/27", "172.16.10.65")
    target = host_box(p, 14, 250, "Host C", "172.16.10.96/27", "172.16.10.65")
    host_box(p, 394, 250, "Host D", "172.16.10.80/27", "172.16.10.65")
    for x1, y1, x2 in ((246, 68, 290), (400, 66, 350), (246, 278, 290), (400, 276, 350)):
        p.line(x1, y1, x2, 172, sw=1.5)
    draw.save_hotspot("c1_hs_gateway.gif", p, target)


V6_IF_LINES = [
    "R1# show ipv6 interface GigabitEthernet0/0",
    "GigabitEthernet0/0 is up, line protocol is up",
    "  IPv6 is enabled, link-local address is FE80::1",
    "  No Virtual link-local address(es):",
    "  Global unicast address(es):",
    "    2001:DB8:ACAD:10::1, subnet is 2001:DB8:ACAD:10::/64",
    "  Joined group address(es):",
    "    FF02::1",
    "    FF02::2",
    "    FF02::1:FF00:1",
    "  MTU is 1500 bytes",
    "  ND DAD is enabled, number of DAD attempts: 1",
    "  ND router advertisements are sent every 200 seconds",
    "  Hosts use stateless autoconfig for addresses.",
]



IPCONFIG_LINES = [
    "C:\\> ipconfig /all",
    "Ethernet adapter Ethernet:",
    "   Connection-specific DNS Suffix  . :",
    "   Description . . . . . . . . . . . : Intel(R) Ethernet I219-LM",
    "   Physical Address. . . . . . . . . : 54-E1-AD-3C-0F-12",
    "   DHCP Enabled. . . . . . . . . . . : Yes",
    "   Autoconfiguration Enabled . . . . : Yes",
    "   Link-local IPv6 Address . . . . . : fe80::5d1c:2a7e:91b3:4c0d%12",
    "   Autoconfiguration IPv4 Address. . : 169.254.112.45(Preferred)",
    "   Subnet Mask . . . . . . . . . . . : 255.255.0.0",
    "   Default Gateway . . . . . . . . . :",
    "   DNS Servers . . . . . . . . . . . : fec0:0:0:ffff::1%1",
    "   NetBIOS over Tcpip. . . . . . . . : Enabled",
]



def hs_spineleaf():
    p = Pic(640, 300, "white")
    caption(p, "Data-centre fabric")
    spines = [(200, 70, "Spine 1"), (430, 70, "Spine 2")]
    leaves = [(80, 180, "Leaf 1"), (240, 180, "Leaf 2"), (400, 180, "Leaf 3"),
              (560, 180, "Leaf 4")]
    for sx, sy, _ in spines:
        for lx, ly, _ in leaves:
            p.line(sx, sy + 10, lx, ly - 12, sw=1.5)
    for x, y, name in spines + leaves:
        draw.switch(p, x, y, name)
    for lx, ly, _ in leaves[:3]:
        draw.server(p, lx, ly + 78)
        p.line(lx, ly + 10, lx, ly + 56, sw=1.5)
    draw.router(p, 560, 262, "WAN")
    p.line(560, 190, 560, 254, sw=1.5)
    draw.server(p, 590, 62)
    p.line(462, 68, 576, 62, sw=1.5)
    draw.save_hotspot("c1_hs_spineleaf.gif", p, (570, 36, 40, 52), tag="left")


EUI_LINES = [
    "R1# show ipv6 interface brief",
    "GigabitEthernet0/0     [up/up]",
    "    FE80::1",
    "    2001:DB8:A:1::1",
    "GigabitEthernet0/1     [up/up]",
    "    FE80::1",
    "    2001:DB8:A:2::FFFE:1",
    "GigabitEthernet0/2     [administratively down/down]",
    "    unassigned",
    "GigabitEthernet0/3     [up/up]",
    "    FE80::2A3:D1FF:FE5B:7C03",
    "    2001:DB8:A:3:2A3:D1FF:FE5B:7C03",
]



# Hot spots on a word of console output: (title, lines, word, width)
CONSOLE_HOTSPOTS = {
    "c1_hs_duplex.gif": ("Exhibit - SW1", DUPLEX_LINES, "1287 late collision", 640),
    "c1_hs_v6prefix.gif": ("Exhibit - R1", V6_IF_LINES, "2001:DB8:ACAD:10::/64", 640),
    "c1_hs_ipconfig.gif": ("Exhibit - PC1 (Windows)", IPCONFIG_LINES,
                           "169.254.112.45(Preferred)", 660),
    "c1_hs_eui64.gif": ("Exhibit - R1", EUI_LINES, "2001:DB8:A:3:2A3:D1FF:FE5B:7C03", 560),
}


# ---------------------------------------------------------------------------
# Diagram drag and drop (slot order is the P1, P2, ... order)
# ---------------------------------------------------------------------------

def dd_handshake():
    p = Pic(520, 300, "white")
    caption(p, "Opening a TCP connection to port 443")
    draw.pc(p, 70, 70, "Client")
    draw.server(p, 450, 70, "Server")
    p.line(70, 110, 70, 290, stroke="#999999", sw=1, dash=(4, 3))
    p.line(450, 116, 450, 290, stroke="#999999", sw=1, dash=(4, 3))
    slots = []
    names = ["SYN", "SYN, ACK", "ACK"]
    for k, name in enumerate(names):
        y = 160 + k * 50
        if k % 2 == 0:
            p.arrow(72, y, 448, y, sw=2)
        else:
            p.arrow(448, y, 72, y, sw=2)
        slots.append(("P%d" % (k + 1), name, 200, y - 34))
    draw.save_dragdrop("c1_dd_handshake.gif", p, slots, 120, 28)


def dd_table(name, title, rows, piece_w, width=600, row_h=44, text_x=30):
    """A table of descriptions with an empty box at the right of each row."""
    p = Pic(width, 50 + row_h * len(rows), "white")
    caption(p, title)
    slots = []
    for k, (text, piece) in enumerate(rows):
        y = 40 + k * row_h
        p.rect(10, y, width - 10, y + row_h - 4,
               fill="#EEF2FA" if k % 2 == 0 else "#F8FAFE", stroke="#C5CEE0")
        for j, part in enumerate(text.split("|")):
            p.text(text_x, y + 18 + 16 * j - 8 * (len(text.split("|")) - 1) + 6,
                   part, size=12)
        slots.append(("P%d" % (k + 1), piece, width - 20 - piece_w, y + 6))
    draw.save_dragdrop(name, p, slots, piece_w, row_h - 16)


def dd_roles():
    dd_table("c1_dd_roles.gif", "Network components", [
        ("Forwards frames inside one VLAN by destination MAC address", "Layer 2 switch"),
        ("Switches frames and also routes between its VLAN interfaces", "Layer 3 switch"),
        ("Forwards packets between the branch LAN and the WAN", "Router"),
        ("Manages the configuration and RF of lightweight APs", "WLC"),
        ("Applies application-aware policy and intrusion prevention", "NGFW"),
    ], 140, width=640)


def dd_media():
    dd_table("c1_dd_media.gif", "Choose the medium for each link", [
        ("10 Gb/s between two sites 25 km apart", "Single-mode fibre"),
        ("10 Gb/s riser link of 250 m inside a building", "Multimode fibre"),
        ("PoE IP phone 60 m from the access switch", "UTP copper"),
        ("Laptops that roam across an open-plan office", "Wireless (shared)"),
    ], 160, width=620)


def dd_private():
    dd_table("c1_dd_private.gif", "Kind of IPv4 address", [
        ("172.31.200.9", "RFC 1918 private"),
        ("172.32.0.9", "Public"),
        ("169.254.10.9", "Link-local (APIPA)"),
        ("127.0.0.9", "Loopback"),
    ], 170, width=440)


def dd_v6types():
    dd_table("c1_dd_v6types.gif", "IPv6 address type", [
        ("FD12:3456:789A:1::10", "Unique local"),
        ("FF02::1:FF00:10", "Multicast"),
        ("2001:DB8:CAFE:1::10", "Global unicast"),
        ("FE80::10", "Link-local"),
    ], 150, width=440)


def dd_subnet():
    dd_table("c1_dd_subnet.gif", "Host 10.40.7.100/26", [
        ("Subnet (network) address", "10.40.7.64"),
        ("First usable host address", "10.40.7.65"),
        ("Last usable host address", "10.40.7.126"),
        ("Broadcast address", "10.40.7.127"),
    ], 130, width=460)


def dd_tiers():
    p = Pic(660, 320, "white")
    caption(p, "Three-tier campus")
    rows = [(80, [(230, "C1"), (370, "C2")]),
            (170, [(150, "D1"), (300, "D2"), (450, "D3")]),
            (260, [(90, "A1"), (200, "A2"), (310, "A3"), (420, "A4")])]
    for (y1, upper), (y2, lower) in zip(rows, rows[1:]):
        for x1, _ in upper:
            for x2, _ in lower:
                if abs(x1 - x2) < 200:
                    p.line(x1, y1 + 10, x2, y2 - 12, sw=1.2, stroke="#666666")
    for y, devs in rows:
        for x, name in devs:
            draw.switch(p, x, y)
            p.text(x, y + 26, name, size=10, anchor="middle")
    names = ["Core", "Distribution", "Access"]
    slots = [("P%d" % (k + 1), name, 520, y - 14)
             for k, ((y, _), name) in enumerate(zip(rows, names))]
    draw.save_dragdrop("c1_dd_tiers.gif", p, slots, 120, 28)


# ---------------------------------------------------------------------------
# Exhibits: (title, console lines)
# ---------------------------------------------------------------------------

EXHIBITS = {
    "c1_ex_crc.gif": ("Exhibit - SW2", [
        "SW2# show interfaces GigabitEthernet1/0/12",
        "GigabitEthernet1/0/12 is up, line protocol is up (connected)",
        "  Hardware is Gigabit Ethernet, address is 70b3.1722.4c8c",
        "  Full-duplex, 1000Mb/s, media type is 10/100/1000BaseTX",
        "  5 minute input rate 2210000 bits/sec, 391 packets/sec",
        "     8826104 packets input, 5120934871 bytes, 0 no buffer",
        "     0 runts, 0 giants, 0 throttles",
        "     4312 input errors, 4298 CRC, 14 frame, 0 overrun, 0 ignored",
        "     9120331 packets output, 6011297418 bytes, 0 underruns",
        "     0 output errors, 0 collisions, 1 interface resets",
        "     0 babbles, 0 late collision, 0 deferred",
    ]),
    "c1_ex_overlap.gif": ("Exhibit - R1", [
        "R1# show running-config interface GigabitEthernet0/0",
        "Building configuration...",
        "",
        "Current configuration : 96 bytes",
        "!",
        "interface GigabitEthernet0/0",
        " ip address 192.168.1.1 255.255.255.128",
        " negotiation auto",
        "end",
        "",
        "R1# configure terminal",
        "R1(config)# interface GigabitEthernet0/1",
        "R1(config-if)# ip address 192.168.1.65 255.255.255.192",
        "% 192.168.1.64 overlaps with GigabitEthernet0/0",
    ]),
    "c1_ex_status.gif": ("Exhibit - SW1", [
        "SW1# show interfaces status",
        "Port      Name      Status       Vlan  Duplex  Speed  Type",
        "Gi1/0/1   Server-A  connected    10    a-full  a-1000 10/100/1000BaseTX",
        "Gi1/0/2   Printer   connected    20    a-half  a-100  10/100/1000BaseTX",
        "Gi1/0/3   Spare     disabled     1       auto    auto 10/100/1000BaseTX",
        "Gi1/0/4   PC-Lab    notconnect   10      auto    auto 10/100/1000BaseTX",
        "Gi1/0/5   Camera    err-disabled 30      auto    auto 10/100/1000BaseTX",
    ]),
    "c1_ex_linuxroute.gif": ("Exhibit - Linux host", [
        "user@host:~$ ip -br address",
        "lo       UNKNOWN  127.0.0.1/8 ::1/128",
        "ens33    UP       10.1.1.50/24 fe80::20c:29ff:fe4d:1a2b/64",
        "user@host:~$ ip route",
        "10.1.1.0/24 dev ens33 proto kernel scope link src 10.1.1.50",
        "user@host:~$ ping -c 2 10.1.1.1",
        "64 bytes from 10.1.1.1: icmp_seq=1 ttl=255 time=0.61 ms",
        "64 bytes from 10.1.1.1: icmp_seq=2 ttl=255 time=0.58 ms",
        "user@host:~$ ping -c 2 198.51.100.7",
        "ping: connect: Network is unreachable",
    ]),
    "c1_ex_runts.gif": ("Exhibit - R2", [
        "R2# show interfaces GigabitEthernet0/0/0",
        "GigabitEthernet0/0/0 is up, line protocol is up",
        "  Hardware is ISR4331-3x1GE, address is 00a3.8e11.20c0",
        "  Internet address is 10.5.5.2/24",
        "  Full Duplex, 100Mbps, link type is force-up, media type is RJ45",
        "  5 minute input rate 1624000 bits/sec, 288 packets/sec",
        "     2210548 packets input, 1403118842 bytes, 0 no buffer",
        "     5120 runts, 0 giants, 0 throttles",
        "     7791 input errors, 2671 CRC, 0 frame, 0 overrun, 0 ignored",
        "     1987331 packets output, 1290087165 bytes, 0 underruns",
        "     0 output errors, 0 collisions, 0 interface resets",
    ]),
}


def draw_pictures():
    for f in (hs_roles, hs_fiber, hs_gateway, hs_spineleaf, dd_handshake, dd_roles,
              dd_media, dd_private, dd_v6types, dd_subnet, dd_tiers):
        f()
    for name, (title, lines, word, width) in CONSOLE_HOTSPOTS.items():
        console_hotspot(name, title, lines, word, width)
    for name, (title, lines) in EXHIBITS.items():
        draw.console_picture(name, title, lines)
