"""Pictures of exam topics 1.11-1.13 (wireless, virtualization, switching) and
6.1-6.7 (automation and programmability): console and document exhibits, the
channel plan and the text drag-and-drop tables."""

import draw
from picturelib import Pic, SANS_BOLD

# Text drag and drop tables (same shape as draw.TEXTDRAGS); the items list the
# selections in another order than the answers.
TEXTDRAGS = {
    "c7_tdd17101": {
        "title": "HTTP method of each REST operation",
        "rows": [("Create a new VLAN resource on the controller", ["POST"]),
                 ("Read the list of managed devices", ["GET"]),
                 ("Replace an existing resource with a complete new version", ["PUT"]),
                 ("Remove a resource from the controller", ["DELETE"])],
        "selections": ["GET", "DELETE", "PUT", "CONNECT", "POST"],
    },
    "c7_tdd17120": {
        "title": "Configuration management tool of each description",
        "rows": [("Runs ordered tasks written in YAML playbooks", ["Ansible"]),
                 ("Declares resources in HCL files and keeps a state file of what it created",
                  ["Terraform"]),
                 ("Shows the changes it would make with its plan command before applying them",
                  ["Terraform"]),
                 ("Lists the managed hosts and their groups in an inventory file",
                  ["Ansible"])],
        "selections": ["Terraform", "Ansible"],
    },
    "c7_tdd17130": {
        "title": "JSON data type of each value",
        "rows": [('"GigabitEthernet0/1"', ["String"]),
                 ("1500", ["Number"]),
                 ("false", ["Boolean"]),
                 ('["10.0.0.1", "10.0.0.2"]', ["Array"]),
                 ('{"vlan": 10}', ["Object"])],
        "selections": ["Object", "Boolean", "Null", "String", "Array", "Number"],
    },
    "c7_tdd17140": {
        "title": "Traditional or controller-based networking",
        "rows": [("Each device runs its own control plane and is configured one by one",
                  ["Traditional"]),
                 ("Intent is stated once and translated into the configuration of every device",
                  ["Controller-based"]),
                 ("Assurance gathers telemetry from all devices into one view",
                  ["Controller-based"]),
                 ("A change to 50 switches takes 50 separate CLI sessions",
                  ["Traditional"])],
        "selections": ["Controller-based", "Traditional"],
    },
    "c7_tdd17150": {
        "title": "Kind of AI behind each operations task",
        "rows": [("Forecasts that an uplink will be congested next Monday from past traffic",
                  ["Predictive AI"]),
                 ("Drafts a configuration template from a request typed in plain language",
                  ["Generative AI"]),
                 ("Summarises a long troubleshooting log into a short report for a ticket",
                  ["Generative AI"]),
                 ("Warns that a power supply is likely to fail from its temperature history",
                  ["Predictive AI"])],
        "selections": ["Generative AI", "Predictive AI"],
    },
    "c7_tdd17160": {
        "title": "HTTP status code of each REST response",
        "rows": [("The request succeeded and the body holds the requested data", ["200 OK"]),
                 ("A POST request created a new resource", ["201 Created"]),
                 ("The token in the request is missing or has expired", ["401 Unauthorized"]),
                 ("The URI names a resource that does not exist", ["404 Not Found"])],
        "selections": ["404 Not Found", "201 Created", "500 Internal Server Error",
                       "200 OK", "401 Unauthorized"],
    },
    "c7_tdd17170": {
        "title": "Term of each part of a software-defined network",
        "rows": [("Physical IP network that carries the tunnels between the fabric nodes",
                  ["Underlay"]),
                 ("Virtual topology of tunnels built on top of the physical network",
                  ["Overlay"]),
                 ("Interface through which a script asks the controller for data",
                  ["Northbound API"]),
                 ("Interface through which the controller programs the devices",
                  ["Southbound API"])],
        "selections": ["Southbound API", "Overlay", "Fabric", "Northbound API", "Underlay"],
    },
}

MAC_TABLE_HEAD = [
    "          Mac Address Table",
    "-------------------------------------------",
    "",
    "Vlan    Mac Address       Type        Ports",
    "----    -----------       --------    -----",
]

CONSOLES = {
    "c7_ex_17004.gif": ("SW1 - MAC address table", [
        "SW1#show mac address-table dynamic"] + MAC_TABLE_HEAD + [
        "  10    0050.7966.6801    DYNAMIC     Gi0/1",
        "  10    0050.7966.6802    DYNAMIC     Gi0/2",
        "  20    0050.7966.6803    DYNAMIC     Gi0/3",
        "  10    0050.7966.6804    DYNAMIC     Gi0/4",
        "Total Mac Addresses for this criterion: 4"]),
    "c7_ex_17007.gif": ("SW1 - MAC address aging", [
        "SW1#show mac address-table aging-time",
        "Global Aging Time:  300",
        "Vlan    Aging Time",
        "----    ----------",
        "SW1#show mac address-table interface GigabitEthernet0/5"] + MAC_TABLE_HEAD + [
        "  30    a0b3.cc21.5f10    DYNAMIC     Gi0/5",
        "Total Mac Addresses for this criterion: 1"]),
    "c7_ex_17009.gif": ("R1 - configuration excerpt", [
        "vrf definition CUST-A",
        " address-family ipv4",
        " exit-address-family",
        "!",
        "vrf definition CUST-B",
        " address-family ipv4",
        " exit-address-family",
        "!",
        "interface GigabitEthernet0/0/1",
        " vrf forwarding CUST-A",
        " ip address 10.1.1.1 255.255.255.0",
        "!",
        "interface GigabitEthernet0/0/2",
        " vrf forwarding CUST-B",
        " ip address 10.1.1.1 255.255.255.0"]),
    "c7_ex_17012.gif": ("R1", [
        "R1#show ip route vrf CUST-A | begin Gateway",
        "Gateway of last resort is not set",
        "",
        "      10.0.0.0/8 is variably subnetted, 2 subnets, 2 masks",
        "C        10.1.1.0/24 is directly connected, GigabitEthernet0/0/1",
        "L        10.1.1.1/32 is directly connected, GigabitEthernet0/0/1",
        "R1#ping 10.1.1.20",
        "Type escape sequence to abort.",
        "Sending 5, 100-byte ICMP Echos to 10.1.1.20, timeout is 2 seconds:",
        ".....",
        "Success rate is 0 percent (0/5)"]),
    "c7_ex_17016.gif": ("SW2 - MAC address table", [
        "SW2#show mac address-table dynamic vlan 10"] + MAC_TABLE_HEAD + [
        "  10    0050.7966.6801    DYNAMIC     Gi0/1",
        "  10    0050.7966.6802    DYNAMIC     Gi0/2",
        "  10    0050.7966.6807    DYNAMIC     Gi0/24",
        "  10    0050.7966.6808    DYNAMIC     Gi0/24",
        "Total Mac Addresses for this criterion: 4"]),
    "c7_ex_17113.gif": ("REST request and response", [
        "GET /api/v1/network-device HTTP/1.1",
        "Host: controller.example.com",
        "Accept: application/json",
        "",
        "HTTP/1.1 401 Unauthorized",
        "Content-Type: application/json",
        "",
        '{"error": "authentication required"}']),
    "c7_ex_17114.gif": ("ntp.yml - Ansible playbook", [
        "---",
        "- name: Configure NTP on the branch routers",
        "  hosts: branch_routers",
        "  gather_facts: false",
        "  tasks:",
        "    - name: Set the NTP server",
        "      cisco.ios.ios_config:",
        "        lines:",
        "          - ntp server 192.0.2.10"]),
    "c7_ex_17115.gif": ("JSON document returned by the API", [
        "{",
        '  "hostname": "R1",',
        '  "interfaces": [',
        '    {"name": "GigabitEthernet0/0/0", "enabled": true, "ipv4": "10.0.0.1"},',
        '    {"name": "GigabitEthernet0/0/1", "enabled": false, "ipv4": null}',
        "  ],",
        '  "uptime_days": 42',
        "}"]),
    "c7_ex_17123.gif": ("RESTCONF request and response", [
        "POST /restconf/data/ietf-interfaces:interfaces HTTP/1.1",
        "Host: 192.0.2.1",
        "Authorization: Basic YWRtaW46Q2lzY28xMjM=",
        "Content-Type: application/yang-data+json",
        "",
        '{"ietf-interfaces:interface": {"name": "Loopback10",',
        '  "type": "iana-if-type:softwareLoopback", "enabled": true}}',
        "",
        "HTTP/1.1 201 Created"]),
    "c7_ex_17124.gif": ("sw1.json", [
        "{",
        '  "switch": "SW1",',
        '  "vlans": [',
        '    {"id": 10, "name": "USERS"},',
        '    {"id": 20, "name": "VOICE"}',
        "  ],",
        '  "stp_enabled": True',
        "}"]),
    "c7_ex_17134.gif": ("terraform plan (excerpt)", [
        "$ terraform plan",
        "",
        "Terraform will perform the following actions:",
        "",
        "  # iosxe_vlan.voice will be created",
        '  + resource "iosxe_vlan" "voice" {',
        '      + name    = "VOICE"',
        "      + vlan_id = 20",
        "    }",
        "",
        "  # iosxe_vlan.users will be updated in-place",
        '  ~ resource "iosxe_vlan" "users" {',
        '      ~ name    = "USERS" -> "STAFF"',
        "        vlan_id = 10",
        "    }",
        "",
        "Plan: 1 to add, 1 to change, 0 to destroy."]),
    "c7_ex_17142.gif": ("RESTCONF request and response", [
        "PATCH /restconf/data/ietf-interfaces:interfaces/interface=GigabitEthernet2 HTTP/1.1",
        "Host: 192.0.2.1",
        "Authorization: Basic YWRtaW46Q2lzY28xMjM=",
        "Content-Type: application/yang-data+json",
        "",
        '{"ietf-interfaces:interface": {"name": "GigabitEthernet2",',
        '  "description": "Uplink to ISP"}}',
        "",
        "HTTP/1.1 204 No Content"]),
    "c7_ex_17154.gif": ("JSON document returned by R1", [
        "{",
        '  "ospf": {',
        '    "process_id": 1,',
        '    "router_id": "1.1.1.1",',
        '    "neighbors": [',
        '      {"neighbor_id": "2.2.2.2", "state": "FULL/DR", "interface": "Gi0/0/0"},',
        '      {"neighbor_id": "3.3.3.3", "state": "2WAY/DROTHER", "interface": "Gi0/0/1"}',
        "    ]",
        "  }",
        "}"]),
    "c7_ex_17155.gif": ("inventory.yml - Ansible inventory", [
        "all:",
        "  children:",
        "    branch_routers:",
        "      hosts:",
        "        BR1:",
        "          ansible_host: 10.10.1.1",
        "        BR2:",
        "          ansible_host: 10.10.2.1",
        "      vars:",
        "        ansible_connection: ansible.netcommon.network_cli",
        "        ansible_network_os: cisco.ios.ios",
        "        ansible_user: automation"]),
    "c7_ex_17163.gif": ("Ansible run", [
        "$ ansible-playbook -i inventory.yml vlans.yml",
        "",
        "PLAY [Configure VLANs on the access switches] ***********************",
        "",
        "TASK [Create VLAN 30] ***********************************************",
        "ok: [SW1]",
        "changed: [SW2]",
        "",
        "PLAY RECAP **********************************************************",
        "SW1   : ok=1  changed=0  unreachable=0  failed=0  skipped=0  rescued=0  ignored=0",
        "SW2   : ok=1  changed=1  unreachable=0  failed=0  skipped=0  rescued=0  ignored=0"]),
    "c7_ex_17175.gif": ("REST request and response", [
        "POST /api/v1/auth/token HTTP/1.1",
        "Host: controller.example.com",
        "Authorization: Basic ZGV2b3BzOkMxc2NvMTIzNDU=",
        "",
        "HTTP/1.1 200 OK",
        "Content-Type: application/json",
        "",
        '{"token": "eyJhbGciOiJSUzI1NiIsInR5cCI6IkpXVCJ9.eyJzdWIiOiJkZXZvcHMifQ.c2ln"}']),
    "c7_ex_17178.gif": ("JSON document returned by SW3", [
        "{",
        '  "interface": "GigabitEthernet1/0/5",',
        '  "description": null,',
        '  "vlans": [],',
        '  "poe": {"enabled": true, "watts": 15.4}',
        "}"]),
}

# Access points of the 2.4 GHz channel plan: centre and label.  AP1 and AP4
# are the only pair whose cells do not overlap.
PLAN_APS = [(150, 210, "AP1"), (290, 140, "AP2"), (290, 280, "AP3"), (430, 210, "AP4")]


def channel_plan():
    p = Pic(580, 410, "white")
    draw.caption(p, "Warehouse floor - 2.4 GHz cells of four access points")
    for x, y, _ in PLAN_APS:
        p.ellipse(x, y, 110, 95, fill="#3B7FC422", stroke="#3B7FC4", sw=1.5)
    for x, y, label in PLAN_APS:
        draw.access_point(p, x, y, None)
        p.text(x, y + 28, label, size=12, font=SANS_BOLD, anchor="middle")
        p.text(x, y + 43, "channel ?", size=11, anchor="middle", color="#555555")
    p.text(290, 398, "Shaded circles: cell edge at -67 dBm; overlapping circles share coverage.",
           size=11, anchor="middle", color="#33415C")
    p.save(draw.os.path.join(draw.QUESTION_DIR, "c7_ex_17002.gif"))


def draw_pictures():
    for name, (title, lines) in CONSOLES.items():
        width = max(640, 40 + 8 * max(len(s) for s in lines))
        draw.console_picture(name, title, lines, width=width)
    channel_plan()
    draw.TEXTDRAGS.update(TEXTDRAGS)
    for stem, table in TEXTDRAGS.items():
        draw.draw_textdrag(stem, table)
