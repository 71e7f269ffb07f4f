# Runs PROGRAM on the example in EXAMPLE, in a scratch copy at SCRATCH, prints
# the input and the output, and fails unless the program exits 0 with nothing
# on standard error or standard output and the output matches EXAMPLE/OUTPUT
# byte for byte. With SIZE (bytes), the input is first made that long by zero bytes after the
# example's own, a sparse file that costs no disk (truncate), which the program answers as the
# example, as it reads no further than the answer needs; the scratch copy is removed after.
file(REMOVE_RECURSE ${SCRATCH})
file(MAKE_DIRECTORY ${SCRATCH})
file(COPY ${EXAMPLE}/${INPUT} DESTINATION ${SCRATCH})
get_filename_component(program_name ${PROGRAM} NAME)
if(SIZE)
    execute_process(COMMAND truncate -s ${SIZE} ${SCRATCH}/${INPUT} RESULT_VARIABLE status)
    if(NOT status EQUAL 0)
        message(FATAL_ERROR "cannot make ${SCRATCH}/${INPUT} ${SIZE} bytes long")
    endif()
endif()

execute_process(
    COMMAND ${PROGRAM}
    WORKING_DIRECTORY ${SCRATCH}
    INPUT_FILE /dev/null
    OUTPUT_VARIABLE printed
    ERROR_VARIABLE errors
    RESULT_VARIABLE status)

if(SIZE)
    file(READ ${EXAMPLE}/${INPUT} input_text)
    message("---- ${program_name} reads ${INPUT}, ${SIZE} bytes, of which the first are:\n${input_text}")
else()
    file(READ ${SCRATCH}/${INPUT} input_text)
    message("---- ${program_name} reads ${INPUT}:\n${input_text}")
endif()
if(NOT status EQUAL 0 OR NOT errors STREQUAL "")
    message(FATAL_ERROR "${program_name} exited with ${status}: ${errors}")
endif()
if(NOT printed STREQUAL "")
    message(FATAL_ERROR "${program_name} printed on standard output:\n${printed}")
endif()
file(READ ${SCRATCH}/${OUTPUT} output_text)
message("---- and writes ${OUTPUT}:\n${output_text}")

execute_process(
    COMMAND ${CMAKE_COMMAND} -E compare_files ${SCRATCH}/${OUTPUT} ${EXAMPLE}/${OUTPUT}
    RESULT_VARIABLE differs)
if(differs)
    message(FATAL_ERROR "${OUTPUT} differs from the expected ${EXAMPLE}/${OUTPUT}")
endif()
if(SIZE)
    file(REMOVE_RECURSE ${SCRATCH})
endif()
