"""Pictures of the wireless topics (2.6, 2.7, 2.9) and of IP Services (4.1-4.9).

Exhibits are show output as IOS XE prints it, simple drawings of the WLC
pages, and small topologies; the drag-and-drop pictures record their target
areas in draw.DRAGDROPS and the simulations their command tracks in
draw.SIM_TRACKS, so items and pictures are checked against one table.
"""

import os

import draw
from draw import (Pic, DARK_BLUE, SANS, SANS_BOLD, CONFIG_MSG,
                  END_MSG, QUESTION_DIR)


def out(name):
    return os.path.join(QUESTION_DIR, name)


# =============================================================================
# Drag and drop
# =============================================================================

def definition_dragdrop(name, title, rows, piece_w, text_x=None):
    """A table of descriptions, each with an empty box at its left for the
    term it defines.  rows: [(term, [description lines])] in slot order."""
    width = 640
    row_h = 54
    p = Pic(width, 48 + row_h * len(rows), "white")
    draw.caption(p, title)
    text_x = text_x or piece_w + 44
    slots = []
    for k, (term, lines) in enumerate(rows):
        y = 38 + k * row_h
        p.rect(14, y, width - 14, y + row_h - 6, fill="#EEF2FA", stroke="#C5CEE0")
        top = y + (row_h - 6) / 2 + 5 - 8.5 * (len(lines) - 1)
        for j, s in enumerate(lines):
            p.text(text_x, top + j * 17, s, size=12)
        slots.append(("P%d" % (k + 1), term, 26, y + 10))
    draw.save_dragdrop(name, p, slots, piece_w, 28)


def dd_syslog():
    definition_dragdrop("c5_dd_syslog.gif", "Syslog severity levels", [
        ("emergencies", ["Level 0: the system is unusable"]),
        ("critical", ["Level 2: critical conditions, for example a failed",
                      "hardware component"]),
        ("errors", ["Level 3: error conditions"]),
        ("warnings", ["Level 4: warning conditions"]),
        ("informational", ["Level 6: informational messages"]),
    ], 150)


def dd_natterms():
    p = Pic(640, 300, "white")
    draw.caption(p, "Inside source NAT on R1")
    draw.pc(p, 60, 110, None)
    p.text(60, 146, "PC1", size=11, font=SANS_BOLD, anchor="middle")
    p.text(60, 162, "192.168.1.10", size=11, anchor="middle")
    draw.router(p, 320, 110, None)
    p.text(320, 150, "R1", size=12, font=SANS_BOLD, anchor="middle")
    draw.cloud(p, 560, 110, "Internet")
    p.line(84, 110, 288, 110, sw=2)
    p.line(352, 110, 524, 110, sw=2)
    p.text(282, 100, "Gi0/0/0", size=10, anchor="end")
    p.text(358, 100, "Gi0/0/1", size=10)
    p.text(440, 170, "R1 translates PC1 to", size=11, anchor="middle")
    p.text(440, 186, "203.0.113.5", size=11, font=SANS_BOLD, anchor="middle")
    slots = [("P1", "Inside local", 20, 196),
             ("P2", "ip nat inside", 180, 246),
             ("P3", "ip nat outside", 340, 246),
             ("P4", "Inside global", 380, 196)]
    p.line(60, 168, 85, 196, stroke="#999999", sw=1, dash=(4, 3))
    p.line(270, 118, 245, 246, stroke="#999999", sw=1, dash=(4, 3))
    p.line(370, 118, 405, 246, stroke="#999999", sw=1, dash=(4, 3))
    p.line(440, 190, 445, 196, stroke="#999999", sw=1, dash=(4, 3))
    draw.save_dragdrop("c5_dd_natterms.gif", p, slots, 130, 28)


def dd_qos():
    definition_dragdrop("c5_dd_qos.gif", "QoS tools", [
        ("Shaping", ["Buffers traffic above a rate and sends it later,",
                     "smoothing the output to the contracted rate"]),
        ("Marking", ["Writes a value such as DSCP into the IP header",
                     "so later devices can trust the class"]),
        ("Policing", ["Drops or re-marks traffic that exceeds a rate,",
                      "without buffering it"]),
        ("Classification", ["Sorts packets into classes by inspecting",
                            "headers, for example by ACL or NBAR"]),
        ("Queuing", ["Holds packets in separate queues while an",
                     "interface is congested and schedules them"]),
    ], 130)


def dd_snmp():
    definition_dragdrop("c5_dd_snmp.gif", "SNMP components and messages", [
        ("SNMP agent", ["Software on the managed router that answers",
                        "requests and reports events"]),
        ("MIB", ["Structured set of objects, each named by an",
                 "OID, that describes what can be read or set"]),
        ("Trap", ["Unacknowledged message the device sends on its",
                  "own when an event occurs"]),
        ("Set", ["Request from the manager that changes the",
                 "value of a variable on the device"]),
        ("Get", ["Request from the manager that reads the",
                 "value of a variable on the device"]),
    ], 120)


def dd_ftp():
    p = Pic(560, 240, "white")
    draw.caption(p, "TFTP and FTP")
    p.text(250, 58, "TFTP", size=13, font=SANS_BOLD, anchor="middle")
    p.text(440, 58, "FTP", size=13, font=SANS_BOLD, anchor="middle")
    rows = ["Transport and port", "Login", "Directory listing"]
    for k, name in enumerate(rows):
        y = 72 + k * 52
        p.rect(14, y, 546, y + 46, fill="#EEF2FA" if k % 2 == 0 else "#F8FAFE",
               stroke="#C5CEE0")
        p.text(24, y + 28, name, size=12, font=SANS_BOLD)
    slots = [("P1", "UDP port 69", 170, 81),
             ("P2", "TCP ports 20, 21", 360, 81),
             ("P3", "None", 170, 133),
             ("P4", "User and password", 360, 133),
             ("P5", "Not supported", 170, 185),
             ("P6", "Supported (LIST)", 360, 185)]
    draw.save_dragdrop("c5_dd_ftp.gif", p, slots, 160, 28)


def dd_ssh():
    definition_dragdrop("c5_dd_ssh.gif", "Commands that prepare SSH on a router", [
        ("ip domain-name", ["Supplies the second half of the name of the",
                            "RSA key pair (the first half is the host name)"]),
        ("crypto key generate rsa", ["Creates the key pair that SSH needs",
                                     "before it can start"]),
        ("username admin secret", ["Creates a local account with a hashed",
                                   "password"]),
        ("login local", ["Makes the VTY lines check users against",
                         "the local account database"]),
        ("transport input ssh", ["Lets the VTY lines accept SSH and refuse",
                                 "Telnet"]),
    ], 200)


def dd_dns():
    definition_dragdrop("c5_dd_dns.gif", "DNS resource records", [
        ("AAAA", ["Maps a host name to an IPv6 address"]),
        ("PTR", ["Maps an address back to a host name",
                 "(reverse lookup)"]),
        ("A", ["Maps a host name to an IPv4 address"]),
        ("MX", ["Names the mail server of a domain"]),
        ("CNAME", ["Makes one name an alias of another name"]),
    ], 100)


def dd_ntp():
    p = Pic(640, 250, "white")
    draw.caption(p, "NTP hierarchy (stratum of each device)")
    xs = [70, 210, 350, 490]
    names = ["GPS clock", "NTP-SRV", "R1", "SW1"]
    notes = ["reference clock", "synchronised to GPS", "ntp server NTP-SRV",
             "ntp server R1"]
    p.ellipse(xs[0], 90, 26, 26, fill="#FFF3C4", stroke="#B88A00", sw=2)
    p.text(xs[0], 95, "GPS", size=11, font=SANS_BOLD, anchor="middle")
    draw.server(p, xs[1], 90)
    draw.router(p, xs[2], 90)
    draw.switch(p, xs[3], 90)
    for a, b in zip(xs, xs[1:]):
        p.arrow(a + 36, 90, b - 36, 90, sw=2)
    for x, n, note in zip(xs, names, notes):
        p.text(x, 140, n, size=12, font=SANS_BOLD, anchor="middle")
        p.text(x, 156, note, size=10, anchor="middle", color="#555555")
    p.text(590, 95, "...", size=14, font=SANS_BOLD, anchor="middle")
    p.text(xs[0], 196, "stratum 0", size=12, anchor="middle", color="#1D4A80")
    slots = [("P1", "stratum 1", xs[1] - 55, 178),
             ("P2", "stratum 2", xs[2] - 55, 178),
             ("P3", "stratum 3", xs[3] - 55, 178)]
    draw.save_dragdrop("c5_dd_ntp.gif", p, slots, 110, 28)


# =============================================================================
# Exhibits: show output and configurations
# =============================================================================

def console(name, title, lines, width=700, size=11):
    draw.console_picture(name, title, lines, width=width, size=size)


def exhibits():
    console("c5_ex_nattrans.gif", "Exhibit - NAT translations on R1", [
        "R1# show ip nat translations",
        "Pro  Inside global       Inside local        Outside local       Outside global",
        "---  203.0.113.20        192.168.1.20        ---                 ---",
        "tcp  203.0.113.20:443    192.168.1.20:443    198.51.100.7:52110  198.51.100.7:52110",
        "tcp  203.0.113.1:5012    192.168.1.11:5012   93.184.216.34:443   93.184.216.34:443",
        "tcp  203.0.113.1:5013    192.168.1.12:5013   93.184.216.34:443   93.184.216.34:443",
        "Total number of translations: 4",
    ], width=740)
    console("c5_ex_logging.gif", "Exhibit - logging on R2", [
        "R2# show logging",
        "Syslog logging: enabled (0 messages dropped, 0 messages rate-limited,",
        "                0 flushes, 0 overruns, xml disabled, filtering disabled)",
        "    Console logging: level debugging, 214 messages logged, xml disabled",
        "    Monitor logging: level debugging, 0 messages logged, xml disabled",
        "    Buffer logging:  level informational, 187 messages logged, xml disabled",
        "    Trap logging: level warnings, 31 message lines logged",
        "        Logging to 10.1.50.5  (udp port 514, audit disabled,",
        "              link up),",
        "              31 message lines logged,",
        "              0 message lines rate-limited,",
        "              0 message lines dropped-by-MD,",
        "              xml disabled, sequence number disabled",
        "              filtering disabled",
    ])
    console("c5_ex_ntpassoc.gif", "Exhibit - NTP on R3", [
        "R3# show ntp associations",
        "",
        "  address         ref clock       st   when   poll reach  delay  offset   disp",
        "*~10.10.1.1       .GPS.            1     38     64   377  1.214   0.311   0.952",
        "+~10.10.2.2       10.10.1.1        2     17     64   377  2.018  -0.405   1.106",
        " ~10.10.3.3       .INIT.          16      -   1024     0  0.000   0.000 15937.",
        " * sys.peer, # selected, + candidate, - outlyer, x falseticker, ~ configured",
    ], width=740)
    console("c5_ex_natpool.gif", "Exhibit - NAT configuration of R1", [
        "R1# show running-config | include nat|access-list",
        "ip nat pool PUBLIC 203.0.113.33 203.0.113.38 netmask 255.255.255.248",
        "ip nat inside source list 10 pool PUBLIC",
        "access-list 10 permit 10.1.1.0 0.0.0.255",
        "",
        "R1# show running-config interface GigabitEthernet0/0/0",
        "interface GigabitEthernet0/0/0",
        " ip address 10.1.1.1 255.255.255.0",
        " ip nat inside",
        "R1# show running-config interface GigabitEthernet0/0/1",
        "interface GigabitEthernet0/0/1",
        " ip address 203.0.113.41 255.255.255.248",
        " ip nat outside",
    ])
    console("c5_ex_natfault.gif", "Exhibit - R1 configuration excerpt", [
        "interface GigabitEthernet0/0/0",
        " description LAN 172.16.10.0/24",
        " ip address 172.16.10.1 255.255.255.0",
        "!",
        "interface GigabitEthernet0/0/1",
        " description ISP",
        " ip address 198.51.100.2 255.255.255.252",
        " ip nat outside",
        "!",
        "ip nat inside source list 1 interface GigabitEthernet0/0/1 overload",
        "ip route 0.0.0.0 0.0.0.0 198.51.100.1",
        "access-list 1 permit 172.16.10.0 0.0.0.255",
    ], width=640)
    console("c5_ex_dhcpbind.gif", "Exhibit - DHCP bindings on R1", [
        "R1# show ip dhcp binding",
        "Bindings from all pools not associated with VRF:",
        "IP address      Client-ID/              Lease expiration        Type       State      Interface",
        "                Hardware address/",
        "                User name",
        "10.20.30.11     0100.5079.6668.01       Dec 14 2026 09:12 AM    Automatic  Active     GigabitEthernet0/0/0",
        "10.20.30.12     0100.5079.6668.02       Dec 14 2026 09:40 AM    Automatic  Active     GigabitEthernet0/0/0",
        "10.20.30.50     0100.1a2b.3c4d.5e       Infinite                Manual     Active     Unknown",
    ], width=860, size=10)
    console("c5_ex_relay.gif", "Exhibit - R2 (DHCP relay) and the DHCP server", [
        "R2# show running-config interface GigabitEthernet0/0/0",
        "interface GigabitEthernet0/0/0",
        " description Users VLAN, clients 10.5.20.0/24",
        " ip address 10.5.20.1 255.255.255.0",
        " ip helper-address 10.5.99.10",
        "",
        "DHCP server 10.5.99.10 has two scopes:",
        "  Scope A  10.5.10.0/24   router 10.5.10.1",
        "  Scope B  10.5.20.0/24   router 10.5.20.1",
    ], width=620)
    console("c5_ex_sshfault.gif", "Exhibit - R4 configuration excerpt", [
        "hostname R4",
        "ip domain name corp.example",
        "ip ssh version 2",
        "username netops privilege 15 secret 9 $9$wH2c...",
        "!",
        "line vty 0 4",
        " login",
        " password Cisc0Line",
        " transport input ssh",
        "",
        "R4# show ip ssh",
        "SSH Enabled - version 2.0",
        "Authentication methods:publickey,keyboard-interactive,password",
    ], width=620)
    console("c5_ex_syslogmsg.gif", "Exhibit - message on the console of SW2", [
        "*Dec 13 07:41:22.418: %LINEPROTO-5-UPDOWN: Line protocol on Interface",
        "    GigabitEthernet1/0/7, changed state to down",
    ], width=640)
    console("c5_ex_snmp.gif", "Exhibit - SNMP configuration of R5", [
        "snmp-server group NOC v3 priv",
        "snmp-server user nocuser NOC v3 auth sha Auth#Pass1 priv aes 128 Priv#Pass1",
        "snmp-server host 10.9.9.20 version 3 priv nocuser",
        "snmp-server enable traps config",
    ], width=680)
    console("c5_ex_dhcpclient.gif", "Exhibit - R6 toward the ISP", [
        "R6# show running-config interface GigabitEthernet0/0/1",
        "interface GigabitEthernet0/0/1",
        " ip address dhcp",
        " negotiation auto",
        "",
        "R6# show ip interface brief | include 0/0/1",
        "GigabitEthernet0/0/1   unassigned      YES DHCP   up                    up",
    ], width=700)
    console("c5_ex_qospolicy.gif", "Exhibit - QoS policy on the WAN edge", [
        "class-map match-any VOICE",
        " match dscp ef",
        "class-map match-any VIDEO",
        " match dscp af41",
        "!",
        "policy-map WAN-EDGE",
        " class VOICE",
        "  priority percent 20",
        " class VIDEO",
        "  bandwidth percent 30",
        " class class-default",
        "  fair-queue",
        "!",
        "interface GigabitEthernet0/0/1",
        " service-policy output WAN-EDGE",
    ], width=520)
    console("c5_ex_tftp.gif", "Exhibit - copying an image to R7", [
        "R7# copy tftp: flash:",
        "Address or name of remote host []? 10.7.7.50",
        "Source filename []? isr4300-universalk9.17.09.04a.SPA.bin",
        "Destination filename [isr4300-universalk9.17.09.04a.SPA.bin]?",
        "Accessing tftp://10.7.7.50/isr4300-universalk9.17.09.04a.SPA.bin...",
        "%Error opening tftp://10.7.7.50/isr4300-universalk9.17.09.04a.SPA.bin",
        "    (Timed out)",
    ], width=680)


# =============================================================================
# Wireless: topologies and WLC pages drawn simply
# =============================================================================

def wlc_page(name, heading, tabs, active, fields, width=640):
    """A WLC 'WLANs > Edit' page: menu bar, heading, tabs and label/value rows."""
    row_h = 28
    height = 118 + row_h * len(fields) + 16
    p = Pic(width, height, "white")
    p.rect(0, 0, width, 30, fill="#2A2F36", stroke=None)
    x = 12
    for m in ["MONITOR", "WLANs", "CONTROLLER", "WIRELESS", "SECURITY",
              "MANAGEMENT"]:
        p.text(x, 20, m, size=11, font=SANS_BOLD,
               color="#FFFFFF" if m == "WLANs" else "#B8C2CC")
        x += draw.text_width(m, 11, SANS_BOLD) + 18
    p.text(14, 58, heading, size=14, font=SANS_BOLD, color=DARK_BLUE)
    x = 14
    for t in tabs:
        w = draw.text_width(t, 11) + 20
        p.rect(x, 70, x + w, 92, fill="#DCE4F5" if t == active else "#F2F2F2",
               stroke="#9AA6BF")
        p.text(x + 10, 86, t, size=11,
               font=SANS_BOLD if t == active else SANS)
        x += w + 4
    p.line(14, 92, width - 14, 92, stroke="#9AA6BF", sw=1)
    for k, (label, value) in enumerate(fields):
        y = 104 + k * row_h
        if k % 2 == 0:
            p.rect(14, y, width - 14, y + row_h, fill="#F6F8FC", stroke=None)
        p.text(24, y + 19, label, size=12)
        p.text(250, y + 19, value, size=12, font=SANS_BOLD)
    p.save(out(name))


WLAN_TABS = ["General", "Security", "QoS", "Policy-Mapping", "Advanced"]


def wlc_pages():
    wlc_page("c5_ex_wlcgeneral.gif", "WLANs > Edit  'Staff'", WLAN_TABS,
             "General", [
                 ("Profile Name", "Staff"),
                 ("Type", "WLAN"),
                 ("SSID", "Staff-Net"),
                 ("Status", "[ ] Enabled"),
                 ("Radio Policy", "All"),
                 ("Interface/Interface Group(G)", "staff (VLAN 20)"),
                 ("Broadcast SSID", "[x] Enabled"),
             ])
    wlc_page("c5_ex_wlcsecurity.gif", "WLANs > Edit  'Employees'", WLAN_TABS,
             "Security", [
                 ("Layer 2 Security", "WPA+WPA2"),
                 ("WPA2 Policy", "[x]   Encryption: [x] AES  [ ] TKIP"),
                 ("Authentication Key Management", ""),
                 ("      802.1X", "[x] Enable"),
                 ("      PSK", "[ ] Enable"),
                 ("Layer 3 Security", "None"),
             ])
    wlc_page("c5_ex_wlcqos.gif", "WLANs > Edit  'Voice'", WLAN_TABS,
             "QoS", [
                 ("Quality of Service (QoS)", "Silver (best effort)"),
                 ("Application Visibility", "[ ] Enabled"),
                 ("WMM Policy", "Allowed"),
                 ("7920 AP CAC", "[ ] Enabled"),
             ])
    wlc_page("c5_ex_wlcadvanced.gif", "WLANs > Edit  'Corp'", WLAN_TABS,
             "Advanced", [
                 ("Allow AAA Override", "[ ] Enabled"),
                 ("Enable Session Timeout", "[x]  1800  Session Timeout (secs)"),
                 ("Client Exclusion", "[x] Enabled   60  Timeout Value (secs)"),
                 ("DHCP Addr. Assignment", "[x] Required"),
                 ("FlexConnect Local Switching", "[ ] Enabled"),
             ])


def wireless_topologies():
    # a lightweight AP in local mode and the WLC in the data centre
    p = Pic(640, 260, "white")
    draw.caption(p, "Campus wireless network")
    draw.access_point(p, 70, 150, "AP1")
    draw.switch(p, 220, 150, None)
    p.text(220, 186, "ACC-SW1", size=11, anchor="middle")
    draw.switch(p, 380, 150, None)
    p.text(380, 186, "CORE-SW", size=11, anchor="middle")
    draw.server(p, 560, 150, None)
    p.text(560, 196, "WLC1", size=11, font=SANS_BOLD, anchor="middle")
    p.line(92, 150, 188, 150, sw=2)
    p.line(252, 150, 348, 150, sw=2)
    p.line(412, 146, 540, 146, sw=2)
    p.line(412, 154, 540, 154, sw=2)
    p.text(100, 140, "Gi1/0/5", size=10)
    p.text(478, 136, "LAG (2 x 10 Gb)", size=10, anchor="middle")
    p.text(70, 226, "Local mode AP, SSIDs Staff (VLAN 20)", size=11)
    p.text(70, 242, "and Guest (VLAN 30)", size=11)
    p.save(out("c5_ex_wlantopo.gif"))

    p = Pic(640, 240, "white")
    draw.caption(p, "Branch office")
    draw.cloud(p, 110, 110, "WAN")
    draw.router(p, 250, 110, None)
    p.text(250, 150, "BR-R1", size=11, anchor="middle")
    draw.switch(p, 390, 110, None)
    p.text(390, 146, "BR-SW1", size=11, anchor="middle")
    draw.access_point(p, 540, 110, "AP7")
    p.line(150, 110, 218, 110, sw=2)
    p.line(282, 110, 358, 110, sw=2)
    p.line(422, 110, 518, 110, sw=2)
    p.text(470, 100, "Gi0/4", size=10, anchor="middle")
    p.text(24, 196, "WLC at head office, 40 ms away. AP7: FlexConnect mode,", size=11)
    p.text(24, 212, "local switching for SSID Staff (VLAN 20) and Guest (VLAN 30),", size=11)
    p.text(24, 228, "management in VLAN 10.", size=11)
    p.save(out("c5_ex_flextopo.gif"))


# =============================================================================
# Simulations on the three-router topology
# =============================================================================

SIMULATIONS = {
    15102: (1, "c5_sim15102.gif", "R1 - PAT for the 192.168.1.0/24 LAN", [
        ("R1>", "enable", ""),
        ("R1#", "configure terminal", CONFIG_MSG),
        ("R1(config)#", "access-list 1 permit 192.168.1.0 0.0.0.255", ""),
        ("R1(config)#",
         "ip nat inside source list 1 interface GigabitEthernet0/1 overload", ""),
        ("R1(config)#", "interface GigabitEthernet0/0", ""),
        ("R1(config-if)#", "ip nat inside", ""),
        ("R1(config-if)#", "interface GigabitEthernet0/1", ""),
        ("R1(config-if)#", "ip nat outside", ""),
        ("R1(config-if)#", "end", END_MSG),
    ]),
    15302: (3, "c5_sim15302.gif", "R3 - DHCP relay for the 192.168.3.0/24 LAN", [
        ("R3>", "enable", ""),
        ("R3#", "configure terminal", CONFIG_MSG),
        ("R3(config)#", "interface GigabitEthernet0/0", ""),
        ("R3(config-if)#", "ip helper-address 192.168.2.5", ""),
        ("R3(config-if)#", "end", END_MSG),
    ]),
    15502: (2, "c5_sim15502.gif", "R2 - NTP client of R1 and R3", [
        ("R2>", "enable", ""),
        ("R2#", "configure terminal", CONFIG_MSG),
        ("R2(config)#", "ntp server 10.0.12.1 prefer", ""),
        ("R2(config)#", "ntp server 10.0.23.3", ""),
        ("R2(config)#", "end", END_MSG),
    ]),
    15702: (2, "c5_sim15702.gif", "R2 - SSH-only management access", [
        ("R2>", "enable", ""),
        ("R2#", "configure terminal", CONFIG_MSG),
        ("R2(config)#", "ip domain-name branch.local", ""),
        ("R2(config)#", "crypto key generate rsa modulus 2048",
         "The name for the keys will be: R2.branch.local|"
         "% The key modulus size is 2048 bits|"
         "% Generating 2048 bit RSA keys, keys will be non-exportable...|"
         "[OK] (elapsed time was 2 seconds)|"
         "%SSH-5-ENABLED: SSH 2.0 has been enabled"),
        ("R2(config)#", "username opsadmin secret Br4nchOps", ""),
        ("R2(config)#", "line vty 0 15", ""),
        ("R2(config-line)#", "login local", ""),
        ("R2(config-line)#", "transport input ssh", ""),
        ("R2(config-line)#", "exec-timeout 10 0", ""),
        ("R2(config-line)#", "end", END_MSG),
    ]),
}

draw.SIM_TRACKS.update(SIMULATIONS)


def simulations():
    for router_no, picture, title, steps in SIMULATIONS.values():
        draw.draw_solution(out(picture), router_no, title,
                           [prompt + command for prompt, command, _ in steps])


def draw_pictures():
    dd_syslog()
    dd_natterms()
    dd_qos()
    dd_snmp()
    dd_ftp()
    dd_ssh()
    dd_dns()
    dd_ntp()
    exhibits()
    wlc_pages()
    wireless_topologies()
    simulations()
