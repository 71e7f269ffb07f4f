# Writes PAGE, the section 1 manual page of PROGRAM, from the contract its source SOURCE opens
# with, its file constants and its example in EXAMPLE (the files INPUT and OUTPUT); VERSION and
# DATE go into its title line. With GZIP set, also writes PAGE.gz with it.
#
# The contract is the comment before the first line that is not one: "PROGRAM: what it
# computes", then the fields "Reads:", "Writes:", "Bad input:" and "Cost:" in that order, each
# running on over the lines that start no field. A contract of another shape, or one whose files
# are not the program's own, fails the build, naming the source.

function(fail what)
    message(FATAL_ERROR "${SOURCE}: ${what}")
endfunction()

# Text as roff shows it: a backslash escaped, a minus before a digit or standing alone as the
# minus sign; with `width`, broken into lines of at most that many bytes where it has spaces. A
# line that starts with a dot or a quote is kept from being read as a request.
function(roff text out)
    cmake_parse_arguments(PARSE_ARGV 2 arg "" "width" "")
    string(REPLACE "\\" "\\e" text "${text}")
    string(REGEX REPLACE "(^|[^A-Za-z0-9])-([0-9 ]|$)" "\\1\\\\-\\2" text "${text}")
    if(arg_width)
        set(lines "")
        string(LENGTH "${text}" length)
        while(length GREATER arg_width)
            math(EXPR reach "${arg_width} + 1")
            string(SUBSTRING "${text}" 0 ${reach} head)
            string(FIND "${head}" " " space REVERSE)
            if(space LESS 1)
                string(FIND "${text}" " " space)
                if(space LESS 1)
                    break()
                endif()
            endif()
            string(SUBSTRING "${text}" 0 ${space} line)
            math(EXPR space "${space} + 1")
            string(SUBSTRING "${text}" ${space} -1 text)
            string(APPEND lines "${line}\n")
            string(LENGTH "${text}" length)
        endwhile()
        set(text "${lines}${text}")
    endif()
    string(REGEX REPLACE "(^|\n)([.'])" "\\1\\\\&\\2" text "${text}")
    set(${out} "${text}" PARENT_SCOPE)
endfunction()

file(READ ${SOURCE} source)
string(REPLACE "\r\n" "\n" source "${source}")  # a checkout with CRLF line ends
string(REGEX MATCH "^(//[^\n]*\n)+" contract "${source}")
# One list item a line: semicolons and brackets stand in for themselves until the line is taken
# from the list, which would split on them.
string(REPLACE ";" "@semicolon@" contract "${contract}")
string(REPLACE "[" "@open@" contract "${contract}")
string(REPLACE "]" "@close@" contract "${contract}")
string(REGEX REPLACE "\n$" "" contract "${contract}")
string(REPLACE "\n" ";" lines "${contract}")

set(fields what reads writes bad cost)
set(label_reads "Reads: ")
set(label_writes "Writes: ")
set(label_bad "Bad input: ")
set(label_cost "Cost: ")
set(field "")
foreach(line IN LISTS lines)
    string(REPLACE "@semicolon@" ";" line "${line}")
    string(REPLACE "@open@" "[" line "${line}")
    string(REPLACE "@close@" "]" line "${line}")
    string(REGEX REPLACE "^// ?" "" line "${line}")
    set(starts "")
    if(field STREQUAL "")
        if(NOT line MATCHES "^${PROGRAM}: ")
            fail("the contract does not open with \"${PROGRAM}: \"")
        endif()
        string(LENGTH "${PROGRAM}: " skip)
        set(starts what)
    else()
        foreach(next IN ITEMS reads writes bad cost)
            string(FIND "${line}" "${label_${next}}" at)
            if(at EQUAL 0)
                string(LENGTH "${label_${next}}" skip)
                set(starts ${next})
            endif()
        endforeach()
    endif()
    if(starts)
        list(FIND fields "${field}" was)
        list(FIND fields ${starts} now)
        math(EXPR expected "${was} + 1")
        if(NOT now EQUAL expected)
            fail("the contract's field \"${label_${starts}}\" stands out of its place")
        endif()
        set(field ${starts})
        string(SUBSTRING "${line}" ${skip} -1 text_${field})
    else()
        string(STRIP "${line}" line)
        string(APPEND text_${field} " ${line}")
    endif()
endforeach()
if(NOT field STREQUAL "cost")
    fail("the contract ends before its field \"${label_cost}\"")
endif()

# The files the program opens, and the names its Reads and Writes open with.
foreach(end IN ITEMS input output)
    string(REGEX MATCH "const char\\* const ${end}_name = \"([^\"]*)\"" found "${source}")
    set(${end}_name "${CMAKE_MATCH_1}")
    string(REGEX MATCH "const char\\* const ${end}_mode = \"([^\"]*)\"" found "${source}")
    set(${end}_mode "${CMAKE_MATCH_1}")
endforeach()
if(NOT input_name STREQUAL INPUT OR NOT output_name STREQUAL OUTPUT)
    fail("opens \"${input_name}\" and \"${output_name}\", not \"${INPUT}\" and \"${OUTPUT}\"")
endif()
foreach(field IN ITEMS reads writes)
    set(file ${input_name})
    if(field STREQUAL "writes")
        set(file ${output_name})
    endif()
    string(FIND "${text_${field}}" "\"${file}\"" at)
    if(NOT at EQUAL 0)
        fail("the contract's field \"${label_${field}}\" does not open with \"${file}\"")
    endif()
    string(LENGTH "\"${file}\"" skip)
    string(SUBSTRING "${text_${field}}" ${skip} -1 rest)
    set(name ".I ${file}\n")
    if(rest MATCHES "^: ")
        set(name ".IR ${file} :\n")
        string(SUBSTRING "${rest}" 2 -1 rest)
    endif()
    string(STRIP "${rest}" rest)
    roff("${rest}" rest width 78)
    set(text_${field} "${name}${rest}")
endforeach()

# The name line: what it computes, up to the first ": ", "; " or ". ".
string(REGEX MATCH "^([^:;.]|[:;.][^ ])*" summary "${text_what}")
string(REGEX REPLACE "[.]$" "" summary "${summary}")
string(PREPEND text_what "What it computes: ")
string(PREPEND text_bad "${label_bad}")
string(PREPEND text_cost "${label_cost}")
foreach(field IN ITEMS what bad cost)
    roff("${text_${field}}" text_${field} width 78)
endforeach()
roff("${PROGRAM} - ${summary}" name_line width 78)

# The example: a shell session that shows the input, runs the program and shows the output.
set(session "$ cat ${INPUT}\n")
foreach(file IN ITEMS ${INPUT} ${OUTPUT})
    file(READ ${EXAMPLE}/${file} text)
    string(REPLACE "\r\n" "\n" text "${text}")
    if(text MATCHES "[^\n -~]")
        fail("the example ${EXAMPLE}/${file} holds bytes a page cannot show")
    endif()
    roff("${text}" text)
    if(NOT text MATCHES "\n$")
        string(APPEND text "\n")
    endif()
    string(APPEND session "${text}")
    if(file STREQUAL INPUT)
        string(APPEND session "$ ${PROGRAM}\n$ cat ${OUTPUT}\n")
    endif()
endforeach()

string(TOUPPER ${PROGRAM} title)
file(WRITE ${PAGE} ".TH ${title} 1 ${DATE} \"batch-programs ${VERSION}\" \"User Commands\"
.SH NAME
${name_line}
.SH SYNOPSIS
.B ${PROGRAM}
.SH DESCRIPTION
.B ${PROGRAM}
reads one case from the file
.I ${input_name}
in the working directory, writes its answer to the file
.I ${output_name}
beside it and exits.
It takes no arguments: any it is given are ignored, and so is the environment.
.PP
${text_what}
.SS Input
${text_reads}
.PP
Numbers are decimal integers with an optional sign, as scanf's %d reads them.
Tokens are separated by any run of space, tab, line feed, vertical tab, form
feed and carriage return.
.SS Output
${text_writes}
.SH FILES
.TP
.I ${input_name}
The input, opened with mode \"${input_mode}\" in the working directory.
.TP
.I ${output_name}
The output, created or emptied with mode \"${output_mode}\" in the working directory.
.SH EXIT STATUS
.TP
.B 0
The answer is written in full; nothing is printed.
.TP
.B 1
${text_bad}
A missing or unreadable input file, an output file that cannot be created and a
write that fails end the same way, the line naming that file; a write that
fails as another error ends the run is named after it on the same line.
.SH LIMITS
Every number of the input is a 32-bit signed integer, \\-2147483648 to
2147483647; one outside that range is bad input.
${text_cost}
.SH EXAMPLE
The example of examples/${PROGRAM}/ in the source and in the documentation
installed beside the programs (/usr/share/doc/batch-programs/ from the package):
.PP
.RS
.nf
${session}.fi
.RE
")

if(GZIP)
    execute_process(COMMAND ${GZIP} -9 -n -c ${PAGE} OUTPUT_FILE ${PAGE}.gz RESULT_VARIABLE status)
    if(NOT status EQUAL 0)
        message(FATAL_ERROR "${GZIP} failed on ${PAGE}")
    endif()
endif()
