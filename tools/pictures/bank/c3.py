"""Pictures of exam topics 3.1-3.3: the routing table, the forwarding decision and
static routes (routing-table exhibits, hot spots on tables and topologies, and the
answer pictures of the static-route simulations)."""

import os

import draw
from picturelib import Pic, MONO, SANS, SANS_BOLD, DARK_BLUE, text_width

CODES = [
    "Codes: L - local, C - connected, S - static, R - RIP, M - mobile, B - BGP",
    "       D - EIGRP, EX - EIGRP external, O - OSPF, IA - OSPF inter area",
    "       E1 - OSPF external type 1, E2 - OSPF external type 2",
    "       * - candidate default, U - per-user static route",
    "",
]

CODES6 = [
    "Codes: C - Connected, L - Local, S - Static, U - Per-user Static route",
    "       B - BGP, R - RIP, H - NHRP, I1 - ISIS L1",
    "       I2 - ISIS L2, IA - ISIS interarea, IS - ISIS summary, D - EIGRP",
    "       EX - EIGRP external, ND - ND Default, NDp - ND Prefix, DCE - Destination",
    "       NDr - Redirect, O - OSPF Intra, OI - OSPF Inter, OE1 - OSPF ext 1",
    "       OE2 - OSPF ext 2, ON1 - OSPF NSSA ext 1, ON2 - OSPF NSSA ext 2",
]

# Exhibits of the choice and fill-in items: picture name -> (title, lines).
EXHIBITS = {
    "c3_ex_13002.gif": ("Exhibit - OSPF routes of R1", [
        "R1#show ip route ospf | begin Gateway",
        "Gateway of last resort is not set",
        "",
        "      10.0.0.0/8 is variably subnetted, 6 subnets, 3 masks",
        "O        10.1.1.0/24 [110/30] via 10.0.12.2, 00:05:12, GigabitEthernet0/0/1",
        "O        10.1.2.0/24 [110/20] via 10.0.12.2, 00:05:12, GigabitEthernet0/0/1",
    ]),
    "c3_ex_13007.gif": ("Exhibit - routing table of R1", ["R1#show ip route"] + CODES + [
        "Gateway of last resort is 172.16.9.9 to network 0.0.0.0",
        "",
        "S*    0.0.0.0/0 [1/0] via 172.16.9.9",
        "      10.0.0.0/8 is variably subnetted, 4 subnets, 4 masks",
        "O        10.5.0.0/16 [110/20] via 172.16.1.1, 00:22:10, GigabitEthernet0/0/0",
        "D        10.5.4.0/22 [90/3072] via 172.16.2.2, 00:14:51, GigabitEthernet0/0/1",
        "O        10.5.7.0/26 [110/30] via 172.16.4.4, 00:22:10, GigabitEthernet0/1/0",
        "S        10.5.7.128/25 [1/0] via 172.16.3.3",
    ]),
    "c3_ex_13008.gif": ("Exhibit - routing table of R1", ["R1#show ip route"] + CODES + [
        "Gateway of last resort is 203.0.113.1 to network 0.0.0.0",
        "",
        "S*    0.0.0.0/0 [1/0] via 203.0.113.1",
        "      10.0.0.0/8 is variably subnetted, 2 subnets, 2 masks",
        "C        10.10.0.0/24 is directly connected, GigabitEthernet0/0/0",
        "L        10.10.0.1/32 is directly connected, GigabitEthernet0/0/0",
        "      203.0.113.0/24 is variably subnetted, 2 subnets, 2 masks",
        "C        203.0.113.0/30 is directly connected, GigabitEthernet0/0/1",
        "L        203.0.113.2/32 is directly connected, GigabitEthernet0/0/1",
    ]),
    "c3_ex_13011.gif": ("Exhibit - default routes of R1", [
        "R1#show running-config | include ip route",
        "ip route 0.0.0.0 0.0.0.0 10.1.1.1",
        "ip route 0.0.0.0 0.0.0.0 10.2.2.2 5",
        "R1#show ip route static",
        ] + CODES[:4] + [
        "",
        "Gateway of last resort is 10.1.1.1 to network 0.0.0.0",
        "",
        "S*    0.0.0.0/0 [1/0] via 10.1.1.1",
    ]),
    "c3_ex_13012.gif": ("Exhibit - routing table of R1", ["R1#show ip route"] + CODES[:3] + [
        "",
        "Gateway of last resort is not set",
        "",
        "      10.0.0.0/8 is variably subnetted, 5 subnets, 3 masks",
        "C        10.0.12.0/24 is directly connected, GigabitEthernet0/0/1",
        "L        10.0.12.1/32 is directly connected, GigabitEthernet0/0/1",
        "D        10.20.0.0/16 [90/3072] via 10.0.12.2, 00:03:41, GigabitEthernet0/0/1",
        "D EX     10.50.0.0/16 [170/3328] via 10.0.12.2, 00:03:41, GigabitEthernet0/0/1",
        "D        10.60.1.0/24 [90/130816] via 10.0.12.2, 00:03:41, GigabitEthernet0/0/1",
    ]),
    "c3_ex_13013.gif": ("Exhibit - configuration of R2", [
        "R2#show running-config",
        "Building configuration...",
        "!",
        "hostname R2",
        "!",
        "interface GigabitEthernet0/0/0",
        " description LAN of R2",
        " ipv6 address 2001:DB8:2:2::1/64",
        "!",
        "interface GigabitEthernet0/0/1",
        " description Link to R1",
        " ipv6 address 2001:DB8:12::2/64",
        "!",
        "ipv6 route 2001:DB8:1:1::/64 2001:DB8:12::1",
        "!",
        "end",
    ]),
    "c3_ex_13014.gif": ("Exhibit - routing table of R1", ["R1#show ip route ospf"] + CODES[:3] + [
        "",
        "Gateway of last resort is not set",
        "",
        "      10.0.0.0/8 is variably subnetted, 7 subnets, 3 masks",
        "O        10.30.0.0/16 [110/20] via 10.0.13.3, 00:10:02, GigabitEthernet0/0/2",
        "                      [110/20] via 10.0.12.2, 00:10:02, GigabitEthernet0/0/1",
        "O        10.31.0.0/16 [110/30] via 10.0.12.2, 00:10:02, GigabitEthernet0/0/1",
    ]),
    "c3_ex_13018.gif": ("Exhibit - EIGRP routes of R1", [
        "R1#show ip route eigrp",
        "      10.0.0.0/8 is variably subnetted, 4 subnets, 2 masks",
        "D        10.1.1.0/24 [90/2172416] via 10.0.0.2, 00:01:12, Serial0/1/0",
        "D        10.1.2.0/24 [90/2172416] via 10.0.0.2, 02:45:30, Serial0/1/0",
    ]),
    "c3_ex_13019.gif": ("Exhibit - routes that R1 learns", [
        "Source            Prefix          Next hop     Distance  Metric",
        "OSPF              10.10.0.0/16    10.0.12.2    110       20",
        "EIGRP (internal)  10.10.10.0/24   10.0.13.3    90        3072",
        "Static            10.10.10.0/24   10.0.14.4    95        0",
        "",
        "R1#show running-config | include ip route",
        "ip route 10.10.10.0 255.255.255.0 10.0.14.4 95",
    ]),
    "c3_ex_13024.gif": ("Exhibit - routing table of R1", ["R1#show ip route | begin Gateway",
        "Gateway of last resort is not set",
        "",
        "      10.0.0.0/8 is variably subnetted, 4 subnets, 3 masks",
        "C        10.1.12.0/30 is directly connected, GigabitEthernet0/0/1",
        "L        10.1.12.1/32 is directly connected, GigabitEthernet0/0/1",
        "O        10.2.0.0/16 [110/2] via 10.1.12.2, 00:18:03, GigabitEthernet0/0/1",
        "O        10.3.0.0/16 [110/3] via 10.1.12.2, 00:18:03, GigabitEthernet0/0/1",
    ]),
    "c3_ex_13025.gif": ("Exhibit - R1", [
        "R1#show running-config | include ip route",
        "ip route 172.16.50.0 255.255.255.0 10.9.9.2",
        "R1#show ip route",
        ] + CODES[:3] + [
        "",
        "Gateway of last resort is not set",
        "",
        "      10.0.0.0/8 is variably subnetted, 2 subnets, 2 masks",
        "C        10.0.12.0/24 is directly connected, GigabitEthernet0/0/1",
        "L        10.0.12.1/32 is directly connected, GigabitEthernet0/0/1",
        "      192.168.1.0/24 is variably subnetted, 2 subnets, 2 masks",
        "C        192.168.1.0/24 is directly connected, GigabitEthernet0/0/0",
        "L        192.168.1.1/32 is directly connected, GigabitEthernet0/0/0",
    ]),
    "c3_ex_13032.gif": ("Exhibit - IPv6 routing table of R1", [
        "R1#show ipv6 route",
        "IPv6 Routing Table - default - 6 entries",
        ] + CODES6 + [
        "S   ::/0 [1/0]",
        "     via 2001:DB8:ACAD:12::2",
        "C   2001:DB8:ACAD:1::/64 [0/0]",
        "     via GigabitEthernet0/0/0, directly connected",
        "L   2001:DB8:ACAD:1::1/128 [0/0]",
        "     via GigabitEthernet0/0/0, receive",
        "C   2001:DB8:ACAD:12::/64 [0/0]",
        "     via GigabitEthernet0/0/1, directly connected",
        "L   2001:DB8:ACAD:12::1/128 [0/0]",
        "     via GigabitEthernet0/0/1, receive",
        "L   FF00::/8 [0/0]",
        "     via Null0, receive",
    ]),
    "c3_ex_13033.gif": ("Exhibit - IPv6 routing table of R1", [
        "R1#show ipv6 route",
        "IPv6 Routing Table - default - 10 entries",
        ] + CODES6 + [
        "S   ::/0 [1/0]",
        "     via FE80::2, GigabitEthernet0/0/1",
        "O   2001:DB8:10::/48 [110/20]",
        "     via FE80::3, GigabitEthernet0/0/2",
        "D   2001:DB8:10:4::/62 [90/2816]",
        "     via FE80::4, GigabitEthernet0/0/3",
        "S   2001:DB8:10:8::/61 [1/0]",
        "     via FE80::5, GigabitEthernet0/1/0",
        "<output omitted: connected, local and multicast entries>",
    ]),
    "c3_ex_13036.gif": ("Exhibit - routing table of R2", [
        "R2#show ip route | begin Gateway",
        "Gateway of last resort is 10.0.12.1 to network 0.0.0.0",
        "",
        "O*E2  0.0.0.0/0 [110/1] via 10.0.12.1, 00:25:19, GigabitEthernet0/0/1",
        "      10.0.0.0/8 is variably subnetted, 2 subnets, 2 masks",
        "C        10.0.12.0/24 is directly connected, GigabitEthernet0/0/1",
        "L        10.0.12.2/32 is directly connected, GigabitEthernet0/0/1",
    ]),
    "c3_ex_13039.gif": ("Exhibit - routing table of R1", ["R1#show ip route | begin Gateway",
        "Gateway of last resort is 10.0.0.1 to network 0.0.0.0",
        "",
        "S*    0.0.0.0/0 [1/0] via 10.0.0.1",
        "      10.0.0.0/8 is variably subnetted, 6 subnets, 4 masks",
        "O        10.0.0.0/8 [110/30] via 10.0.2.2, 00:09:51, GigabitEthernet0/0/2",
        "C        10.0.0.0/30 is directly connected, GigabitEthernet0/0/1",
        "L        10.0.0.2/32 is directly connected, GigabitEthernet0/0/1",
        "C        10.0.2.0/30 is directly connected, GigabitEthernet0/0/2",
        "L        10.0.2.1/32 is directly connected, GigabitEthernet0/0/2",
        "D        10.1.0.0/16 [90/3072] via 10.0.2.2, 00:04:12, GigabitEthernet0/0/2",
    ]),
    "c3_ex_13041.gif": ("Exhibit - routing table of R1", ["R1#show ip route | begin Gateway",
        "Gateway of last resort is not set",
        "",
        "      10.0.0.0/8 is variably subnetted, 5 subnets, 3 masks",
        "C        10.0.12.0/24 is directly connected, GigabitEthernet0/0/1",
        "L        10.0.12.1/32 is directly connected, GigabitEthernet0/0/1",
        "R        10.20.0.0/16 [120/2] via 10.0.12.2, 00:00:17, GigabitEthernet0/0/1",
        "O        10.30.0.0/16 [110/65] via 10.0.12.2, 00:20:45, GigabitEthernet0/0/1",
        "S        10.40.0.0/16 [1/0] via 10.0.12.2",
    ]),
    "c3_ex_13054.gif": ("Exhibit - routing table of R1", [
        "R1#show ip route static | begin Gateway",
        "Gateway of last resort is 203.0.113.1 to network 0.0.0.0",
        "",
        "S*    0.0.0.0/0 [1/0] via 203.0.113.1",
        "      172.16.0.0/16 is variably subnetted, 4 subnets, 2 masks",
        "S        172.16.0.0/16 is directly connected, Null0",
        "R1#show ip route ospf | begin Gateway",
        "Gateway of last resort is 203.0.113.1 to network 0.0.0.0",
        "",
        "      172.16.0.0/16 is variably subnetted, 4 subnets, 2 masks",
        "O        172.16.1.0/24 [110/2] via 10.0.12.2, 00:33:02, GigabitEthernet0/0/1",
        "O        172.16.2.0/24 [110/2] via 10.0.12.2, 00:33:02, GigabitEthernet0/0/1",
        "O        172.16.3.0/24 [110/3] via 10.0.12.2, 00:33:02, GigabitEthernet0/0/1",
    ]),
    "c3_ex_13056.gif": ("Exhibit - routes of R1", [
        "R1#show ip route 10.20.0.0 255.255.0.0 longer-prefixes",
        ] + CODES[:3] + [
        "",
        "Gateway of last resort is 10.0.15.5 to network 0.0.0.0",
        "",
        "      10.0.0.0/8 is variably subnetted, 3 subnets, 3 masks",
        "O        10.20.0.0/16 [110/40] via 10.0.12.2, 00:51:10, GigabitEthernet0/0/1",
        "D        10.20.8.0/21 [90/3072] via 10.0.13.3, 00:20:31, GigabitEthernet0/0/2",
        "S        10.20.12.0/24 [1/0] via 10.0.14.4",
    ]),
}


def console_exhibits():
    for name, exhibit in EXHIBITS.items():
        title, lines = exhibit
        width = max(640, 32 + 8 * max(len(s) for s in lines))
        draw.console_picture(name, title, lines, width=width)


# -----------------------------------------------------------------------------
# Router chains: routers in a row with their links, LANs and interface labels.
# -----------------------------------------------------------------------------

def chain(title, routers, links, lans, width=640):
    """routers: names left to right; links: (subnet, left label, right label) between
    neighbours; lans: {router index: (subnet, interface label)}.  Returns the picture
    and the rectangle (x, y, w, h) of every label text, by its text."""
    p = Pic(width, 262, "white")
    p.text(width / 2, 20, title, size=13, font=SANS_BOLD, anchor="middle", color=DARK_BLUE)
    step = (width - 160) / max(1, len(routers) - 1)
    xs = [80 + k * step for k in range(len(routers))]
    y = 100
    rects = {}

    def label(x, yb, s, anchor, color="#333333", size=11):
        w = text_width(s, size)
        x1 = {"start": x, "middle": x - w / 2, "end": x - w}[anchor]
        p.text(x, yb, s, size=size, anchor=anchor, color=color)
        rects[s] = (int(x1) - 3, int(yb - size) - 3, int(w) + 6, int(size) + 7)

    for k, (subnet, left, right) in enumerate(links):
        x1, x2 = xs[k], xs[k + 1]
        p.line(x1, y, x2, y, sw=2)
        label((x1 + x2) / 2, y - 30, subnet, "middle", "#1D4A80")
        label(x1 + 34, y + 22, left, "start")
        label(x2 - 34, y + 22, right, "end")
    for k, (subnet, ifl) in lans.items():
        x = xs[k]
        p.line(x, y + 25, x, y + 95, stroke="#555555", sw=1.5)
        draw.pc(p, x, y + 112, None, scale=0.9)
        if k == len(routers) - 1:
            label(x - 8, y + 60, ifl, "end")
        else:
            label(x + 8, y + 60, ifl, "start")
        label(x, y + 146, subnet, "middle", "#1D4A80")
    for x, name in zip(xs, routers):
        draw.router(p, x, y, None)
        p.text(x, y - 32, name, size=12, font=SANS_BOLD, anchor="middle")
    return p, rects


def chain_exhibits():
    p, _ = chain("Exhibit - topology", ["R1", "R2", "R3"],
                 [("10.1.12.0/30", "G0/0 .1", "G0/0 .2"),
                  ("10.1.23.0/30", "G0/1 .1", "G0/1 .2")],
                 {0: ("172.16.10.0/24", "G0/1 .1"), 2: ("172.16.30.0/24", "G0/0 .1")})
    p.save(os.path.join(draw.QUESTION_DIR, "c3_ex_13006.gif"))
    p, _ = chain("Exhibit - topology", ["R1", "R2"],
                 [("10.0.0.0/30", "G0/1 .1", "G0/1 .2")],
                 {0: ("192.168.1.0/24", "G0/0 .1"), 1: ("192.168.2.0/24", "G0/0 .1")})
    p.save(os.path.join(draw.QUESTION_DIR, "c3_ex_13044.gif"))


# -----------------------------------------------------------------------------
# Hot spots on console output: the target is one line, or one piece of a line.
# -----------------------------------------------------------------------------

def hs_console(name, lines, target, piece=None, tag="above", size=11, after=""):
    """The target is the line that holds the text target, or the first piece on it
    that follows after."""
    line_no = next(k for k, s in enumerate(lines) if target in s)
    char = (text_width("M" * 80, size, MONO) - text_width("M" * 40, size, MONO)) / 40.0
    width = int(max(640, 40 + char * max(len(s) for s in lines)))
    line_h = 20
    height = 26 + line_h * len(lines)
    p = Pic(width, height, "#FFFFFF")
    p.rect(4, 4, width - 4, height - 4, fill="#F7F7F2", stroke="#999999", r=4)
    for k, s in enumerate(lines):
        p.text(14, 26 + k * line_h, s, size=size, font=MONO)
    base = 26 + line_no * line_h
    text = lines[line_no]
    if piece is None:
        start, count = 0, len(text.rstrip())
    else:
        start, count = text.index(piece, text.index(after)), len(piece)
    x = int(14 + char * start) - 4
    rect = (x, base - 15, int(char * count) + 8, 20)
    draw.save_hotspot(name, p, rect, tag=tag)


# A router with three uplinks and a static default route; the learned routes follow.
THREE_UPLINKS = [
    "Gateway of last resort is 10.0.12.2 to network 0.0.0.0",
    "",
    "S*    0.0.0.0/0 [1/0] via 10.0.12.2",
    "      10.0.0.0/8 is variably subnetted, 9 subnets, 3 masks",
    "C        10.0.12.0/24 is directly connected, GigabitEthernet0/0/1",
    "L        10.0.12.1/32 is directly connected, GigabitEthernet0/0/1",
    "C        10.0.13.0/24 is directly connected, GigabitEthernet0/0/2",
    "L        10.0.13.1/32 is directly connected, GigabitEthernet0/0/2",
    "C        10.0.14.0/24 is directly connected, GigabitEthernet0/0/3",
    "L        10.0.14.1/32 is directly connected, GigabitEthernet0/0/3",
]

TABLE_13009 = ["R1#show ip route"] + CODES[:3] + [""] + THREE_UPLINKS + [
    "O        10.30.0.0/16 [110/2] via 10.0.12.2, 00:41:07, GigabitEthernet0/0/1",
    "D        10.40.0.0/16 [90/130816] via 10.0.13.3, 00:02:55, GigabitEthernet0/0/2",
    "R        10.50.0.0/16 [120/1] via 10.0.14.4, 00:00:12, GigabitEthernet0/0/3",
]


TABLE_13023 = ["R1#show ip route 172.20.0.0 255.255.0.0 longer-prefixes"] + CODES[:3] + [
    "",
    "Gateway of last resort is 10.0.0.1 to network 0.0.0.0",
    "",
    "      172.20.0.0/16 is variably subnetted, 6 subnets, 5 masks",
    "O        172.20.0.0/16 [110/50] via 10.0.1.2, 00:31:15, GigabitEthernet0/0/1",
    "D        172.20.8.0/22 [90/3072] via 10.0.2.2, 00:12:40, GigabitEthernet0/0/2",
    "S        172.20.9.0/25 [1/0] via 10.0.3.2",
    "O        172.20.9.128/26 [110/20] via 10.0.1.2, 00:31:15, GigabitEthernet0/0/1",
    "D        172.20.9.192/26 [90/3328] via 10.0.2.2, 00:12:40, GigabitEthernet0/0/2",
    "R        172.20.10.0/24 [120/2] via 10.0.4.2, 00:00:19, GigabitEthernet0/0/3",
]


CONFIG_13030 = [
    "R1#show running-config | include ip route",
    "ip route 0.0.0.0 0.0.0.0 203.0.113.1",
    "ip route 10.90.0.0 255.255.0.0 10.0.14.4 170",
    "ip route 10.70.0.0 255.255.0.0 10.0.14.4",
    "ip route 10.80.0.0 255.255.0.0 10.0.14.4 90",
    "ip route 10.60.0.0 255.255.0.0 10.0.14.4 250",
    "R1#",
]


TABLE_13038 = ["R1#show ip route | begin Gateway"] + THREE_UPLINKS + [
    "O        10.45.0.0/16 [110/3] via 10.0.12.2, 00:14:09, GigabitEthernet0/0/1",
    "O        10.55.0.0/16 [110/2] via 10.0.14.4, 00:14:09, GigabitEthernet0/0/3",
    "O        10.65.0.0/16 [110/4] via 10.0.13.3, 00:14:09, GigabitEthernet0/0/2",
]


TABLE_13046 = ["R1#show ip route 192.168.77.0 255.255.255.0 longer-prefixes"] + CODES[:3] + [
    "",
    "Gateway of last resort is 10.0.12.2 to network 0.0.0.0",
    "",
    "      192.168.77.0/24 is variably subnetted, 5 subnets, 3 masks",
    "S        192.168.77.0/24 [1/0] via 10.0.12.2",
    "O        192.168.77.0/26 [110/20] via 10.0.13.3, 00:07:33, GigabitEthernet0/0/2",
    "D        192.168.77.64/26 [90/3072] via 10.0.15.5, 00:03:20, GigabitEthernet0/1/0",
    "D        192.168.77.64/27 [90/2816] via 10.0.14.4, 00:03:20, GigabitEthernet0/0/3",
    "O        192.168.77.96/27 [110/30] via 10.0.13.3, 00:07:33, GigabitEthernet0/0/2",
]


def hot_spots():
    hs_console("c3_hs_13009.gif", TABLE_13009, "10.40.0.0/16", piece="90", after="[")
    p, rects = chain("Static route from R3 to the LAN of R1", ["R1", "R2", "R3"],
                     [("10.12.0.0/30", "G0/1 10.12.0.1", "G0/1 10.12.0.2"),
                      ("10.23.0.0/30", "G0/2 10.23.0.1", "G0/2 10.23.0.2")],
                     {0: ("192.168.10.0/24", "G0/0 192.168.10.1"),
                      2: ("192.168.30.0/24", "G0/0 192.168.30.1")}, width=760)
    draw.save_hotspot("c3_hs_13016.gif", p, rects["G0/2 10.23.0.1"])
    hs_console("c3_hs_13023.gif", TABLE_13023, "172.20.9.128/26", piece="172.20.9.128/26")
    hs_console("c3_hs_13030.gif", CONFIG_13030, "10.90.0.0")
    hs_console("c3_hs_13038.gif", TABLE_13038, "10.55.0.0/16", piece="GigabitEthernet0/0/3",
               after="00:")
    hs_console("c3_hs_13046.gif", TABLE_13046, "192.168.77.64/27", piece="10.0.14.4")


# -----------------------------------------------------------------------------
# Simulations: (router, answer picture, title, [(prompt, command, router output)]).
# -----------------------------------------------------------------------------

def config_track(router_no, commands):
    """The steps of a task typed in global configuration mode, from the user prompt
    to end."""
    r = "R%d" % router_no
    return ([(r + ">", "enable", ""), (r + "#", "configure terminal", draw.CONFIG_MSG)]
            + [(r + "(config)#", command, "") for command in commands]
            + [(r + "(config)#", "end", draw.END_MSG)])


SIM_TRACKS = {
    13001: (1, "c3_sim13001.gif", "R1 - default static route to R2", config_track(1, [
        "ip route 0.0.0.0 0.0.0.0 10.0.12.2"])),
    13017: (3, "c3_sim13017.gif", "R3 - IPv6 default route to R2's link-local address",
            config_track(3, ["ipv6 unicast-routing",
                             "ipv6 route ::/0 GigabitEthernet0/1 fe80::2"])),
    13031: (2, "c3_sim13031.gif", "R2 - IPv6 static routes to the LANs of R1 and R3",
            config_track(2, ["ipv6 unicast-routing",
                             "ipv6 route 2001:db8:1:1::/64 2001:db8:12::1",
                             "ipv6 route 2001:db8:3:3::/64 2001:db8:23::3"])),
    13047: (1, "c3_sim13047.gif", "R1 - floating static route and host route", config_track(1, [
        "ip route 192.168.3.0 255.255.255.0 10.0.12.2 115",
        "ip route 192.168.2.10 255.255.255.255 GigabitEthernet0/1 10.0.12.2"])),
}


def simulations():
    draw.SIM_TRACKS.update(SIM_TRACKS)
    for router_no, picture, title, steps in SIM_TRACKS.values():
        draw.draw_solution(os.path.join(draw.QUESTION_DIR, picture), router_no, title,
                           [prompt + command for prompt, command, _ in steps])


def draw_pictures():
    console_exhibits()
    chain_exhibits()
    hot_spots()
    simulations()
