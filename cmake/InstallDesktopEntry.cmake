# Run by `cmake --install` (and by CPack): installs the menu entry with the program's absolute
# path as installed, taken from the prefix of this install, so that the entry starts the program
# whether or not its directory is on the desktop session's PATH.
# Set by the caller: SCRIPTLOTSE_DESKTOP_TEMPLATE, SCRIPTLOTSE_DESKTOP_FILE (the name to install),
# SCRIPTLOTSE_BINDIR and SCRIPTLOTSE_APPLICATIONS_DIR (install directories, relative to the prefix
# or absolute), SCRIPTLOTSE_STAGING_DIR (where the configured entry is written before installing).
foreach(dir SCRIPTLOTSE_BINDIR SCRIPTLOTSE_APPLICATIONS_DIR)
    if(NOT IS_ABSOLUTE "${${dir}}")
        set(${dir} "${CMAKE_INSTALL_PREFIX}/${${dir}}")
    endif()
endforeach()
set(program "${SCRIPTLOTSE_BINDIR}/scriptlotse")

# One word for sh: single quotes, with a single quote in the path written '\''.
string(REPLACE "'" "'\\''" program "${program}")
set(program "'${program}'")
# Inside the Exec line's double-quoted argument, \ " ` and $ take a backslash; then the value is
# a desktop entry string, in which each backslash is written twice, and % is written %%.
string(REPLACE "\\" "\\\\" program "${program}")
foreach(character "\"" "`" "$")
    string(REPLACE "${character}" "\\${character}" program "${program}")
endforeach()
string(REPLACE "\\" "\\\\" program "${program}")
string(REPLACE "%" "%%" program "${program}")

set(SCRIPTLOTSE_PROGRAM "${program}")
configure_file("${SCRIPTLOTSE_DESKTOP_TEMPLATE}"
               "${SCRIPTLOTSE_STAGING_DIR}/${SCRIPTLOTSE_DESKTOP_FILE}" @ONLY)
file(INSTALL "${SCRIPTLOTSE_STAGING_DIR}/${SCRIPTLOTSE_DESKTOP_FILE}"
     DESTINATION "${SCRIPTLOTSE_APPLICATIONS_DIR}")
