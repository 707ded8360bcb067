# Installs the desktop entry PLEXIVA_DESKTOP_ENTRY into share/applications of
# the install prefix. Its Exec and TryExec name the installed program by its
# full path, so that the desktop's application menu starts it whether or not
# the prefix's bin/ is on the PATH.
set(program "${CMAKE_INSTALL_PREFIX}/bin/plexiva")
if(program MATCHES "[\n\r\t]")
  message(FATAL_ERROR "A desktop entry cannot name a program in ${CMAKE_INSTALL_PREFIX}")
endif()

# TryExec is a plain string: only the backslash is escaped.
string(REPLACE "\\" "\\\\" try_exec "${program}")
# Exec is a command line: the path is one quoted argument, in which
# backslash, double quote, backquote and dollar are escaped with a
# backslash, and that backslash is escaped again as a string; a percent
# sign is doubled.
string(REPLACE "\\" "\\\\\\\\" exec "${program}")
foreach(c "\"" "`" "$")
  string(REPLACE "${c}" "\\\\${c}" exec "${exec}")
endforeach()
string(REPLACE "%" "%%" exec "${exec}")

file(READ "${PLEXIVA_DESKTOP_ENTRY}" entry)
foreach(key Exec TryExec)
  if(NOT entry MATCHES "\n${key}=plexiva\n")
    message(FATAL_ERROR "${PLEXIVA_DESKTOP_ENTRY} has no line ${key}=plexiva")
  endif()
endforeach()
string(REPLACE "\nExec=plexiva\n" "\nExec=\"${exec}\"\n" entry "${entry}")
string(REPLACE "\nTryExec=plexiva\n" "\nTryExec=${try_exec}\n" entry "${entry}")

get_filename_component(name "${PLEXIVA_DESKTOP_ENTRY}" NAME)
set(staged "${PLEXIVA_STAGING_DIR}/${name}")
file(WRITE "${staged}" "${entry}")
file(INSTALL DESTINATION "${CMAKE_INSTALL_PREFIX}/share/applications" TYPE FILE FILES "${staged}")
