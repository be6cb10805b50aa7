#!/usr/bin/env bash
# Writes the seed corpus of every fuzzer, one folder per fuzzer, from the sample content.
# Usage: make_corpus.sh SAMPLE_DIR OUT_DIR
set -euo pipefail

if [[ $# -ne 2 ]]; then
    echo "usage: $0 SAMPLE_DIR OUT_DIR" >&2
    exit 2
fi
sample=$1
out=$2
banks=("$sample/Database/QuestionBank.xml" "$sample/Database/Quiz.xml")
for bank in "${banks[@]}"; do
    [[ -f $bank ]] || { echo "missing $bank" >&2; exit 1; }
done

rm -rf "$out"
mkdir -p "$out"/{fuzz_item_readers,fuzz_fragment_restore,fuzz_console,fuzz_codecs,fuzz_report_store,fuzz_store_save}

# fuzz_item_readers: every item of the banks, one file each. Items start and end on lines of
# their own in the sample files.
for bank in "${banks[@]}"; do
    awk -v dir="$out/fuzz_item_readers" -v bank="$(basename "$bank" .xml)" '
        /<item / { match($0, /ident="[^"]*"/); id = substr($0, RSTART + 7, RLENGTH - 8)
                   file = dir "/" bank "_" id ".xml"; inside = 1 }
        inside   { sub(/^[ \t]+/, ""); print > file }
        /<\/item>/ { if (inside) close(file); inside = 0 }
    ' "$bank"
done

# fuzz_fragment_restore: saved answers as each kind writes them, for the first sample item of
# each kind.
envelope() {  # QID TYPE MAX MY STATE RESPONSES
    printf '<Your_Answer QID="%s" ><QSetting><topic>Network Fundamentals</topic>' "$1"
    printf '<level>Beginner</level><Qtype>%s</Qtype></QSetting>' "$2"
    printf '<maxMarks>%s</maxMarks><myMarks>%s</myMarks><isAttempted>%s</isAttempted>' "$3" "$4" "$5"
    printf '<Responses>%s</Responses></Your_Answer>' "$6"
}
fragments=$out/fuzz_fragment_restore
envelope 1001 "Single Choice" 1 1 correct '<Response>B</Response>' >"$fragments/single"
envelope 1002 "Multiple Choice" 1 0 wrong '<Response>A</Response><Response>C</Response>' \
    >"$fragments/multiple"
envelope 1003 "Fill In Blanks" 1 1 correct '<Response><![CDATA[show ip route]]></Response>' \
    >"$fragments/blanks"
envelope 1004 "HOT SPOT" 1 1 correct '<Response><Position X= "4800" Y= "1880"/></Response>' \
    >"$fragments/hotspot"
envelope 1005 "Text Drag Drop" 2 2 correct \
    '<Response ident="T_1">TCP</Response><Response ident="T_2">UDP</Response><Response ident="T_3">TCP</Response><Response ident="T_4">UDP</Response>' \
    >"$fragments/textdrag"
printf '%s' '<Your_Answer QID="1006" ><QSetting><topic>Network Fundamentals</topic><level>Beginner</level><Qtype>Drag Drop</Qtype></QSetting><Responses><Images><Image_Position X="450" Y="840">0</Image_Position><Image_Position X="450" Y="1530">1</Image_Position><Image_Position X="4830" Y="1100">2</Image_Position><Image_Position X="4830" Y="1510">3</Image_Position></Images></Responses><maxMarks>1</maxMarks><myMarks>0</myMarks><isAttempted>wrong</isAttempted></Your_Answer>' \
    >"$fragments/diagramdrag"
host_response() {  # NUMBER TRANSCRIPT IP
    printf '<Response name="Host_%s"><Terminal><![CDATA[%s]]></Terminal>' "$1" "$2"
    printf '<IPaddress>%s</IPaddress><Subnetmask>255.255.255.0</Subnetmask>' "$3"
    printf '<Defaultgateway>192.168.1.1</Defaultgateway></Response>\r\n'
}
{
    printf '<Your_Answer QID="1007" ><QSetting><topic>Security Fundamentals</topic>'
    printf '<level>Beginner</level><Qtype>CCNA Network</Qtype></QSetting>'
    printf '<maxMarks>2</maxMarks><myMarks>0</myMarks><Attempts>1</Attempts>'
    printf '<isAttempted>wrong</isAttempted><Responses>'
    host_response 1 $'R1 con0 is now available. \r\n\r\nPress RETURN to get started.\r\n\r\nR1>enable\r\nR1#' 192.168.1.10
    for n in 2 3 4 5 6; do host_response "$n" "" ""; done
    printf '</Responses></Your_Answer>'
} >"$fragments/simulation"

# fuzz_console: the command track of every simulation item typed on Host_1, with Enter after
# each line, and a session that corrects, asks and leaves privileged mode.
awk -v dir="$out/fuzz_console" '
    /type="CCNA Network"/ { match($0, /ident="[^"]*"/); id = substr($0, RSTART + 7, RLENGTH - 8)
                            keys = "\001\r"; inside = 1 }
    inside && /<command>/ { line = $0; sub(/.*<command>/, "", line); sub(/<\/command>.*/, "", line)
                            gsub(/&gt;/, ">", line); gsub(/&lt;/, "<", line)
                            gsub(/&amp;/, "\\&", line); keys = keys line "\r" }
    inside && /<\/item>/ { printf "%s", keys > (dir "/track_" id); close(dir "/track_" id)
                           inside = 0 }
' "${banks[@]}"
printf '\001\ren\rconfigure terminax\bl\r?\rshow ?\rdisable\r\002\r\016\017\020\001\r' \
    >"$out/fuzz_console/session"

# fuzz_codecs: plain text, an item, a stretched text and encoded answer-bank entries.
codecs=$out/fuzz_codecs
printf 'abc' >"$codecs/plain"
printf '\\]^P' >"$codecs/stretched"
cp "$out/fuzz_item_readers/QuestionBank_1001.xml" "$codecs/item"
modular_power() {  # BASE EXPONENT MODULUS
    local result=1 square=$(($1 % $3)) exponent=$2
    while ((exponent > 0)); do
        ((exponent & 1)) && result=$((result * square % $3))
        square=$((square * square % $3))
        exponent=$((exponent >> 1))
    done
    echo "$result"
}
encode() {  # TEXT: each byte as its answer-bank number and "+"
    local text=$1 i
    for ((i = 0; i < ${#text}; i++)); do
        printf '%s+' "$(modular_power "$(printf '%d' "'${text:i:1}")" 939377 3979961)"
    done
}
printf '%s~%s' "$(encode A)" "$(encode B)" >"$codecs/answers"
encode "show ip route" >"$codecs/answer"

# fuzz_report_store: store documents as text (the fuzzer also stretch-encodes what it reads).
result() {  # TYPE FRAGMENT-FILES...
    local type=$1
    shift
    printf '<TestResponse Type="%s">' "$type"
    cat "$@"
    printf '<OverAll maxMarks="3" myMarks = "2" TotalQuestions = "%s" ' "$#"
    printf 'TotalAttempted = "%s" TotalCorrect = "2"/>' "$#"
    printf '<Remarks>You are close to the passing score.</Remarks></TestResponse>'
}
stores=$out/fuzz_report_store
printf '<FinalTestResponse></FinalTestResponse>' >"$stores/empty"
{
    printf '<FinalTestResponse>'
    result "Trial Test" "$fragments/single" "$fragments/multiple" "$fragments/blanks"
    result "Practice Test 2" "$fragments/hotspot" "$fragments/textdrag" "$fragments/simulation"
    printf '</FinalTestResponse>'
} >"$stores/two_results"

# fuzz_store_save: a store text and a result text, split by a unit separator.
for store in "$stores"/*; do
    { cat "$store"; printf '\x1f'; result "Final Test" "$fragments/single" "$fragments/blanks"; } \
        >"$out/fuzz_store_save/$(basename "$store")"
done

for dir in "$out"/*/; do
    echo "$(basename "$dir"): $(find "$dir" -type f | wc -l) seeds"
done
