# Run by CPack on the staged package tree before it is packed: strips the program as
# Debian's dh_strip would, symbols and the compiler's .comment and .note sections alike.
# Source packages carry the sources as they are.
if(NOT CPACK_GENERATOR STREQUAL "DEB")
    return()
endif()

file(GLOB programs "${CPACK_TEMPORARY_DIRECTORY}/usr/bin/*")
if(NOT programs)
    message(FATAL_ERROR "no program staged under ${CPACK_TEMPORARY_DIRECTORY}/usr/bin")
endif()
foreach(program IN LISTS programs)
    execute_process(
        COMMAND "${CPACK_STUMPTICKER_STRIP}" --remove-section=.comment --remove-section=.note
                "${program}"
        COMMAND_ERROR_IS_FATAL ANY)
endforeach()
