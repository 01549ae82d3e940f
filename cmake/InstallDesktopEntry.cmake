# Run by cmake --install (see suite_desktop_entry): writes an entry that names the program by its
# absolute path under the install prefix, and installs it.
set(bindir "${SUITE_BINDIR}")
if(NOT IS_ABSOLUTE "${bindir}")
  set(bindir "${CMAKE_INSTALL_PREFIX}/${bindir}")
endif()
set(path "${bindir}/${SUITE_PROGRAM}")
set(exec "${path}")

# The Exec line's own quoting: a path with a blank or another reserved character is put in double
# quotes, with backslash before ", `, $ and \ inside them; a percent sign is written twice.
string(REPLACE "%" "%%" exec "${exec}")
if(exec MATCHES "[] \t\n\"'\\\\><~|&;$*?#()`[]")
  string(REGEX REPLACE "([\"`$\\\\])" "\\\\\\1" exec "${exec}")
  set(exec "\"${exec}\"")
endif()
# Then the escapes of every string value of the file: a backslash is written twice.
string(REPLACE "\\" "\\\\" exec "${exec}")
string(REPLACE "\\" "\\\\" path "${path}")

set(SUITE_EXEC "${exec}")
set(SUITE_PROGRAM_PATH "${path}")
# Staged per destination, so that installs into two prefixes at once do not mix their entries.
string(MD5 destination "$ENV{DESTDIR}|${CMAKE_INSTALL_PREFIX}")
set(staged "${SUITE_DESKTOP_STAGING}/${destination}/${SUITE_DESKTOP_NAME}")
configure_file("${SUITE_DESKTOP_TEMPLATE}" "${staged}" @ONLY)
file(INSTALL DESTINATION "${CMAKE_INSTALL_PREFIX}/${SUITE_DESKTOP_DESTINATION}" TYPE FILE FILES "${staged}")
