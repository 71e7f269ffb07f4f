# Writes PAGE, the section 1 manual page of PROGRAM, from the contract its source SOURCE opens
# with, its file names and its example in EXAMPLE (the files INPUT and OUTPUT); VERSION and DATE
# go into its title line. With GZIP set, also writes PAGE.gz with it.
#
# The contract is the comment before the first line that is not one. Its first line,
# "PROGRAM: WHAT IT ANSWERS", is the page's name line; the lines after it, up to the first field,
# say what the program does. Then the fields "Reads:", "Writes:", "Bad input:" and "Limits:", in
# that order, each running on over the lines that start no field. The lines of "Bad input:" that
# start with "$ " or "PROGRAM: " are a refusal as a shell session shows it, "$ echo INPUT > FILE",
# "$ PROGRAM" and the message (the test man.PROGRAM runs it). These are for the user; the
# fields "Method:" (where there is one) and "Cost:" that end the contract are for whoever reads
# the source, and stay out of the page. A contract of another shape, or one whose files are not
# the program's own, fails the build, naming the source.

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

set(fields name about reads writes bad limits method cost)
set(label_reads "Reads: ")
set(label_writes "Writes: ")
set(label_bad "Bad input: ")
set(label_limits "Limits: ")
set(label_method "Method: ")
set(label_cost "Cost: ")
set(field "")
set(refusal "")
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
        string(SUBSTRING "${line}" ${skip} -1 text_name)
        set(field about)
        set(text_about "")
        continue()
    endif()
    foreach(next IN ITEMS reads writes bad limits method cost)
        string(FIND "${line}" "${label_${next}}" at)
        if(at EQUAL 0)
            string(LENGTH "${label_${next}}" skip)
            set(starts ${next})
        endif()
    endforeach()
    if(starts)
        list(FIND fields "${field}" was)
        list(FIND fields ${starts} now)
        math(EXPR expected "${was} + 1")
        if(NOT now EQUAL expected AND NOT (starts STREQUAL "cost" AND field STREQUAL "limits"))
            fail("the contract's field \"${label_${starts}}\" stands out of its place")
        endif()
        set(field ${starts})
        string(SUBSTRING "${line}" ${skip} -1 text_${field})
        continue()
    endif()
    string(STRIP "${line}" line)
    if(field STREQUAL "bad" AND line MATCHES "^([$] |${PROGRAM}: )")
        list(APPEND refusal "${line}")
    elseif(text_${field} STREQUAL "")
        set(text_${field} "${line}")
    else()
        string(APPEND text_${field} " ${line}")
    endif()
endforeach()
if(NOT field STREQUAL "cost")
    fail("the contract ends before its field \"${label_cost}\"")
endif()
if(text_about STREQUAL "")
    fail("the contract does not say what ${PROGRAM} does after its first line")
endif()

# The file names, and the names that Reads and Writes open with.
foreach(end IN ITEMS input output)
    string(REGEX MATCH "const char\\* const ${end}_name = \"([^\"]*)\"" found "${source}")
    set(${end}_name "${CMAKE_MATCH_1}")
endforeach()
if(NOT input_name STREQUAL INPUT OR NOT output_name STREQUAL OUTPUT)
    fail("opens \"${input_name}\" and \"${output_name}\", not \"${INPUT}\" and \"${OUTPUT}\"")
endif()
foreach(field IN ITEMS reads writes)
    set(file ${input_name})
    if(field STREQUAL "writes")
        set(file ${output_name})
    endif()
    string(FIND "${text_${field}}" "\"${file}\": " at)
    if(NOT at EQUAL 0)
        fail("the contract's field \"${label_${field}}\" does not open with \"${file}\": ")
    endif()
    string(LENGTH "\"${file}\": " skip)
    string(SUBSTRING "${text_${field}}" ${skip} -1 text_${field})
endforeach()

# Bad input closes with a colon before its messages, which the page shows after what follows.
string(REGEX REPLACE ":$" "." text_bad "${text_bad}")
string(PREPEND text_bad "${PROGRAM} refuses input it cannot answer soundly: ")
string(APPEND text_bad " It then prints one line on standard error, naming the program, the file "
    "and what is wrong, and exits with status 1, as it does when the input file is missing or "
    "cannot be read and when the output file cannot be created or written. What was answered "
    "before stays in the output file, and nothing false is written. For example:")
# Limits stands on its own in its section: a sentence.
string(SUBSTRING "${text_limits}" 0 1 first)
string(TOUPPER "${first}" first)
string(SUBSTRING "${text_limits}" 1 -1 rest)
set(text_limits "${first}${rest}")
foreach(field IN ITEMS about reads writes bad limits)
    roff("${text_${field}}" text_${field} width 78)
endforeach()
set(shown_refusal "")
foreach(line IN LISTS refusal)
    roff("${line}" line)
    string(APPEND shown_refusal "${line}\n")
endforeach()
if(shown_refusal STREQUAL "")
    fail("the contract's field \"${label_bad}\" shows no refusal")
endif()
roff("${PROGRAM} - ${text_name}" name_line)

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
${text_about}
.SS Input
.IR ${input_name} :
${text_reads}
.PP
A number is decimal digits with an optional sign, + or \\-, and ends where
its digits end.
Numbers and words are separated by any run of spaces, tabs, line breaks
(LF or CR LF), vertical tabs and form feeds.
.SS Output
.IR ${output_name} :
${text_writes}
.SS Bad input
${text_bad}
.PP
.RS
.nf
${shown_refusal}.fi
.RE
.SH FILES
.TP
.I ${input_name}
The input, read from the working directory.
Where it is missing, nothing else is touched.
.TP
.I ${output_name}
The output, created or emptied in the working directory once the input
file is open.
.SH EXIT STATUS
.TP
.B 0
The answer is in the output file, whole.
Nothing was printed.
.TP
.B 1
No answer, or only part of it: the input was bad, or a file could not be
opened, read or written.
Standard error holds one line that says which:
\\(lq${PROGRAM}: \\fIFILE\\fP: \\fIwhat is wrong\\fP\\(rq.
Where the output file then also cannot take what was answered before, the
line ends in \\(lq; ${output_name}: cannot write: \\fIREASON\\fP\\(rq.
.SH LIMITS
Every number of the input is a 32-bit signed integer, \\-2147483648 to
2147483647; one outside that range is bad input.
${text_limits}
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
